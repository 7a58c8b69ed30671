// Reading, setting and resetting an attribute on the channels, devices and timing objects of a task.
#include <cmath>

#include "qokrxfu/tErrorReporter.h"
#include "qovota/genericAttributes.h"
#include "standin/qokrxfu/attributes.h"
#include "support/tHostTest.h"

namespace nTest {

using namespace nQOVNAI100;
using testing::EndsWith;

namespace {

// In decimal 4932, as the journal prints it. Error reports show the hexadecimal form.
constexpr tAttributeID kID = 0x1344;
// Belongs to the identifiers that a timing read directs to the trigger masters, in contrast to the
// one above.
constexpr tAttributeID kTriggerID = 0x1393;
// No attribute in these tests has this value, so finding it afterwards proves that an output was
// not written.
constexpr double kUntouched = -1;

tNameList namesOf(std::initializer_list<const char16_t*> names)
{
    tNameList list;
    for (const char16_t* name : names)
        list.push_back(tWideString(name));
    return list;
}

/// Three channels, "ai0" to "ai2", each on a device of its own, "Dev0" to "Dev2".
class tGenericAttributeTest : public tTaskTest {
protected:
    tGenericAttributeTest()
    {
        for (const std::string number : {"0", "1", "2"})
            task->addChannel({"ai" + number, "Dev" + number + "/ai0"});
    }

    /// Defines the attribute on the three holders of a kind.
    template <class tClass = tF64Attribute>
    auto define(tHolder::tKind kind, std::initializer_list<tValueOf<tClass>> values, tAttributeID id = kID)
    {
        // The names are numbered by the count of attributes made so far, from 0 to 2. Kinds other
        // than channels are named after devices, timing objects included. The returned pointers
        // let a test add strategies and read values directly.
        std::vector<tStandInAttribute<tClass>*> attributes;
        for (const auto& initial : values) {
            const std::string name = (kind == tHolder::kChannel ? "ai" : "Dev") + std::to_string(attributes.size());
            attributes.push_back(&defineAttribute<tClass>(task, {kind, name}, id, initial));
        }
        return attributes;
    }

    static std::vector<double> valuesOf(const auto& attributes)
    {
        std::vector<double> values;
        for (const auto* attribute : attributes)
            values.push_back(attribute->coercedValue);
        return values;
    }

    /// The status as text, from its code on; the status is cleared.
    std::string takeStatus()
    {
        // Debug mode is switched off and everything up to the "] " that closes the language is cut
        // away, which leaves text such as "-89000". Because the status is cleared, a test can go
        // on with its next call at once.
        tErrorReporter reporter("");
        reporter.setDebugMode(0);
        tWideString report;
        reporter.createErrorReport(status, nullptr, report);
        status.clear();
        const std::string text = toUTF8(report);
        return text.substr(text.find("] ") + 2);
    }

    /// For each call of that name, the code that it was given.
    static std::vector<int32_t> codesGivenTo(std::string_view name)
    {
        // A step that is called although an error is already present shows that error here, and
        // the order of calls alone would not reveal it.
        std::vector<int32_t> codes;
        for (const tJournalEntry& entry : journal())
            if (entry.name == name)
                codes.push_back(entry.statusOnEntry);
        return codes;
    }

    // A mark records that the task's attributes need verifying again. The codes tell how many
    // marks were made and whether an error was present by then.
    static std::vector<int32_t> marks() { return codesGivenTo("setAttributeStateNotVerified"); }

    // An empty list of names addresses all objects of the task.
    const tNameList all;
    tStatus2 status;
    double value = kUntouched;
};

TEST_F(tGenericAttributeTest, AChannelReadVerifiesThenRetrievesAndADesiredReadDoesNotRetrieve)
{
    // Retrieval replaces the stored 1 by 2, so the value read tells whether it ran: the desired
    // read gives 1 and the ordinary one 2.
    for (auto* attribute : define(tHolder::kChannel, {1, 1, 1}))
        attribute->retrieveWith([](double& inEffect, tStatus2&) { inEffect = 2; });
    getChannelDesiredAttribute<tF64Attribute>(task, all, kID, value, status);
    EXPECT_EQ(value, 1);
    EXPECT_THAT(orderOf({"verifyAttributes", "getChannelAttributeList", "_invokeRetrievalStrategy"}),
                ElementsAre("verifyAttributes", "getChannelAttributeList"));
    getChannelAttribute<tF64Attribute>(task, all, kID, value, status);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(takeStatus(), "0");
}

TEST_F(tGenericAttributeTest, AFailedRetrievalFromTheFirstObjectLeavesTheOutputAlone)
{
    for (const tHolder::tKind kind : {tHolder::kChannel, tHolder::kDevice}) {
        // The retrieval writes 2 before it fails. That number must not reach the caller, neither
        // from a channel nor from a device.
        define(kind, {1, 1, 1})[0]->retrieveWith([](double& inEffect, tStatus2& failed) {
            inEffect = 2;
            failed.setCode(-12345);
        });
        if (kind == tHolder::kChannel)
            getChannelAttribute<tF64Attribute>(task, all, kID, value, status);
        else
            getDeviceAttribute<tF64Attribute>(task, kID, value, status);
        EXPECT_EQ(status.getCode(), -12345);
        EXPECT_EQ(value, kUntouched);
        status.clear();
    }
}

TEST_F(tGenericAttributeTest, ChannelsThatDifferAreReportedByTheNumberOfNames)
{
    // NaN differs from itself, so the comparison already fails at the second channel. The third
    // has a retrieval that would report a test failure if it were still read.
    define(tHolder::kChannel, {NAN, NAN, NAN})[2]->retrieveWith(
        [](double&, tStatus2&) { ADD_FAILURE() << "read on after a difference"; });
    // What decides is the number of names given, not of channels found: "ai0:2" is one name for
    // three channels and has a code of its own, apart from that for no names and for several.
    const std::pair<tNameList, const char*> cases[] = {
        {all, "-200658 qovnaiu genericAttributes:200 43=0x1344"},
        {namesOf({u"ai0:2"}), "-200659 qovnaiu genericAttributes:206 43=0x1344"},
        {namesOf({u"ai0", u"ai1"}), "-200657 qovnaiu genericAttributes:212 43=0x1344"},
    };
    for (const auto& [names, report] : cases) {
        getChannelAttribute<tF64Attribute>(task, names, kID, value, status);
        EXPECT_EQ(takeStatus(), report);
    }
    // The observable class has its own comparison and hence another source line, with the same
    // code.
    getChannelAttribute<tF64ObservableAttribute>(task, all, kID, value, status);
    EXPECT_EQ(takeStatus(), "-200658 qovnaiu genericAttributes:725 43=0x1344");
    EXPECT_EQ(value, kUntouched);
}

TEST_F(tGenericAttributeTest, TextsAgreeIgnoringCaseAndALostCopyIsNoDifference)
{
    const tWideString first(u"/Dev0/ai/SampleClock");
    // The middle text differs in case alone, so the read must succeed and give the first spelling.
    define<tWstringAttribute>(tHolder::kChannel, {first, tWideString(u"/DEV0/AI/SAMPLECLOCK"), first});
    tWideString text;
    // Each allocation of the read fails in turn, until n exceeds their number. A copy that was
    // lost could pass for a text that differs, so the code has to be the one for memory, and the
    // output has to stay empty.
    for (int n = 1;; ++n) {
        platformAllocations.failNth(n);
        getChannelAttribute<tWstringAttribute>(task, all, kID, text, status);
        if (!platformAllocations.hasFailed())
            break;
        EXPECT_EQ(status.getCode(), -50352);
        EXPECT_TRUE(text.empty());
        status.clear();
    }
    platformAllocations.failNth(0);
    EXPECT_EQ(takeStatus(), "0");
    EXPECT_EQ(toUTF8(text), toUTF8(first));
}

TEST_F(tGenericAttributeTest, AnotherClassOrNoObjectIsABareCode)
{
    define<tU64Attribute>(tHolder::kChannel, {1, 2, 3});
    getChannelAttribute<tF64Attribute>(task, all, kID, value, status);
    EXPECT_EQ(takeStatus(), "-89000");
    setChannelAttribute<tU32Attribute>(task, all, kID, 1, status);
    EXPECT_EQ(takeStatus(), "-89000");
    // These errors carry neither the attribute nor a channel, and the context that would name them
    // is not even requested.
    EXPECT_THAT(callsOf("getChannelAttributeErrorContext"), IsEmpty());

    tStandInTask* empty = makeTask("empty");
    getChannelAttribute<tF64Attribute>(empty, all, kID, value, status);
    EXPECT_EQ(takeStatus(), "-89000");
    setTimingMasters(empty, {}, {});
    getTimingAttribute<tF64Attribute>(empty, all, kID, value, status);
    EXPECT_EQ(takeStatus(), "-89000");
    // A task without devices is no error for a device read, unlike the channel and timing reads
    // above. The output is left as it was.
    getDeviceAttribute<tF64Attribute>(empty, kID, value, status);
    EXPECT_EQ(takeStatus(), "0");
    EXPECT_EQ(value, kUntouched);
}

TEST_F(tGenericAttributeTest, AChannelSetMarksOnlyAfterAChangeAndAlwaysRunsItsTransaction)
{
    const tZJTimeAbsolute time{1, 2};
    setChannelAttribute<tTimeAttribute>(task, all, kID, time, status);
    // The second set finds the same time and changes nothing, so it makes no mark, yet it still
    // begins and ends a transaction.
    setChannelAttribute<tTimeAttribute>(task, all, kID, time, status);
    EXPECT_THAT(orderOf({"beginAttributeTransaction", "setAttributeStateNotVerified", "endAttributeTransaction"}),
                ElementsAre("beginAttributeTransaction", "setAttributeStateNotVerified", "endAttributeTransaction",
                            "beginAttributeTransaction", "endAttributeTransaction"));

    tZJTimeAbsolute read;
    getChannelAttribute<tTimeAttribute>(task, all, kID, read, status);
    EXPECT_EQ(read, time);
    resetChannelAttribute<tTimeAttribute>(task, all, kID, status);
    EXPECT_FALSE(attributesAreVerified(task));
    getChannelAttribute<tTimeAttribute>(task, all, kID, read, status);
    EXPECT_EQ(read, tZJTimeAbsolute{});
    EXPECT_EQ(takeStatus(), "0");
}

TEST_F(tGenericAttributeTest, AFailingChannelIsNamedAndEndsTheSetButNotTheTransaction)
{
    const auto channels = define(tHolder::kChannel, {1, 1, 1});
    // The set runs in channel order: the first channel keeps its 2, the second refuses and the
    // third is not tried. The change already made still has to be marked, although the error is
    // present by then.
    channels[1]->refuseChanges();
    // This failure does not displace the refusal. The end is given 0, since it receives the status
    // of the transaction and not that of the set.
    script("endAttributeTransaction", {.code = kSomeError});
    setChannelAttribute<tF64Attribute>(task, all, kID, 2, status);
    EXPECT_EQ(status.getCode(), -200557);
    EXPECT_THAT(takeStatus(), EndsWith(R"(43=0x1344 0="ai1")"));
    EXPECT_THAT(valuesOf(channels), ElementsAre(2, 1, 1));
    EXPECT_THAT(marks(), ElementsAre(-200557));
    EXPECT_THAT(codesGivenTo("endAttributeTransaction"), ElementsAre(0));

    // A reset is not subject to the owner's refusal, so nothing fails before the end of the
    // transaction, whose error then comes through.
    resetChannelAttribute<tF64Attribute>(task, all, kID, status);
    EXPECT_EQ(status.getCode(), kSomeError) << "the end's own failure counts when nothing else failed";
}

TEST_F(tGenericAttributeTest, AFailedBeginningChangesNothingAndReachesTheEnd)
{
    const auto channels = define(tHolder::kChannel, {1, 1, 1});
    // Here the transaction itself has failed, so its end is called with that error, and no channel
    // is changed in between.
    script("beginAttributeTransaction", {.code = kSomeError});
    setChannelAttribute<tF64Attribute>(task, all, kID, 2, status);
    EXPECT_THAT(valuesOf(channels), ElementsAre(1, 1, 1));
    EXPECT_THAT(codesGivenTo("endAttributeTransaction"), ElementsAre(kSomeError));
}

TEST_F(tGenericAttributeTest, ObservableChannelsMayBeMixedWithPlainOnes)
{
    const auto plain = define<tI32Attribute>(tHolder::kChannel, {1, 1, 1});
    // Replaces the plain attribute on the middle channel, so one call meets both classes. The
    // journal shows notifications from this channel alone, and plain[2] shows that the plain ones
    // changed too.
    defineAttribute<tI32ObservableAttribute>(task, onChannel("ai1"), kID, 1).observeWith();
    setChannelAttribute<tI32ObservableAttribute>(task, all, kID, 2, status);
    EXPECT_EQ(plain[2]->coercedValue, 2);
    resetChannelAttribute<tI32ObservableAttribute>(task, all, kID, status);
    EXPECT_EQ(plain[2]->coercedValue, 1);
    EXPECT_THAT(callsOf("notifyChange"), ElementsAre("notifyChange(4932, 1, 2)", "notifyChange(4932, 2, 1)"));
    EXPECT_EQ(takeStatus(), "0");
}

TEST_F(tGenericAttributeTest, DevicesThatDifferLeaveTheFirstValue)
{
    define(tHolder::kDevice, {1, 2, 2});
    getDeviceAttribute<tF64Attribute>(task, kID, value, status);
    EXPECT_EQ(takeStatus(), "-224506 qovnaiu genericAttributes:954 43=0x1344");
    // The first device's value is already in the output when the second one differs. Channel reads
    // leave the output alone in that case.
    EXPECT_EQ(value, 1);
}

TEST_F(tGenericAttributeTest, OnlyASetOfNamedDevicesNamesTheOneThatFailed)
{
    const auto devices = define(tHolder::kDevice, {1, 1, 1});
    // The unnamed set changes the first device and stops here, without naming it in the error.
    devices[1]->refuseChanges();
    setDeviceAttribute<tF64Attribute>(task, kID, 2, status);
    EXPECT_THAT(takeStatus(), EndsWith("43=0x1344"));
    // The reversed order shows that the names decide the sequence: the third device gets 3 before
    // the second refuses, and the first keeps its 2.
    setDeviceMultiAttribute<tF64Attribute>(task, namesOf({u"Dev2", u"Dev1", u"Dev0"}), kID, 3, status);
    EXPECT_THAT(takeStatus(), EndsWith(R"(0="Dev1")"));
    EXPECT_THAT(valuesOf(devices), ElementsAre(2, 1, 3));
    // The unnamed set marks right after the first device's change, while the status is still 0.
    // The named set marks after its loop, when the refusal is already present.
    EXPECT_THAT(marks(), ElementsAre(0, -200557));

    resetDeviceMultiAttribute<tF64Attribute>(task, namesOf({u"Dev2"}), kID, status);
    EXPECT_THAT(valuesOf(devices), ElementsAre(2, 1, 1));
    // The second device still refuses changes, but a reset passes it and reaches the other two.
    resetDeviceAttribute<tF64Attribute>(task, kID, status);
    EXPECT_THAT(valuesOf(devices), ElementsAre(1, 1, 1));
}

TEST_F(tGenericAttributeTest, ATimingReadAsksTheMastersThatItsIdentifierChooses)
{
    define(tHolder::kTiming, {1, 2, 3});
    define(tHolder::kTiming, {4, 5, 6}, kTriggerID);
    // The first list answers for ordinary identifiers, the second for trigger identifiers. So the
    // first read gives 2 from one device and the second 6 from the other.
    setTimingMasters(task, {"Dev1"}, {"Dev2"});
    getTimingAttribute<tF64Attribute>(task, all, kID, value, status);
    EXPECT_EQ(value, 2);
    getTimingAttribute<tF64Attribute>(task, all, kTriggerID, value, status);
    EXPECT_EQ(value, 6);

    // The named objects hold 1 and 2, which is an error. It is left in the status on purpose, so
    // that the next read can be shown to do nothing.
    getTimingAttribute<tF64Attribute>(task, namesOf({u"Dev0", u"Dev1"}), kID, value, status);
    clearJournal();
    getTimingAttribute<tF64Attribute>(task, all, kID, value, status);
    EXPECT_THAT(journal(), IsEmpty()) << "no call under an error";
    EXPECT_EQ(takeStatus(), "-200708 qovnaiu genericAttributes:1463 43=0x1344");
    EXPECT_EQ(value, 6);

    // Counts the trigger identifiers over the 16-bit range, so that adding or dropping one by
    // accident is noticed.
    int triggerIDs = 0;
    for (tAttributeID id = 0; id <= 0xFFFF; ++id)
        triggerIDs += isTriggerMasterTimingAttribute(id);
    EXPECT_EQ(triggerIDs, 228);
}

TEST_F(tGenericAttributeTest, ATimingChangeMarksOncePerObjectAndOnlyItsSetTakesPlainForObservable)
{
    const auto timing = define(tHolder::kTiming, {1, 1, 1});
    // A commit that returns 0 says that nothing changed. The value is stored all the same, but
    // this object makes no mark, which leaves two marks for three objects.
    timing[1]->commitWith([](tStatus2&) { return 0; });
    setTimingAttribute<tF64ObservableAttribute>(task, all, kID, 2, status);
    EXPECT_THAT(valuesOf(timing), ElementsAre(2, 2, 2));
    EXPECT_THAT(marks(), ElementsAre(0, 0));

    // The set above accepted plain attributes under the observable class. Reading and resetting
    // demand the exact class and give a bare code.
    getTimingAttribute<tF64ObservableAttribute>(task, all, kID, value, status);
    EXPECT_EQ(takeStatus(), "-89000");
    resetTimingAttribute<tF64ObservableAttribute>(task, all, kID, status);
    EXPECT_EQ(takeStatus(), "-89000");
    resetTimingAttribute<tF64Attribute>(task, all, kID, status);
    EXPECT_THAT(valuesOf(timing), ElementsAre(1, 1, 1));
}

TEST_F(tGenericAttributeTest, AReaderResetMarksUnlessItsCommitSaysNo)
{
    // The attribute is looked up anew on each call, and the lookup shares the status with the
    // reset. A failed lookup therefore stops the reset and leaves its own error, as the
    // unsupported attribute shows at the end.
    const auto reset = [&] { resetSoleAttribute<tU64Attribute>(task, getReadAttributePtr(task, kID, status), status); };
    auto& attribute = defineAttribute<tU64Attribute>(task, onReader, kID, 5);
    // Puts a value in effect behind the attribute's back, so that the return to 5 is visible.
    attribute.coercedValue = 6;
    reset();
    EXPECT_EQ(attribute.coercedValue, 5u);
    // With this commit the second reset counts as no change. The single mark found below therefore
    // belongs to the first.
    attribute.commitWith([](tStatus2&) { return 0; });
    reset();
    EXPECT_THAT(marks(), ElementsAre(0));

    makeUnsupported(task, kID);
    reset();
    EXPECT_EQ(status.getCode(), -200452);
}

} // namespace

} // namespace nTest
