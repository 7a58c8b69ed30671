#include "qovnai/dataLogging.h"
#include "qovnai/taskState.h"
#include "qovnai/tasks.h"
#include "qovnai/watchdog.h"
#include "support/tHostTest.h"

namespace nTest {
namespace {

using tStateTest = tTaskTest;

TEST_F(tStateTest, watchdogTaskIsConfiguredAndFed)
{
    const tRefnum refnum = nHost::newRefnum();
    ASSERT_EQ(DAQCreateWatchdogTimerTask(refnum, tHostText("dog"), tHostText("Dev1"), 1, errorInfo), 0);
    auto* dog = static_cast<tTask*>(nHost::sessionOf(refnum));
    tHostTextArray channels{"ao0"};
    tHostArray<double> values{2.5};
    tHostArray<int32_t> states{-1};
    nLogger::switchOn();

    EXPECT_EQ(DAQCfgWatchdogAOExpirStates(dog, channels, values, states, errorInfo), 0);
    EXPECT_EQ(operations().back(), "CfgWatchdogAOExpirStates(dog, [ao0], [2.5], [4294967295])");
    EXPECT_EQ(DAQCfgWatchdogAOExpirStates(dog, channels, nullptr, states, errorInfo), 0);
    EXPECT_EQ(operations().back(), "CfgWatchdogAOExpirStates(dog, [], [], [])");
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("taskName:79=dog", "aoExpirChans.size:3=1", "aoExpirChans[0]:79=ao0",
                            "aoExpirStates.size:3=1", "aoExpirStates:66=[-1]"));

    EXPECT_EQ(DAQWatchdogControl(dog, 1, errorInfo), 0);
    EXPECT_EQ(nLogger::lastRecord().parameters.back(), "watchdogAction:79=ClearExpiration");
}

TEST_F(tStateTest, someExportsDoNotWaitForTheLock)
{
    nLogger::switchOn();
    script("sleep", {.during = [this] {
               EXPECT_EQ(task->lockRecord.lockCount, 1);
               EXPECT_EQ(DAQWatchdogControl1620(task, 0, 0, {}), 0);
               EXPECT_EQ(DAQCfgWatchdogDOExpirStates(task, nullptr, nullptr, {}), 0);
               EXPECT_EQ(DAQConfigureLogging(task, {}, 1, {}, 2, {}), 0);
               EXPECT_EQ(DAQStartNewFile1620(task, {}, {}), 0);
               EXPECT_EQ(DAQTestClearLastQueriedAttribute(task), 0);
           }});
    uint32_t before = 0;
    uint32_t after = 0;
    EXPECT_EQ(DAQSyncTestLongWait(task, &before, &after), 0);
    EXPECT_EQ(after - before, 1000u);
    EXPECT_EQ(operations().size(), 5u);
}

TEST_F(tStateTest, aLoggingTextThatCannotBeStoredIsABareCode)
{
    const tHostText text("a text long enough to be stored apart from its string");
    const std::pair<const char*, std::function<int32_t()>> cases[] = {
        {"file path", [&] { return DAQConfigureLogging(task, text, 1, {}, 2, errorInfo); }},
        {"group name", [&] { return DAQConfigureLogging(task, {}, 1, text, 2, errorInfo); }},
        {"new file", [&] { return DAQStartNewFile1620(task, text, errorInfo); }},
    };
    for (const auto& [name, call] : cases) {
        SCOPED_TRACE(name);
        platformAllocations.failNth(1);
        EXPECT_EQ(call(), -50352);
        platformAllocations.failNth(0);
        EXPECT_EQ(errorInfo.text(), R"([English] -50352 name="myTask")");
    }
}

TEST_F(tStateTest, hookDestroysNothingWithoutItsPointers)
{
    uint32_t time = 0;
    EXPECT_EQ(DAQSyncTestDestroyTask(task, &time, nullptr), -200604);
    EXPECT_EQ(taskCount(), 1u);
    EXPECT_EQ(DAQSyncTestDestroyTask(task, &time, &time), 0);
    EXPECT_EQ(taskCount(), 0u);
}

TEST_F(tStateTest, stateIsLoggedByNameAndAFailedQueryLeavesItsOutput)
{
    script("MAPIGetTaskState", {.results = {3}});
    nLogger::switchOn();
    int32_t state = 0;
    EXPECT_EQ(DAQGetTaskState(task, &state), 0);
    EXPECT_THAT(nLogger::lastRecord().results, ElementsAre("taskState:79=TaskStateCommit"));

    script("MAPITestLastQueriedAttribute", {.code = kSomeError, .results = {5}});
    uint32_t attribute = 7;
    EXPECT_EQ(DAQTestLastQueriedAttribute(task, &attribute), kSomeError);
    EXPECT_EQ(attribute, 7u);
}

TEST_F(tStateTest, repeatedRequestForANewFileIsOneChange)
{
    EXPECT_EQ(DAQStartNewFile(task, errorInfo), 0);
    EXPECT_EQ(DAQStartNewFile(task, errorInfo), 0);
    EXPECT_EQ(callsOf("setAttributeStateNotVerified").size(), 1u);
}

} // namespace
} // namespace nTest
