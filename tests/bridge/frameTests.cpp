// The call frame, seen through a few exports that stand on it.
#include <thread>

#include "qovnai/errorReports.h"
#include "qovnai/tasks.h"
#include "qovnai/timing.h"
#include "qovnai/utilities.h"
#include "support/tHostTest.h"

namespace nTest {
namespace {

// The implicit timing export stands for the others here: it takes a task, logs its parameters and
// fills an error text.
class tFrameTest : public tTaskTest {
protected:
    int32_t configure(tTask* subject) { return DAQCfgImplicitTiming(subject, 10178, 50, errorInfo); }
};

TEST_F(tFrameTest, logsUnderTheLockAndReportsAfterItsRelease)
{
    // The lock count is sampled at four moments. Parameters are finished before the task is locked
    // (0), the driver call and the end of the results run under the lock (1, 1), and the host's
    // handle is resized after the release (0).
    std::vector<int> lockCounts;
    const auto noteLock = [&] { lockCounts.push_back(task->lockRecord.lockCount); };
    for (const char* step : {"QuillonEndParams", "QuillonEndReturns", "DSSetHandleSize"})
        script(step, {.during = noteLock});
    script("MAPICfgImplicitTiming", {.code = kSomeError, .during = noteLock});
    nLogger::switchOn();

    EXPECT_EQ(configure(task), kSomeError);

    EXPECT_THAT(lockCounts, ElementsAre(0, 1, 1, 0));
    EXPECT_THAT(callsOf("QuillonGetCookie"), ElementsAre("QuillonGetCookie(5, 1, 1, DAQCfgImplicitTiming)"));
    // The same text must reach the log and the caller, so it is compared with both.
    const std::string report = "[English] -200999 qokrxfu MAPICfgImplicitTiming:1 name=\"myTask\"";
    const nLogger::tRecord record = nLogger::lastRecord();
    EXPECT_THAT(record.parameters, ElementsAre("taskName:79=myTask", "sampleMode:3=10178", "samplesPerChannel:95=50"));
    EXPECT_THAT(record.results, ElementsAre("extendedErrorInfoForQuillon:79=" + report));
    EXPECT_EQ(record.status, kSomeError);
    EXPECT_EQ(errorInfo.text(), report);
}

TEST_F(tFrameTest, taskNameEntryIsLeftOutWhenEmptyAndSaysWhenThereIsNoTask)
{
    nLogger::switchOn();
    // An empty name gives no entry at all, which moves the sample mode to the front. A null task
    // does get an entry, with a name that says so, and the call is logged although it fails.
    configure(makeTask(""));
    EXPECT_EQ(nLogger::lastRecord().parameters.front(), "sampleMode:3=10178");

    EXPECT_EQ(configure(nullptr), kStandInNoSuchTask);
    EXPECT_EQ(nLogger::lastRecord().parameters.front(), "taskName:79=_invalidTask");
}

TEST_F(tFrameTest, destroyedTaskIsReportedWithoutItsName)
{
    // The pointer is passed on after the removal. The lookup of the mutex is what fails, so the
    // report ends at that place and has no name to append.
    removeTask(*task);
    EXPECT_EQ(configure(task), kStandInNoSuchTask);
    EXPECT_THAT(errorInfo.text(), testing::EndsWith("getTaskMutex:1"));
}

TEST_F(tFrameTest, refusedCookieOrSwitchedOffLoggerLogsNothing)
{
    // The logger is still off, so this call requests no cookie. The single request expected below
    // comes from the second call, whose refusal then keeps parameters and results from being
    // logged.
    configure(task);
    nLogger::switchOn();
    script("QuillonGetCookie", {.code = 1});
    configure(task);
    EXPECT_THAT(orderOf({"QuillonGetCookie", "QuillonEndParams", "QuillonEndReturns"}),
                ElementsAre("QuillonGetCookie"));
}

TEST_F(tFrameTest, oldLoggerIsAskedOnceAndNeverUsed)
{
    // The version is asked once per process and remembered, so an earlier test could have used up
    // the question. A fresh process makes the count certain.
    expectInFreshProcess([this] {
        nLogger::setVersion(2, 6);
        nLogger::switchOn();
        configure(task);
        configure(task);
        EXPECT_THAT(orderOf({"QuillonGetVersion", "QuillonGetCookie"}), ElementsAre("QuillonGetVersion"));
    });
}

TEST_F(tFrameTest, onlyTheBeginningOfAnArrayIsLogged)
{
    nLogger::switchOn();
    // Both arrays are longer than the log's limits: of six names five are written, and of nine
    // states eight. The size entries still give the full lengths.
    DAQCreateWatchdogTimerTask1620(nHost::newRefnum(), {}, {}, 1, 0.5, tHostTextArray{"a", "b", "c", "d", "e", "f"},
                                   tHostArray<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}, errorInfo);
    const std::vector<std::string> entries = nLogger::lastRecord().parameters;
    // The first three entries come from the arguments ahead of the two arrays and do not matter
    // here.
    EXPECT_THAT(std::vector(entries.begin() + 3, entries.end()),
                ElementsAre("autoCleanup:21/4=1", "timeout:81=0.5", "doExpirChans.size:3=6", "doExpirChans[0]:79=a",
                            "doExpirChans[1]:79=b", "doExpirChans[2]:79=c", "doExpirChans[3]:79=d",
                            "doExpirChans[4]:79=e", "doExpirStates.size:3=9",
                            "doExpirStates:66=[1, 2, 3, 4, 5, 6, 7, 8]"));
}

TEST_F(tFrameTest, reportFollowsTheLanguageAndFormatSettings)
{
    // The name is "é" in UTF-8. In the default format it reaches the host as the single byte E9 of
    // the code page; format 1 keeps the two UTF-8 bytes.
    tTask* accented = makeTask("\xC3\xA9");
    script("MAPICfgImplicitTiming", {.code = kSomeError});
    nHost::setLanguage("German");
    configure(accented);
    EXPECT_THAT(errorInfo.text(), testing::AllOf(testing::StartsWith("[German]"), testing::EndsWith("\"\xE9\"")));

    // The override wins over the host, which is still set to German.
    DAQErrorReportOverrideReportLanguage(3);
    DAQSetErrorReportStringFormat(1);
    configure(accented);
    EXPECT_THAT(errorInfo.text(), testing::AllOf(testing::StartsWith("[Japanese]"), testing::EndsWith("\"\xC3\xA9\"")));
    // Both settings outlive a call, so they are put back for the tests that follow.
    DAQErrorReportUseDefaultLanguage();
    DAQSetErrorReportStringFormat(0);
}

TEST_F(tFrameTest, callsOnOneTaskAreSerialised)
{
    constexpr int kThreads = 4;
    constexpr int kCalls = 200;
    int calls = 0;
    // A deliberately unprotected read and write with a yield in between. If two calls overlapped,
    // both would store the same number and the total would fall short of 800; the task's lock is
    // all that prevents it.
    script("MAPICfgImplicitTiming", {.during = [&] {
               const int before = calls;
               std::this_thread::yield();
               calls = before + 1;
           }});
    nLogger::switchOn();
    {
        // The threads join when the vector leaves this block, so the counter is read after the
        // last call has ended.
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; ++i)
            threads.emplace_back([this] {
                for (int call = 0; call < kCalls; ++call)
                    configure(task);
            });
    }
    EXPECT_EQ(calls, kThreads * kCalls);
}

} // namespace
} // namespace nTest
