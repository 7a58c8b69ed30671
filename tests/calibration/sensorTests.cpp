/*
 * Checks the sensor calibration exports from three sides: the framework operation each call makes,
 * the log record it leaves, and how it behaves around the task lock. The first test hands a table
 * of calls to expectCalls, which switches logging on and compares both texts row by row. The other
 * two tests make a step fail, either the framework operation itself or something that comes before
 * it. The task, channels and errorInfo they use come from the fixture.
 */
#include "calibration/tCallTable.h"
#include "qovnai/calibrationSensor.h"

namespace nTest {
namespace {

using tSensorCalibrationTest = tCallTable;

TEST_F(tSensorCalibrationTest, eachFormHasItsOperationAndItsRecord)
{
    // The fixture's channels text is " ai0". The operation must show it trimmed while the record
    // keeps the blank, so a row fails if the wrong one of the two is passed on or logged.
    // Selections stay numbers in the operation and become names in the record: 14813 turns into
    // ShuntElementLocationR4. A 0 is logged as empty text, except for the sourcer, where it reads
    // Default.
    expectCalls({
        {[&] { return DAQPerformBridgeOffsetNullingCalibration(task, channels, errorInfo); },
         "performBridgeOffsetNullingCalibration(myTask, ai0)",
         "DAQPerformBridgeOffsetNullingCalibration(taskName:79=myTask, channels:79= ai0) -> "
         "extendedErrorInfoForQuillon:79="},
        {[&] { return DAQPerformBridgeOffsetNullingCalibration110(task, channels, 2, errorInfo); },
         "performBridgeOffsetNullingCalibration(myTask, ai0, 2)",
         "DAQPerformBridgeOffsetNullingCalibration110(taskName:79=myTask, channels:79= ai0, "
         "skipUnsupportedChannels:21/4=2) -> extendedErrorInfoForQuillon:79="},
        {[&] { return KyrexPerformThermocoupleLeadOffsetNullingCalibration(task, channels, 1, errorInfo); },
         "performThermocoupleLeadOffsetNullingCalibration(myTask, ai0, 1)",
         "KyrexPerformThermocoupleLeadOffsetNullingCalibration(taskName:79=myTask, channels:79= ai0, "
         "skipUnsupportedChannels:21/4=1) -> extendedErrorInfoForQuillon:79="},
        {[&] { return DAQPerformStrainShuntCalibration(task, channels, 500, 14813, 1, errorInfo); },
         "performStrainShuntCalibration(myTask, ai0, 500, 14813, 1)",
         "DAQPerformStrainShuntCalibration(taskName:79=myTask, channels:79= ai0, shuntResistorValue:19=500, "
         "shuntElementLocation:79=ShuntElementLocationR4, skipUnsupportedChannels:1=1) -> "
         "extendedErrorInfoForQuillon:79="},
        {[&] { return DAQPerformStrainShuntCalibrationEx(task, channels, 500, 0, 0, 0, 1, errorInfo); },
         "performStrainShuntCalibrationEx(myTask, ai0, 500, 0, 0, 0, 1)",
         "DAQPerformStrainShuntCalibration(taskName:79=myTask, channels:79= ai0, shuntResistorValue:19=500, "
         "shuntElementLocation:79=, shuntSelection:79=, shuntSourcer:79=Default, skipUnsupportedChannels:1=1) -> "
         "extendedErrorInfoForQuillon:79="},
        {[&] { return DAQPerformBridgeShuntCalibration(task, channels, 500, 10230, 350, 0, errorInfo); },
         "performBridgeShuntCalibration(myTask, ai0, 500, 10230, 350, 0)",
         "DAQPerformBridgeShuntCalibration(taskName:79=myTask, channels:79= ai0, shuntResistorValue:19=500, "
         "shuntElementLocation:79=ShuntElementLocationNone, nominalBridgeResistance:19=350, "
         "skipUnsupportedChannels:1=0) -> extendedErrorInfoForQuillon:79="},
        {[&] {
             // The three selections differ, so swapping two of them shows in both texts: 12465 is
             // logged as R1, 12515 as AandB and 10200 as BuiltIn. The record carries the name
             // without Ex, though the operation keeps it.
             return DAQPerformBridgeShuntCalibrationEx(task, channels, 500, 12465, 12515, 10200, 350, 0, errorInfo);
         },
         "performBridgeShuntCalibrationEx(myTask, ai0, 500, 12465, 12515, 10200, 350, 0)",
         "DAQPerformBridgeShuntCalibration(taskName:79=myTask, channels:79= ai0, shuntResistorValue:19=500, "
         "shuntElementLocation:79=ShuntElementLocationR1, shuntSelection:79=ShuntCalibrationSelectAandB, "
         "shuntSourcer:79=ShuntCalibrationSourceBuiltIn, nominalBridgeResistance:19=350, skipUnsupportedChannels:1=0) "
         "-> extendedErrorInfoForQuillon:79="},
    });
}

TEST_F(tSensorCalibrationTest, runsUnderTheLockWithoutAnAbortRoutine)
{
    // These checks sit inside the operation because the lock count and the cleanup count matter
    // while the framework is working. After the export has returned they would prove nothing about
    // that moment.
    script("performStrainShuntCalibration", {.code = kSomeError, .during = [&] {
                                                 EXPECT_EQ(task->lockRecord.lockCount, 1);
                                                 EXPECT_EQ(nHost::cleanupCount(), 0u);
                                             }});
    // The framework's code must come back unchanged, and the error text must name the task.
    EXPECT_EQ(DAQPerformStrainShuntCalibration(task, channels, 500, 12465, 0, errorInfo), kSomeError);
    EXPECT_THAT(errorInfo.text(), HasSubstr("myTask"));
}

TEST_F(tSensorCalibrationTest, isSkippedAfterAFailedLockOrConversion)
{
    // The text is long so that converting it has to allocate. With a short one the failure armed
    // below might find no allocation to hit.
    const tHostText longNames("channel names that need memory");
    EXPECT_EQ(DAQPerformBridgeOffsetNullingCalibration(nullptr, channels, errorInfo), kStandInNoSuchTask);
    // Armed after the null task call, so the first allocation counted belongs to the second
    // export.
    platformAllocations.failNth(1);
    EXPECT_EQ(DAQPerformBridgeOffsetNullingCalibration(task, longNames, errorInfo), -50352);
    EXPECT_THAT(errorInfo.text(), HasSubstr("vncalibration:58"));
    // Covers both calls: neither the refused task nor the failed conversion may reach the
    // framework.
    EXPECT_THAT(operations(), IsEmpty());
}

} // namespace
} // namespace nTest
