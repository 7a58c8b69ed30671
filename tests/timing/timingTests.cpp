/*
 * Checks what the timing exports hand to the framework, by comparing the journaled calls with the
 * arguments given.
 */
#include "qovnai/timing.h"
#include "support/tHostTest.h"

namespace nTest {
namespace {

using tTimingTest = tTaskTest;

TEST_F(tTimingTest, logsItsParametersAndPassesTheSourceFiltered)
{
    nLogger::switchOn();
    EXPECT_EQ(DAQCfgSampClkTiming(task, tHostText(" PFI0 "), 1000, 10280, 10178, 50, errorInfo), 0);
    EXPECT_THAT(operations(), ElementsAre("MAPICfgSampClkTiming(myTask, PFI0, 1000, 10280, 10178, 50)"));
    // The log keeps the blanks that the framework's copy of the text has lost.
    EXPECT_THAT(nLogger::lastRecord().parameters, testing::Contains("source:79= PFI0 "));
}

TEST_F(tTimingTest, changeDetectionReceivesSingleLines)
{
    EXPECT_EQ(DAQCfgChangeDetectionTiming(task, tHostText("line0:1"), {}, 10123, 8, errorInfo), 0);
    EXPECT_THAT(operations(), ElementsAre("MAPICfgChangeDetectionTiming(myTask, [line0, line1], [], 10123, 8)"));
}

TEST_F(tTimingTest, failedConversionCarriesItsLineAndStillReachesTheFramework)
{
    const tHostText source("/Dev1/ai/SampleClock");
    // Fails the next platform allocation. The call returns the conversion's error, yet the journal
    // still holds one operation, so the conversion does not end the call.
    platformAllocations.failNth(1);
    EXPECT_EQ(DAQCfgSampClkTiming(task, source, 1000, 10280, 10178, 50, errorInfo), -50352);
    EXPECT_THAT(errorInfo.text(), HasSubstr("qovnaiu vntiming:165"));
    EXPECT_EQ(operations().size(), 1u);
}

} // namespace
} // namespace nTest
