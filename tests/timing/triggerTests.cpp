/*
 * Checks the trigger exports from three sides: the code and error text they return, the parameters
 * they log, and the calls that reach the framework's journal. Logging is switched on where a test
 * needs the record, and the journal is compared as a whole, so an additional or absent framework
 * call fails the test too.
 */
#include "qovnai/triggers.h"
#include "support/tHostTest.h"

namespace nTest {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::StartsWith;
using tTriggerTest = tTaskTest;

TEST_F(tTriggerTest, aDigitalEdgeTakesOneTerminalAndNamesItsOwnAttribute)
{
    // Two terminals are refused, and the text gives their number as 49=2. The start and reference
    // triggers differ in the attribute they name, 0x1407 against 0x1434.
    EXPECT_EQ(DAQCfgDigEdgeStartTrig(task, tHostText("PFI0, PFI1"), 10280, errorInfo), -200098);
    EXPECT_THAT(errorInfo.text(), AllOf(HasSubstr("43=0x1407"), HasSubstr("49=2")));
    EXPECT_EQ(DAQCfgDigEdgeRefTrig(task, tHostText("PFI0, PFI1"), 10280, 5, errorInfo), -200098);
    EXPECT_THAT(errorInfo.text(), HasSubstr("43=0x1434"));
    // No source at all is accepted; the limit concerns more than one terminal.
    EXPECT_EQ(DAQCfgDigEdgeStartTrig(task, {}, 10280, errorInfo), 0);
}

TEST_F(tTriggerTest, aPatternReceivesSingleLines)
{
    EXPECT_EQ(DAQCfgDigPatternRefTrig(task, tHostText(" line0:1"), tHostText("1X "), 10254, 5, errorInfo), 0);
    EXPECT_THAT(operations(), ElementsAre("MAPICfgDigPatternRefTrig(myTask, [line0, line1], 1X, 10254, 5)"));
}

TEST_F(tTriggerTest, everyChannelOfASourceGetsThatSourcesSlopeAndLevel)
{
    nLogger::switchOn();
    // Slopes and levels go by the index of the source, not of the channel. ai0:2 is three
    // channels, so slope 1 and level 0.5 are repeated three times. The empty source adds no
    // channel but still uses up slope 2 and level 1.5, which leaves 3 and 2.5 for ai7. The fourth
    // slope has no source and is dropped.
    EXPECT_EQ(DAQCfgAnlgMultiEdgeRefTrig(task, tHostTextArray{"ai0:2", "", "ai7"}, tHostArray<int32_t>{1, 2, 3, 4},
                                         tHostArray<double>{0.5, 1.5, 2.5}, 9, errorInfo),
              0);
    EXPECT_THAT(operations(), ElementsAre(AllOf(StartsWith("MAPICfgAnlgMultiEdgeRefTrig(myTask, ai0:2"),
                                                HasSubstr("ai7, [1, 1, 1, 3], [0.5, 0.5, 0.5, 2.5], 9)"))));
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("taskName:79=myTask", "triggerSources.size:3=3", "triggerSources[0]:79=ai0:2",
                            "triggerSources[1]:79=", "triggerSources[2]:79=ai7", "triggerSlopeArray.size:3=4",
                            "triggerSlopeArray:66=[1, 2, 3, 4]", "triggerLevelArray.size:3=3",
                            "triggerLevelArray:92=[0.5, 1.5, 2.5]", "pretriggerSamples:1=9"));
}

TEST_F(tTriggerTest, everySourceNeedsASlopeAndALevel)
{
    const tHostTextArray sources{"ai0", "ai1"};
    // Two sources with one slope fail, and so do two sources without levels below; surplus values,
    // in contrast, are accepted.
    EXPECT_EQ(DAQCfgAnlgMultiEdgeStartTrig(task, sources, tHostArray<int32_t>{1}, tHostArray<double>{1, 2}, errorInfo),
              -50150);
    EXPECT_THAT(errorInfo.text(), HasSubstr("vntrigger"));
    EXPECT_EQ(DAQCfgAnlgMultiEdgeStartTrig(task, sources, tHostArray<int32_t>{1, 2}, {}, errorInfo), -50150);

    nLogger::switchOn();
    // With no sources nothing is required. The empty slope array is logged with size 0, while the
    // empty source list and the levels passed as {} leave no entry.
    EXPECT_EQ(DAQCfgAnlgMultiEdgeStartTrig(task, tHostTextArray{}, tHostArray<int32_t>{}, {}, errorInfo), 0);
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("taskName:79=myTask", "triggerSlopeArray.size:3=0", "triggerSlopeArray:66=[]"));
}

TEST_F(tTriggerTest, aTimeTriggerPassesTheTimestampWholeAndNeedsOne)
{
    nLogger::switchOn();
    const tHostTimestamp when{7, -3};
    EXPECT_EQ(DAQCfgTimeStartTrig(task, &when, 16126, errorInfo), 0);
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("taskName:79=myTask", StartsWith("triggerWhen:15="), "timescale:103=[0x3036, 16126]"));
    // A null timestamp is refused before the framework is called, so the journal below holds just
    // the first call. The log drops its entry as well, leaving two parameters instead of three.
    EXPECT_EQ(DAQCfgTimeStartTrig(task, nullptr, 16126, errorInfo), -200604);
    EXPECT_EQ(nLogger::lastRecord().parameters.size(), 2u);
    EXPECT_THAT(operations(), ElementsAre("MAPICfgTimeStartTrig(myTask, [-3, 7], 16126)"));
}

TEST_F(tTriggerTest, triggersAndSignalsAreLoggedByNamesOfTheirOwn)
{
    nLogger::switchOn();
    // The framework gets the number 12488 while the log gets a name, whose prefix depends on the
    // export: SoftwareTrigger or Signal. Text is trimmed at its ends only, so the blank inside "a
    // b" stays.
    EXPECT_EQ(DAQSendSoftwareTriggerWithContext(task, 12488, tHostText("\t a b "), errorInfo), 0);
    EXPECT_THAT(nLogger::lastRecord().parameters, Contains("softwareTrigger:79=SoftwareTriggerAdvanceTrigger"));
    EXPECT_EQ(DAQExportHWSignalWithContext(task, 12488, tHostText(" c"), tHostText("PFI0 "), errorInfo), 0);
    EXPECT_THAT(nLogger::lastRecord().parameters, Contains("signal:79=SignalAdvanceTrigger"));
    // 12492 has no name as a software trigger. The log entry is then empty, but the number is
    // still passed on.
    EXPECT_EQ(DAQSendSoftwareTrigger(task, 12492, errorInfo), 0);
    EXPECT_THAT(nLogger::lastRecord().parameters, Contains("softwareTrigger:79="));
    EXPECT_THAT(operations(), ElementsAre("MAPISendSoftwareTrigger(myTask, 12488, a b)",
                                          "MAPIExportHWSignalWithContext(myTask, 12488, c, PFI0)",
                                          "MAPISendSoftwareTrigger(myTask, 12492)"));
}

TEST_F(tTriggerTest, aRefusedLockKeepsOnlySomeCallsFromTheFramework)
{
    script("getTaskMutex", {.code = kSomeError});
    const tHostTimestamp when{};
    EXPECT_EQ(DAQCfgTimeStartTrig(task, &when, 0, errorInfo), kSomeError);
    EXPECT_EQ(DAQSendSoftwareTrigger(task, 0, errorInfo), kSomeError);
    EXPECT_EQ(DAQSendSoftwareTriggerWithContext(task, 0, {}, errorInfo), kSomeError);
    EXPECT_EQ(DAQExportHWSignalMostSignals(task, 0, tHostText("PFI0"), errorInfo), kSomeError);
    // All four calls return the lock's error, but this export goes on to the framework, and with
    // an empty terminal in place of PFI0.
    EXPECT_THAT(operations(), ElementsAre("MAPIExportHWSignalMostSignals(myTask, 0, )"));
}

} // namespace
} // namespace nTest
