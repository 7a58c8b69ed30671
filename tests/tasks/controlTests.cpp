#include <future>

#include "qokrxfu/taskControl.h"
#include "qovnai/tasks.h"
#include "support/tHostTest.h"

namespace nTest {
namespace {

using tControlTest = tTaskTest;

TEST_F(tControlTest, actionAndIncomingStatusDecideWhatIsDone)
{
    const char* const control = "MAPIControl130";
    const char* const flush = "OMFlushPendingEvents";
    const struct {
        uint32_t action;
        int32_t incomingStatus;
        const char* logged;
        std::vector<std::string> calls;
    } cases[] = {
        {kStart, 0, "Start", {control}},
        {kStart, -1, "Start", {}},
        {kCommit, 5, "Commit", {control}},
        {kStop, -1, "Stop", {control, flush}},
        {kUnreserve, -1, "Unreserve", {control, flush}},
        {kAbort, -1, "Abort", {"MAPIAbort", flush}},
        {7, 0, "", {control}},
    };
    nLogger::switchOn();
    for (const auto& [action, incomingStatus, logged, calls] : cases) {
        clearJournal();
        EXPECT_EQ(DAQControl1620(task, action, incomingStatus, errorInfo), 0);
        EXPECT_EQ(orderOf({control, "MAPIAbort", flush}), calls) << logged;
        EXPECT_EQ(nLogger::lastRecord().apiName, "DAQControl");
        EXPECT_EQ(nLogger::lastRecord().parameters.at(1), std::string("controlMode:79=") + logged);
    }

    EXPECT_EQ(DAQControl(task, kAbort, errorInfo), -50150);
    EXPECT_THAT(errorInfo.text(), HasSubstr("vntask:495"));
}

TEST_F(tControlTest, eventsAreFlushedOnlyWhenFrameworkAndHostAgree)
{
    DAQControl(task, kStop, errorInfo);
    EXPECT_THAT(callsOf("OMFlushPendingEvents"), ElementsAre(testing::EndsWith(", 21, QODAQ, Task)")));

    clearJournal();
    script("MAPIControl130", {.results = {0}});
    DAQControl(task, kStop, errorInfo);
    clearScripts();
    EXPECT_EQ(areEventsSupported(), 1);
    nHost::hideSymbol("UDRegisterSesnKind");
    EXPECT_EQ(areEventsSupported(), 0);
    EXPECT_EQ(DAQControl(task, kStop, errorInfo), 0);
    EXPECT_THAT(callsOf("OMFlushPendingEvents"), IsEmpty());
}

TEST_F(tControlTest, oneWarningIsReportedLikeAnError)
{
    script("MAPIControl130", {.code = 200052});
    nLogger::switchOn();
    EXPECT_EQ(DAQControl(task, kStop, errorInfo), 200052);
    EXPECT_THAT(errorInfo.text(), HasSubstr("200052"));
    EXPECT_THAT(nLogger::lastRecord().results, ElementsAre(HasSubstr("200052")));
}

TEST_F(tControlTest, blockedWaitIsEndedFromAnotherThread)
{
    const std::function<int32_t()> aborts[] = {
        [] { return nHost::waitForCleanup().value().fire(); },
        [this] { return DAQAbort(task, kAbort, {}); },
        [this] { return DAQControl1620(task, kAbort, 0, {}); },
    };
    task->setBlocking();
    for (const bool logging : {false, true}) {
        nLogger::switchOn(logging);
        for (const auto& abort : aborts) {
            DAQControl(task, kStart, {});
            auto wait = std::async(std::launch::async, [this] { return DAQWaitUntilDone(task, -1, errorInfo); });
            task->awaitBlockedCall();

            uint8_t isDone = 7;
            EXPECT_EQ(DAQIsTaskDone(task, 0, &isDone, {}), 0);
            EXPECT_EQ(isDone, 0);
            EXPECT_EQ(abort(), 0);
            EXPECT_EQ(wait.get(), kStandInAborted);
        }
    }
}

TEST_F(tControlTest, taskCanBeReleasedWhileACallIsBlockedInIt)
{
    nLogger::switchOn();
    task->setBlocking();
    auto wait = std::async(std::launch::async, [this] { return DAQWaitUntilDone(task, -1, errorInfo); });
    task->awaitBlockedCall();
    EXPECT_EQ(DAQAutoDestroyTask(task), 0);
    EXPECT_EQ(wait.get(), kStandInAborted);
}

TEST_F(tControlTest, refusedAbortRegistrationIsAnErrorAndIsNotCleared)
{
    script("RTSetCleanupProc", {.code = 1});
    EXPECT_EQ(DAQWaitUntilDone(task, 1, errorInfo), -50405);
    EXPECT_THAT(errorInfo.text(), HasSubstr("tVNAbortRegistrar:118"));
    EXPECT_EQ(callsOf("RTSetCleanupProc").size(), 1u);
}

TEST_F(tControlTest, timestampIsWrittenAndLoggedWordByWord)
{
    script("MAPIWaitForValidTimestamp", {.results = {listOf({0x400000003, 0x200000001})}});
    nLogger::switchOn();
    tHostTimestamp time{};
    EXPECT_EQ(DAQWaitForValidTimestamp(task, 16130, 2, &time, errorInfo), 0);
    EXPECT_EQ(time.seconds, 0x400000003);
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("taskName:79=myTask", "timestampEventStr:79=FirstSample", "timeout:19=2"));
    EXPECT_THAT(nLogger::lastRecord().results,
                ElementsAre("absoluteTime.t1:3=1", "absoluteTime.t2:3=2", "absoluteTime.t3:3=3", "absoluteTime.t4:3=4",
                            "extendedErrorInfoForQuillon:79="));

    EXPECT_EQ(DAQWaitForValidTimestamp(nullptr, 16130, 2, &time, errorInfo), kStandInNoSuchTask);
    EXPECT_EQ(time.fraction, 0u);
    EXPECT_EQ(DAQWaitForValidTimestamp(task, 16130, 2, nullptr, errorInfo), -200604);
    EXPECT_EQ(callsOf("MAPIWaitForValidTimestamp").size(), 1u);
}

TEST_F(tControlTest, waitForNextSampleClockMakesItsInterfaceOnceAndRegistersNoAbort)
{
    script("iWaitForNextSampleClock::wait", {.results = {256}});
    uint8_t isLate = 0;
    EXPECT_EQ(DAQWaitForNextSampleClock(task, 1, &isLate, errorInfo), 0);
    EXPECT_EQ(DAQWaitForNextSampleClock(task, 1, nullptr, errorInfo), 0);
    EXPECT_EQ(isLate, 1);
    EXPECT_EQ(callsOf("initializeWaitForNextSampleClockExperttInterface").size(), 1u);
    EXPECT_THAT(callsOf("RTSetCleanupProc"), IsEmpty());
}

} // namespace
} // namespace nTest
