// The accessors that serve one attribute of a task.
#include "properties/tPropertyTest.h"
#include "qovnai/taskProperties.h"

namespace nTest {
namespace {

using tTaskPropertyTest = tPropertyTest;

TEST_F(tTaskPropertyTest, bufferSizesAreWidenedAndMustFitOnTheWayBack)
{
    EXPECT_EQ(call(set186C, UINT32_MAX), "0");
    EXPECT_EQ(call(get186C), "0 4294967295");
    EXPECT_EQ(call(reset186C), "0");
    EXPECT_THAT(operations(), ElementsAre("set186C(myTask, 4294967295)", "get186C(myTask)", "reset186C(myTask)"));

    script("get230A", {.code = kSomeWarning, .results = {0x1'0000'0005}});
    nLogger::switchOn();
    EXPECT_EQ(call(get230A), "-50175 5");
    EXPECT_EQ(lastLog(), "getInput.OnbrdBufSize[taskName:79=myTask, activeProperty:79=, attributeID:100=4932] "
                         "[*BufInputOnbrdBufSizeValue:1=5, extendedErrorInfoHdlPtr:79=]");
}

TEST_F(tTaskPropertyTest, aListIsWholeButItsLogIsCut)
{
    nLogger::switchOn();
    storeProperty("myTask", 0x3083, countTo(7));
    EXPECT_EQ(call(get3083), "0 " + countTo(7).text);
    const std::string label = "WriteOvertemperatureChansValue[:79=";
    EXPECT_THAT(nLogger::lastRecord().results,
                ElementsAre("WriteOvertemperatureChansValue.size:3=7", label + "1", label + "2", label + "3",
                            label + "4", label + "5", "extendedErrorInfoHdlPtr:79="));

    storeProperty("myTask", 0x230E, listOf({"Dev0"}));
    tHostTextArray devices(kNullHandle);
    EXPECT_EQ(get230E(task, 1, devices, errorInfo), 0);
    EXPECT_EQ(lastLog(), "getDevices[taskName:79=myTask, attributeID:100=1] "
                         "[TaskDevicesValue.size:3=1, TaskDevicesValue[0]:79=Dev0, extendedErrorInfoHdlPtr:79=]");
    script("get230E", {.code = kSomeError});
    EXPECT_EQ(get230E(task, 1, devices, errorInfo), kSomeError);
    EXPECT_THAT(devices.texts(), IsEmpty());
}

TEST_F(tTaskPropertyTest, aMissingListIsNoticedAfterTheFrameworkCallAndAMissingFlagBefore)
{
    EXPECT_EQ(get2A99(task, nullptr, 0, nullptr, errorInfo), -50352);
    EXPECT_THAT(errorInfo.text(), HasSubstr("nVNConvert:516"));
    EXPECT_EQ(get2A98(task, nullptr, 0, nullptr, errorInfo), -200604);
    EXPECT_THAT(errorInfo.text(), HasSubstr("vngeneratedAttributes:5319"));
    EXPECT_THAT(operations(), ElementsAre("get2A99(myTask)"));
}

TEST_F(tTaskPropertyTest, channelsAreSelectedOrLocated)
{
    active = " ai0:1 ";
    EXPECT_EQ(call(set18F5, "Dev1/ai0:1"), "-200098");
    EXPECT_THAT(errorInfo.text(), EndsWith(R"(vngeneratedAttributes:1243 name="myTask" 43=0x1344 49=2)"));
    EXPECT_EQ(call(set18F5, " Dev1/ai3 "), "0");
    EXPECT_EQ(call(get18F5), "0 Dev1/ai3");

    active = " ai0 ";
    call(get21E0);
    EXPECT_THAT(operations(), ElementsAre("set18F5(myTask, [ai0, ai1], Dev1/ai3)", "get18F5(myTask, [ai0, ai1])",
                                          "get21E0(myTask, ai0::||::URL=there)"));
    EXPECT_EQ(toUTF8(task->activeChannelString), " ai0:1 ");
}

TEST_F(tTaskPropertyTest, aTimeGoesToTheAttributeThatTheExportIsNamedAfter)
{
    nLogger::switchOn();
    const tHostTimestamp time{0x2'0000'0001, 0x4'0000'0003};
    const std::string words = "absoluteTime.t1:3=1, absoluteTime.t2:3=2, absoluteTime.t3:3=3, absoluteTime.t4:3=4";
    const auto pointerTo = [](const tHostTimestamp& value) {
        return "dateValuePtr:15=" + std::to_string(reinterpret_cast<uintptr_t>(&value));
    };

    EXPECT_EQ(set229B(task, tHostText("ai1"), 1, &time, errorInfo), 0);
    EXPECT_EQ(lastLog(), "setAIChanCalExpDate[activeProperty:79=ai1, uniqueID:99=1, " + pointerTo(time) + ", " + words +
                             "] [extendedErrorInfo:79=]");
    EXPECT_EQ(findAttribute<tTimeAttribute>(task, onChannel("ai1"), 0x229B)->coercedValue,
              (tZJTimeAbsolute{time.fraction, time.seconds}));

    tHostTimestamp read{};
    EXPECT_EQ(set304D(task, nullptr, 1, &time, errorInfo), 0);
    EXPECT_EQ(get304D(task, tHostText("Dev1"), 2, &read, errorInfo), 0);
    EXPECT_EQ(lastLog(), "getStartTimeWhen[activeDevice:79=Dev1, uniqueID:100=2, " + pointerTo(read) + "] [" + words +
                             ", extendedErrorInfo:79=]");

    EXPECT_EQ(get229B(task, nullptr, 1, &read, errorInfo), -200658);
    EXPECT_EQ(read.seconds, 0);
    EXPECT_EQ(call(reset229B), "0");
    EXPECT_EQ(get229B(task, nullptr, 1, &read, errorInfo), 0);
}

TEST_F(tTaskPropertyTest, onlyTheDatesOfChannelsLogTheirOwnErrorReport)
{
    nLogger::switchOn();
    EXPECT_EQ(get3134(task, nullptr, 0, nullptr, errorInfo), -200604);
    EXPECT_THAT(nLogger::lastRecord().results, ElementsAre("extendedErrorInfo:79="));

    makeUnsupported(task, 0x229A);
    clearJournal();
    EXPECT_EQ(call(reset229A), "-200452");
    EXPECT_THAT(nLogger::lastRecord().results, ElementsAre(HasSubstr("-200452")));
    EXPECT_EQ(callsOf("createErrorReport").size(), 1u);
}

TEST_F(tTaskPropertyTest, theNameIsTheTasksOwnAndTheChannelFlagALowByte)
{
    nLogger::switchOn();
    tHostText name(kNullHandle);
    EXPECT_EQ(get1276(task, 9, name, errorInfo), 0);
    EXPECT_EQ(name.text(), "myTask");

    active = "ai0";
    storeProperty("myTask, [ai0]", 0x2304, 0x102);
    EXPECT_EQ(call(get2304), "0 2");
    EXPECT_EQ(lastLog(), "getTaskName[uniqueID:100=9] [taskNameValue:79=myTask, extendedErrorInfo:79=]");
}

} // namespace
} // namespace nTest
