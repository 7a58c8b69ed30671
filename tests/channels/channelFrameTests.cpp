/*
 * Tests what the channel creating exports have in common: finding or creating the task behind a
 * refnum, converting texts, calling the framework, handing the channel names back and logging.
 * Voltage channels stand for the usual path, and the generic, charge and digital output exports
 * show where others differ. Failures are scripted at successive stages to fix what namesOut holds
 * after each one. The last test goes through exports of several sources to check which one an
 * out-of-memory error names.
 */
#include <thread>

#include "channels/tChannelTest.h"
#include "qovnai/channelSettings.h"
#include "qovnai/channelsBridge.h"
#include "qovnai/channelsCounter.h"
#include "qovnai/scales.h"
#include "qovnai/teds.h"

namespace nTest {
namespace {

class tChannelFrameTest : public tChannelTest {
protected:
    // The physical channel and the scale are given with blanks around them, because the export
    // trims only one of the two.
    int32_t createVoltage()
    {
        return DAQCreateAIVoltageChan(nullptr, refnum, tHostText(" Dev1/ai0:1"), tHostText("first"), 10083, -5, 5,
                                      10348, tHostText("  scale\t"), namesOut, errorInfo);
    }
    // Varies just the channel type and the grouping, with the usage fixed at 10322.
    int32_t createGeneric(uint32_t channelType, uint32_t grouping)
    {
        return DAQCreateChannel(refnum, tHostText("n"), tHostText("p"), 10322, channelType, grouping, {}, namesOut,
                                errorInfo);
    }
};

TEST_F(tChannelFrameTest, createsTheTaskOfANamedRefnumAndGivesTheNamesBack)
{
    nLogger::switchOn();
    ASSERT_EQ(createVoltage(), 0);

    // The new refnum first gets its task, then the channel is created in it. The physical channel
    // keeps its leading blank, while "  scale\t" arrives as "scale".
    EXPECT_THAT(operations(),
                ElementsAre("MAPIAutoCreateTask(myTask, 1, )",
                            "MAPICreateAIVoltageChan(myTask,  Dev1/ai0:1, first, 10083, -5, 5, 10348, scale)"));
    EXPECT_EQ(nHost::sessionOf(refnum), findTaskByName("myTask"));
    // Two channels were asked for with one name, so the second is listed by its physical name.
    EXPECT_EQ(namesOut.text(), "first, Dev1/ai1");
    EXPECT_THAT(callsOf("initializeChannelString"), ElementsAre("initializeChannelString(first, Dev1/ai1)"));
    // The log keeps the texts as given, blanks included, and pairs each enumeration value with an
    // attribute number, as in [0x1097, 10083].
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("taskName:79=myTask", "channelNameIn:79=first", "physicalChannelName:79= Dev1/ai0:1",
                            "terminalConfig:103=[0x1097, 10083]", "minVal:19=-5", "maxVal:19=5",
                            "units:103=[0x1094, 10348]", "customScaleName:79=  scale\t"));
    EXPECT_THAT(nLogger::lastRecord().results,
                ElementsAre("channelNamesOut:79=first, Dev1/ai1", "extendedErrorInfoForQuillon:79="));
}

TEST_F(tChannelFrameTest, namesAreLeftWithoutATaskAndWrittenAfterAFailedCreate)
{
    // No task is found for the refnum, so the call ends before namesOut is touched.
    script("UDCookieToName", {.code = 1});
    EXPECT_EQ(createVoltage(), kStandInNoSuchTask);
    EXPECT_EQ(namesOut.text(), "as given");

    clearScripts();
    // The framework fails but still delivers a list. The export must return the error and write
    // the names as well.
    script("MAPICreateAIVoltageChan", {.code = kSomeError, .results = {listOf({"made"})}});
    EXPECT_EQ(createVoltage(), kSomeError);
    EXPECT_EQ(namesOut.text(), "made");

    clearScripts();
    // Here the names cannot be joined, and namesOut is emptied so that it does not keep its old
    // text.
    script("cpListToStringW", {.code = kSomeError});
    EXPECT_EQ(createVoltage(), kSomeError);
    EXPECT_EQ(namesOut.text(), "");
}

TEST_F(tChannelFrameTest, threadsThatMeetANewRefnumShareOneTask)
{
    constexpr int kThreads = 4;
    // The first creation lasts until the other threads have found no task either.
    script("MAPIAutoCreateTask", {.during = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }});
    {
        // The threads join when this block ends, so the counts below are read after all four calls
        // have finished.
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; ++i)
            threads.emplace_back(
                [&] { EXPECT_EQ(DAQCreateDIChan(nullptr, refnum, tHostText("port0/line0"), {}, 0, {}, {}), 0); });
    }
    // Four threads met the refnum without a task, yet only one task may be created. The four
    // channels in it show that no call was lost or went to another task.
    EXPECT_EQ(callsOf("MAPIAutoCreateTask").size(), 1u);
    EXPECT_EQ(findTaskByName("myTask")->channels().size(), size_t{kThreads});
}

TEST_F(tChannelFrameTest, genericExportLogsTheUsageAttributeOfItsChannelType)
{
    nLogger::switchOn();
    // Type 10131 is logged with 0x187F as its usage attribute, and grouping 1 by its name. The
    // record bears the name DAQCreateChannel140, not that of the export called.
    EXPECT_EQ(createGeneric(10131, 1), 0);
    EXPECT_EQ(nLogger::lastRecord().apiName, "DAQCreateChannel140");
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("taskName:79=myTask", "channelNameIn:79=n", "physicalChannelName:79=p",
                            "usageType:103=[0x18A0, 10322]", "channelType:103=[0x187F, 10131]",
                            "lineGroupingType:79=MultipleLinesPerChannel", "customScale:79="));

    // Type 10151 leaves six entries where 10131 left seven, and grouping 2 has no name to log.
    EXPECT_EQ(createGeneric(10151, 2), 0);
    EXPECT_THAT(nLogger::lastRecord().parameters,
                testing::AllOf(testing::SizeIs(6), testing::Contains("lineGroupingType:79=")));

    // Type 42 has no usage attribute, which matters only to the record: the call fails while
    // logging is on, and the same call returns 0 below once it is off.
    EXPECT_EQ(createGeneric(42, 0), -200077);
    EXPECT_THAT(errorInfo.text(), HasSubstr("43=0x187F:42"));
    nLogger::switchOn(false);
    EXPECT_EQ(createGeneric(42, 0), 0);
}

TEST_F(tChannelFrameTest, newerExportsLogInOrderAndLeaveTheScaleUntrimmed)
{
    nLogger::switchOn();
    DAQCreateAIChargeChannel(nullptr, refnum, tHostText("p"), tHostText("n"), 1, 2, 3, 4, tHostText(" s "), namesOut,
                             errorInfo);
    // The scale reaches the framework as " s ", blanks included, unlike the trimmed scale of the
    // voltage export.
    EXPECT_EQ(operations().back(), "MAPICreateAIChargeChan(myTask, p, n, 1, 2, 3, 4,  s )");
    // Here the physical channel is the second entry, a place the voltage record gives to the
    // channel name.
    EXPECT_EQ(nLogger::lastRecord().parameters.at(1), "physicalChannelName:79=p");
    EXPECT_EQ(nLogger::lastRecord().parameters.back(), "customScale:79= s ");
}

TEST_F(tChannelFrameTest, groupingChoosesBetweenLinesAndPort)
{
    const tHostText lines("port0/line0:1");
    nLogger::switchOn();
    // Grouping 0 creates line channels and is logged as SingleLinePerChannel. Grouping 2, below,
    // creates a port channel from the same lines.
    DAQCreateDOChan(nullptr, refnum, lines, {}, 0, namesOut, errorInfo);
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("taskName:79=myTask", "channelNameIn:79=", "lines:79=port0/line0:1",
                            "lineGroupingType:79=SingleLinePerChannel"));
    DAQCreateDOChan(nullptr, refnum, lines, {}, 2, namesOut, errorInfo);
    EXPECT_THAT(orderOf({"MAPICreateDOLineChan", "MAPICreateDOPortChan"}),
                ElementsAre("MAPICreateDOLineChan", "MAPICreateDOPortChan"));
}

TEST_F(tChannelFrameTest, aTextThatCannotBeStoredIsReportedInTheExportsOwnSource)
{
    // Creates the task in advance, because the rollback case needs a task to pass.
    ASSERT_EQ(createVoltage(), 0);
    tTask* const task = findTaskByName("myTask");
    // Must be long enough to need its own allocation, otherwise the conversion would have nothing
    // to fail on.
    const tHostText text("a text long enough to be stored apart from its string");
    // Pairs each call with the source its error must name. Exports that create channels from a
    // data sheet report vnteds, not vncreateChannel, and the long text moves between arguments to
    // reach different conversions.
    const tSourcedCall cases[] = {
        {"vncreateChannel:0", [&] { return createVoltage(); }},
        {"vncreateChannel:0",
         [&] { return DAQCreateAOVoltageChan(nullptr, refnum, text, {}, 1, 2, 3, 4, {}, namesOut, errorInfo); }},
        {"vncreateChannel:0",
         [&] { return DAQCreateCOPulseChanTicks(nullptr, refnum, {}, {}, text, 1, 2, 3, 4, namesOut, errorInfo); }},
        {"vncreateChannel:0",
         [&] {
             // Present only because the export requires a second output; its content is not
             // checked.
             tHostText calculated;
             return DAQCreateAIStrainRosetteChannels(nullptr, refnum, text, {}, 1, 2, {}, namesOut, calculated,
                                                     errorInfo);
         }},
        {"vncreateChannel:0", [&] { return DAQRollbackFailedChannelCreations(task, text, errorInfo); }},
        {"vnteds:0",
         [&] { return DAQCreateChannelAITeds140(nullptr, refnum, text, {}, 1, 2, 0, {}, namesOut, errorInfo); }},
        {"vnteds:0", [&] { return DAQConfigureTeds(text, {}, errorInfo); }},
        {"vnteds:0", [&] { return DAQConfigureTeds({}, text, errorInfo); }},
        {"vncreateScale:0", [&] { return DAQCreateScaleLinear(text, 1, 2, errorInfo); }},
    };
    expectOutOfMemoryFrom(cases, errorInfo);
}

} // namespace
} // namespace nTest
