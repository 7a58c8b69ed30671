// Every export, with the logger off and on: a good call, framework errors and warnings, each argument missing, and
// each allocation failing. After every call nothing may be left behind, and the host can dispose of every output.
#include "standin/qokrxfu/memory.h"
#include "sweep/tExport.h"

namespace nSweep {

namespace {

using tRole = tArgument::tRole;

struct tOutcome {
    int64_t result = 0;
    /// The calls that did the export's work.
    std::vector<tJournalEntry> work;
    /// The marks of all inputs, in the order of the parameters.
    std::vector<std::string> marks;
    std::vector<std::string> outputs;
    std::optional<std::string> errorText;
    bool allocationFailed = false;
    /// The case as the rules left it, without its arguments.
    tCase expected;

    std::vector<std::string> workAsText() const
    {
        std::vector<std::string> texts;
        for (const tJournalEntry& entry : work)
            texts.push_back(entry.text());
        return texts;
    }
};

bool contains(const tValue& value, const std::string& mark)
{
    // A text may arrive with something appended; a number must be the whole value.
    if (std::isalpha(mark.front()) ? value.text.find(mark) != std::string::npos : value.text == mark)
        return true;
    return std::ranges::any_of(value.items, [&](const tValue& item) { return contains(item, mark); });
}

class tSweep : public tHostTest, public testing::WithParamInterface<const tExport*> {
protected:
    tSweep()
    {
        std::ranges::copy_if(tRule::all(), std::back_inserter(_rules),
                             [](const tRule* rule) { return rule->matches(GetParam()->name); });
        // The first call may fill a process-wide cache; every later one is audited.
        expectCachedMemory();
        run();
        _isWarm = true;
    }

    /// One call, from fresh stand-ins to the audit. `disturb` has the last word before the call.
    tOutcome run(const std::function<void(tCase&)>& disturb = {})
    {
        const int64_t blocksBefore = livePlatformBlocks();
        tOutcome outcome;
        tCase& c = outcome.expected;
        GetParam()->makeArguments(c);
        for (const tRule* rule : _rules)
            rule->adjust(c);
        nLogger::switchOn(_logging);
        clearJournal();
        if (disturb)
            disturb(c);

        outcome.result = GetParam()->call(GetParam()->function, c);

        outcome.allocationFailed = hostAllocations.hasFailed() || platformAllocations.hasFailed();
        hostAllocations.failNth(0);
        platformAllocations.failNth(0);
        clearScripts();
        collect(outcome);
        for (; !c.cleanUps.empty(); c.cleanUps.pop_back())
            c.cleanUps.back()();
        c.arguments.clear();

        EXPECT_THAT(resetStandIns(), IsEmpty());
        if (_isWarm && !c.keepsMemory) {
            EXPECT_LE(livePlatformBlocks(), blocksBefore) << "platform memory leaked";
        }
        return outcome;
    }

    static void collect(tOutcome& outcome)
    {
        for (tJournalEntry& entry : journal())
            if (entry.kind == tCallKind::operation ||
                (entry.kind == tCallKind::service && outcome.expected.usesServices))
                outcome.work.push_back(std::move(entry));
        for (const auto& argument : outcome.expected.arguments) {
            outcome.marks.insert(outcome.marks.end(), argument->marks.begin(), argument->marks.end());
            if (argument->role == tRole::output)
                outcome.outputs.push_back(argument->contents());
            else if (argument->role == tRole::errorOutput)
                outcome.errorText = argument->contents();
        }
    }

    static void checkGoodCall(const tOutcome& good)
    {
        if (good.expected.returnsStatus) {
            EXPECT_EQ(good.result, good.expected.goodStatus) << good.errorText.value_or("");
        }
        if (!good.expected.reachesFramework)
            return;
        EXPECT_THAT(good.work, testing::Not(IsEmpty())) << "the framework was not reached";

        // Where each mark arrived first: the call, and the place among its arguments.
        std::pair<size_t, size_t> previous;
        for (const std::string& mark : good.marks) {
            std::optional<std::pair<size_t, size_t>> arrival;
            for (size_t call = 0; call < good.work.size(); ++call)
                for (size_t place = 0; place < good.work[call].arguments.size(); ++place)
                    if (!arrival && contains(good.work[call].arguments[place], mark))
                        arrival = {call, place};
            if (!arrival) {
                ADD_FAILURE() << mark << " did not arrive in " << testing::PrintToString(good.workAsText());
                continue;
            }
            EXPECT_FALSE(good.expected.keepsOrder && arrival->first == previous.first && *arrival < previous)
                << mark << " is out of order in " << good.work[arrival->first].text();
            previous = *arrival;
        }
    }

    void checkFrameworkStatuses(const tOutcome& good)
    {
        std::set<std::string> names;
        for (const tJournalEntry& entry : good.work)
            names.insert(entry.name);

        for (const std::string& name : names) {
            for (const int32_t code : {kSomeError, kSomeWarning}) {
                SCOPED_TRACE(name + " gives " + std::to_string(code));
                const tOutcome outcome = run([&](tCase&) { amendScript(name, code); });
                if (!good.expected.returnsStatus || good.expected.dropsStatusOf.contains(name))
                    continue;
                EXPECT_EQ(outcome.result, code);
                if (outcome.errorText && code < 0) {
                    EXPECT_THAT(*outcome.errorText, HasSubstr(std::to_string(code)));
                } else if (outcome.errorText) {
                    EXPECT_EQ(*outcome.errorText, "");
                }
            }
        }
    }

    void checkMissingArguments(const tOutcome& good)
    {
        std::vector<std::pair<tRole, int>> parameters;
        run([&](tCase& c) {
            for (const auto& argument : c.arguments)
                parameters.emplace_back(argument->role, argument->nullForms());
        });

        for (size_t position = 0; position < parameters.size(); ++position) {
            const auto [role, forms] = parameters[position];
            for (int form = 0; form < forms; ++form) {
                SCOPED_TRACE("parameter " + std::to_string(position) + " is null, in form " + std::to_string(form));
                const tOutcome outcome = run([&](tCase& c) { c[position].makeNull(form); });
                if (role == tRole::errorOutput && good.expected.returnsStatus) {
                    EXPECT_EQ(outcome.result, good.result);
                } else if (role == tRole::task && good.expected.returnsStatus && good.expected.reachesFramework) {
                    EXPECT_LT(outcome.result, 0);
                }
            }
        }
    }

    void checkFailingAllocations(const tOutcome& good, tAllocationGate& heap, const std::string& heapName)
    {
        for (int64_t n = 1; !HasFailure(); ++n) {
            SCOPED_TRACE(heapName + " allocation " + std::to_string(n) + " fails");
            const tOutcome outcome = run([&](tCase&) { heap.failNth(n); });
            if (!outcome.allocationFailed)
                break;
            // Only the log may lose something without a word.
            if (good.expected.returnsStatus && outcome.result == good.result) {
                EXPECT_EQ(outcome.outputs, good.outputs);
                if (!good.expected.usesServices) {
                    EXPECT_EQ(outcome.workAsText(), good.workAsText());
                }
            }
        }
    }

    bool _logging = false;

private:
    std::vector<const tRule*> _rules;
    bool _isWarm = false;
};

TEST_P(tSweep, survives)
{
    for (const bool logging : {false, true}) {
        SCOPED_TRACE(logging ? "logger on" : "logger off");
        _logging = logging;
        const tOutcome good = run();
        checkGoodCall(good);
        if (HasFailure())
            return;
        checkFrameworkStatuses(good);
        checkMissingArguments(good);
        checkFailingAllocations(good, hostAllocations, "host");
        checkFailingAllocations(good, platformAllocations, "platform");
        if (HasFailure())
            return;
    }
}

std::vector<const tExport*> exportPointers()
{
    std::vector<const tExport*> pointers;
    for (const tExport& entry : allExports())
        pointers.push_back(&entry);
    return pointers;
}

std::string testName(const testing::TestParamInfo<const tExport*>& info)
{
    const std::string name = info.param->name;
    return name.substr(name.rfind(':') + 1);
}

INSTANTIATE_TEST_SUITE_P(exports, tSweep, testing::ValuesIn(exportPointers()), testName);

TEST(tSweepRules, eachMatchesAnExport)
{
    for (const tRule* rule : tRule::all())
        EXPECT_TRUE(std::ranges::any_of(allExports(), [&](const tExport& entry) { return rule->matches(entry.name); }))
            << rule->names;
}

} // namespace

} // namespace nSweep
