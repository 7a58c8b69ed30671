// What all stand-ins share: one ordered journal of the calls that they receive, the results that a test has scripted
// for them, allocations that fail on request, and the audit that follows every test.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "standin/journal/tValue.h"

namespace nStandIn {

enum class tCallKind {
    host,
    logger,
    /// What a caller asks of the framework: create a channel, read samples, set an attribute.
    operation,
    /// What the framework lends a hand with on the way: a lock, the parsing of a string, an error report.
    service,
};

struct tJournalEntry {
    tCallKind kind;
    std::string name;
    /// The inputs, in order.
    std::vector<tValue> arguments;
    /// The code of the status that a framework function was given.
    int32_t statusOnEntry = 0;

    /// "name(first, second)"
    JOURNAL_API std::string text() const;
};

/// What the calls of one name do from now on.
struct tScript {
    /// An error takes the place of the function's work; a framework warning comes with it.
    int32_t code = 0;
    /// For the result parameters, in order.
    std::vector<tValue> results{};
    /// Runs inside the call, before its work; it may block.
    std::function<void()> during{};
    /// This many calls pass untouched first.
    int skip = 0;
};

/// While it is false, nothing is recorded and no script applies; the stand-ins then share no lock.
JOURNAL_API extern std::atomic<bool> journalIsOn;

/// Appends the entry and gives the script that applies to this call, if any.
JOURNAL_API std::shared_ptr<const tScript> recordEntry(tJournalEntry entry);

/// Records a call of the host or the logger and gives its scripted code, 0 without a script.
template <class... tArguments>
int32_t recordCall(tCallKind kind, const char* name, const tArguments&... arguments)
{
    if (!journalIsOn.load(std::memory_order_relaxed))
        return 0;
    const auto script = recordEntry({kind, name, {toValue(arguments)...}});
    return script ? script->code : 0;
}

JOURNAL_API void script(const std::string& name, tScript script);
/// Changes only the code of the script, making one if there is none.
JOURNAL_API void amendScript(const std::string& name, int32_t code);
JOURNAL_API void clearScripts();

JOURNAL_API std::vector<tJournalEntry> journal();
JOURNAL_API void clearJournal();

/// Counts the allocations from one heap and makes one of them fail.
class tAllocationGate {
public:
    /// The n-th allocation from now on fails, counting from 1; 0 lets all pass.
    void failNth(int64_t n)
    {
        _countdown = n;
        _hasFailed = false;
    }
    bool hasFailed() const { return _hasFailed; }
    /// The allocations asked for so far.
    int64_t count() const { return _count; }

    /// For the heap: whether the next allocation may succeed.
    bool admit()
    {
        if (!journalIsOn.load(std::memory_order_relaxed))
            return true;
        ++_count;
        if (_countdown <= 0 || --_countdown != 0)
            return true;
        _hasFailed = true;
        return false;
    }

private:
    std::atomic<int64_t> _countdown = 0;
    std::atomic<int64_t> _count = 0;
    std::atomic<bool> _hasFailed = false;
};

JOURNAL_API extern tAllocationGate hostAllocations;
JOURNAL_API extern tAllocationGate platformAllocations;

/// Notes something that the real module would not forgive: a double disposal, a malformed log record, a leak.
JOURNAL_API void reportFault(std::string fault);

/// The state of one stand-in, for the time its module is loaded. Its routine reports what the library left behind
/// with `reportFault`, and returns to the state that every test starts from.
class tResettable {
public:
    /// Objects are reset first, so that the heaps are audited when nothing should be left on them.
    enum tStage { kObjects, kHeaps };

    JOURNAL_API explicit tResettable(void (*auditAndReset)(), tStage stage = kObjects);
    JOURNAL_API ~tResettable();
    tResettable(const tResettable&) = delete;
    tResettable& operator=(const tResettable&) = delete;

    void (*const auditAndReset)();
    const tStage stage;
};

/// Resets every stand-in, the scripts and the journal, and gives the faults noted since the last time.
JOURNAL_API std::vector<std::string> resetStandIns();

} // namespace nStandIn
