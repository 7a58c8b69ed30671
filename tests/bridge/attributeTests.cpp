// Setting, committing and resetting one attribute object.
#include <cmath>
#include <set>

#include "qotov/tAttribute.h"
#include "standin/qokrxfu/tStandInAttribute.h"
#include "support/tHostTest.h"

namespace nTest {

using namespace nQOVNAI100;

namespace {

// In decimal this is 4660, the number that the journal shows as the first argument of
// notifyChange.
constexpr tAttributeID kID = 0x1234;
// Given to orderOf as a filter, so that an order check sees these three steps and ignores whatever
// else the journal holds.
const std::vector<std::string> kStrategies{"coerce", "notifyChange", "_invokeCommittalStrategy"};

/// "[state, verified, desired, coerced]"
template <class tClass>
std::string fieldsOf(const tClass& attribute)
{
    // The state is printed as its number: 0 for an attribute at its default and 1 for one set by
    // the user. A whole value prints without a fraction, so 5.0 shows as 5.
    return listOf(
               {attribute.state, attribute.verified, toValue(attribute.desiredValue), toValue(attribute.coercedValue)})
        .text;
}

// Both attributes start from the default 5.0, unset and verified, which prints as "[0, 1, 5, 5]".
// Checks for "nothing changed" compare with that text.
class tAttributeTest : public tHostTest {
protected:
    tStatus2 status;
    tStandInAttribute<tF64Attribute> plain{kID, 5.0};
    tStandInAttribute<tF64ObservableAttribute> observable{kID, 5.0};
};

TEST_F(tAttributeTest, SetCoercesAndResetDoesNot)
{
    // The coercion ignores the request and puts 8 in effect, so the desired value (10) and the
    // coerced one (8) can be told apart in the printed fields.
    plain.coerceWith([](double& value, tStatus2&) { value = 8; });
    EXPECT_EQ(setAttribute(plain, 10, status), 1u);
    EXPECT_EQ(fieldsOf(plain), "[1, 0, 10, 8]");

    // Verified is raised by hand to show that a reset lowers it. The reset also succeeds although
    // the owner refuses changes, and it ends at 5 rather than 8 because the coercion is not run
    // again.
    plain.refuseChanges().verified = 1;
    EXPECT_EQ(resetAttribute(plain, status), 1u);
    EXPECT_EQ(fieldsOf(plain), "[0, 0, 5, 5]");
    EXPECT_EQ(status.getCode(), 0);
}

TEST_F(tAttributeTest, OnlyTheSameValueInTheSameStateIsNoChange)
{
    // The value already is 5, but the state moves from default to implicitly set, and that alone
    // counts as a change. The repeat finds both equal and returns 0.
    EXPECT_EQ(setAttribute(plain, 5, tAttributeState::setImplicitly, status), 1u);
    EXPECT_EQ(setAttribute(plain, 5, tAttributeState::setImplicitly, status), 0u);
    // Without a state argument the set is one by the user, so the state changes once more. That is
    // why the setValue below, with setByUser spelled out, finds nothing to do.
    EXPECT_EQ(setAttribute(plain, 5, status), 1u);
    EXPECT_EQ(setValue(plain, 5, tAttributeState::setByUser, status), 0u);
    // NaN is unequal to itself, so setting it twice counts as a change both times.
    setAttribute(plain, NAN, status);
    EXPECT_EQ(setAttribute(plain, NAN, status), 1u);

    tStandInAttribute<tWstringVtrAttribute> names(kID);
    // Texts are compared without regard to case, so "AI0" is no change from "ai0". A further
    // element is one, even when it is empty.
    setAttribute(names, {tWideString(u"ai0")}, status);
    EXPECT_EQ(setAttribute(names, {tWideString(u"AI0")}, status), 0u);
    EXPECT_EQ(setAttribute(names, {tWideString(u"ai1")}, status), 1u);
    EXPECT_EQ(setAttribute(names, {tWideString(u"ai1"), tWideString()}, status), 1u);
}

TEST_F(tAttributeTest, TheOwnerRefusesOnlyRealChangesThatNoCommitDecides)
{
    // Set before the owner starts refusing, so that the next set of 6 is no change and passes
    // without an error, whereas 7 is refused with -200557 and leaves 6 in place.
    setAttribute(plain, 6, status);
    plain.refuseChanges();
    EXPECT_EQ(setAttribute(plain, 6, status), 0u);
    EXPECT_EQ(status.getCode(), 0);
    EXPECT_EQ(setAttribute(plain, 7, status), 0u);
    EXPECT_EQ(status.getCode(), -200557);
    EXPECT_EQ(fieldsOf(plain), "[1, 0, 6, 6]");

    status.clear();
    // The owner still refuses, but with a committal strategy present it is not consulted. The
    // number that the strategy returns becomes the result of the set, here 42, also for a value
    // that is already held.
    plain.commitWith([](tStatus2&) { return 42; });
    EXPECT_EQ(setAttribute(plain, 7, status), 42u);
    EXPECT_EQ(setAttribute(plain, 7, status), 42u) << "an unchanged value is committed too";
    EXPECT_EQ(fieldsOf(plain), "[1, 0, 7, 7]");
}

TEST_F(tAttributeTest, AFailedSetIsRolledBackAndAFailedResetIsNot)
{
    // Both strategies do nothing by themselves; they exist so that the script can make either of
    // them fail.
    plain.coerceWith([](double&, tStatus2&) {}).commitWith();
    for (const char* failing : {"coerce", "_invokeCommittalStrategy"}) {
        // Drops the failure scripted in the previous round, so that the second round gets past the
        // coercion and fails in the commit.
        clearScripts();
        script(failing, {.code = kSomeError});
        status.clear();
        EXPECT_EQ(setAttribute(plain, 7, status), 0u);
        EXPECT_EQ(status.getCode(), kSomeError);
        EXPECT_EQ(fieldsOf(plain), "[0, 1, 5, 5]") << failing;
    }

    // The commit is still scripted to fail, but setValue stores 7 without committing. The failure
    // therefore strikes the reset, which reports it and yet keeps the default, with verified
    // lowered to 0 where a rollback would have left it as it was.
    status.clear();
    setValue(plain, 7, tAttributeState::setByUser, status);
    resetAttribute(plain, status);
    EXPECT_EQ(status.getCode(), kSomeError);
    EXPECT_EQ(fieldsOf(plain), "[0, 0, 5, 5]");
}

TEST_F(tAttributeTest, AnObserverSeesEveryChangeBeforeItsCommitWhichIsNotRolledBack)
{
    // The repeated set of 7 is announced as well, as a change from 7 to 7, since an unchanged
    // value is still committed.
    observable.observeWith().commitWith();
    setAttribute(observable, 7, status);
    setAttribute(observable, 7, status);
    resetAttribute(observable, status);
    EXPECT_THAT(callsOf("notifyChange"),
                ElementsAre("notifyChange(4660, 5, 7)", "notifyChange(4660, 7, 7)", "notifyChange(4660, 7, 5)"));

    clearJournal();
    // The observer has already been told of 9 when the commit fails, so the value stays at 9,
    // unlike the plain attribute, which goes back to its former fields.
    script("_invokeCommittalStrategy", {.code = kSomeError});
    setAttribute(observable, 9, status);
    EXPECT_THAT(orderOf(kStrategies), ElementsAre("notifyChange", "_invokeCommittalStrategy"));
    EXPECT_EQ(status.getCode(), kSomeError);
    EXPECT_EQ(fieldsOf(observable), "[1, 0, 9, 9]");
}

TEST_F(tAttributeTest, AnObserversVetoRestoresEveryField)
{
    observable.coerceWith([](double&, tStatus2&) {}).commitWith();
    // The callback spoils more than the value: it also clears the default, the coercion strategy
    // and the observer that is running. Its error must bring all of these back, and the commit
    // must not be reached.
    observable.observeWith([&](tF64Attribute&, tF64Attribute& after, tStatus2& verdict) {
        after.defaultValue = 0;
        after.coercionStrategy = nullptr;
        observable.observer = nullptr;
        verdict.setCode(kSomeError);
    });
    EXPECT_EQ(setAttribute(observable, 7, status), 0u);
    EXPECT_THAT(orderOf(kStrategies), ElementsAre("coerce", "notifyChange"));
    EXPECT_EQ(fieldsOf(observable), "[0, 1, 5, 5]");
    EXPECT_EQ(observable.defaultValue, 5);
    EXPECT_TRUE(observable.coercionStrategy && observable.observer);
}

TEST_F(tAttributeTest, NothingHappensUnderAnError)
{
    plain.commitWith();
    observable.observeWith().commitWith();
    status.setCode(kSomeError);
    // The bitwise or evaluates both calls and is zero only if both results are, so one check
    // covers the set and the reset.
    EXPECT_EQ(setAttribute(plain, 7, status) | resetAttribute(plain, status), 0u);
    EXPECT_EQ(setAttribute(observable, 7, status) | resetAttribute(observable, status), 0u);
    EXPECT_EQ(fieldsOf(plain) + fieldsOf(observable), "[0, 1, 5, 5][0, 1, 5, 5]");
    EXPECT_THAT(orderOf(kStrategies), IsEmpty());
}

/// Fails each allocation of a set in turn, and gives the source lines of the errors.
template <class tClass>
std::set<uint32_t> linesOfFailedSets(const tValueOf<tClass>& before, const tValueOf<tClass>& after)
{
    tStandInAttribute<tClass> attribute(kID, before);
    // The commit, and the observer where the class allows one, put their steps into the set as
    // well, so that allocations made for them are among those that fail.
    attribute.commitWith();
    if constexpr (kIsObservable<tClass>)
        attribute.observeWith();
    const std::string untouched = fieldsOf(attribute);

    std::set<uint32_t> lines;
    // The loop ends with the first n that no allocation reaches. If a set allocates twice, rounds
    // 1 and 2 fail and round 3 succeeds, which also shows that the failures did no lasting harm.
    for (int n = 1;; ++n) {
        tStatus2 status;
        platformAllocations.failNth(n);
        const uint32_t changed = setAttribute(attribute, after, status);
        const bool failed = platformAllocations.hasFailed();
        // Disarmed before the checks, which may allocate themselves. The outcome is read first.
        platformAllocations.failNth(0);
        EXPECT_EQ(changed, failed ? 0u : 1u);
        if (!failed)
            return lines;
        EXPECT_EQ(status.getCode(), -50352);
        EXPECT_EQ(fieldsOf(attribute), untouched);
        lines.insert(status.getDescription() ? status.getDescription()->getLine() : 0);
    }
}

TEST_F(tAttributeTest, ASetThatRunsOutOfMemoryChangesNothing)
{
    // A short text would fit inside the string object and need no allocation, leaving nothing to
    // fail. Both texts are long for that reason.
    const tWideString before(u"too long to be held in place");
    const tWideString after(u"and this one is longer than that");
    // The expected numbers are source lines of the code under test, so moving that code means
    // adjusting them. Repeated lines count once; the vector of texts has two because its
    // allocations are reported from two places.
    EXPECT_THAT(linesOfFailedSets<tWstringAttribute>(before, after), ElementsAre(445));
    EXPECT_THAT(linesOfFailedSets<tWstringObservableChanAttribute>(before, after), ElementsAre(454));
    EXPECT_THAT(linesOfFailedSets<tWstringScaleAttribute>(before, after), ElementsAre(463));
    EXPECT_THAT(linesOfFailedSets<tI32VtrAttribute>({1}, {2}), ElementsAre(471));
    EXPECT_THAT(linesOfFailedSets<tF64VtrAttribute>({1}, {2}), ElementsAre(503));
    EXPECT_THAT(linesOfFailedSets<tWstringVtrAttribute>({before}, {after}), ElementsAre(513, 515));
}

} // namespace

} // namespace nTest
