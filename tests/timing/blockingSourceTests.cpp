// On a host that wants blocking sources. The library asks for that once, so these tests have a program to themselves.
#include <future>
#include <thread>

#include "timing/tSourceTest.h"

namespace nTest {
namespace {

using tWait = tLoop::tWait;

constexpr uint32_t kBlocking = 2;
constexpr tWait kNotStarted{-50150, 0};

class tBlockingSourceTest : public tSourceTest {
protected:
    tBlockingSourceTest()
    {
        nScheduler::setCapabilities(nQOVNTL100::kWantsBlockingSources);
        setEnvironment(refnum, kBlocking);
    }
};

TEST_F(tBlockingSourceTest, clocksALoopOnItsOwnThreadUntilAnotherStopsIt)
{
    tLoop& loop = createLoop(refnum);
    EXPECT_EQ(loop.wait(), kNotStarted);
    loop.start();

    constexpr uint64_t kTicks = 20;
    std::promise<void> allTaken;
    std::thread scheduler([&] {
        for (uint64_t tick = 1; tick <= kTicks; ++tick)
            EXPECT_EQ(loop.wait(7), (tWait{0, tick}));
        allTaken.set_value();
        EXPECT_THAT(loop.wait(7).code, testing::AnyOf(kStandInAborted, kNotStarted.code));
    });
    for (uint64_t tick = 1; tick <= kTicks; ++tick)
        signalObservers(task);
    allTaken.get_future().wait();
    loop.stop();
    scheduler.join();
    EXPECT_THAT(callsOf("iKernelProxy::call"), testing::Each("iKernelProxy::call(7)"));
    EXPECT_EQ(loop.wait(), kNotStarted);

    loop.start();
    signalObservers(task);
    EXPECT_EQ(loop.wait(), (tWait{0, kTicks + 1}));
    EXPECT_THAT(orderOf({"addObserver", "openObject"}), ElementsAre("addObserver", "openObject"));
}

TEST_F(tBlockingSourceTest, aWaitHoldsNoLockAndTheKernelSidesErrorDoesNotStay)
{
    tLoop& loop = createLoop(refnum);
    loop.start();
    script("iKernelProxy::call", {.during = [&] { std::thread([&] { loop.stop(); }).join(); }});
    EXPECT_EQ(loop.wait().code, kStandInAborted);

    loop.start();
    script("iKernelProxy::call", {.code = kSomeError});
    EXPECT_EQ(loop.wait().code, kSomeError);
    clearScripts();
    signalObservers(task);
    EXPECT_EQ(loop.wait(), (tWait{0, 1}));
}

TEST_F(tBlockingSourceTest, sleepsAsTheKernelSideAsksAndKeepsAFailureToDoSo)
{
    tLoop& loop = createLoop(refnum);
    loop.start();
    for (const uint32_t request : {0u, 5u, 0x8000'0006u, 0x4000'0000u, 0xC000'0000u}) {
        script("iKernelProxy::call", {.results = {request}});
        signalObservers(task);
        EXPECT_EQ(loop.wait().code, 0);
    }
    EXPECT_THAT(callsOf("wasteTime"), ElementsAre("wasteTime(5, 2)", "wasteTime(6, 1)", "wasteTime(1073741824, 2)",
                                                  "wasteTime(3221225472, 2)"));

    script("wasteTime", {.code = kSomeError});
    signalObservers(task);
    EXPECT_EQ(loop.wait().code, 0);
    EXPECT_EQ(loop.wait().code, kSomeError);

    // The error does not keep the source from leaving its task.
    nScheduler::release("myTask");
    EXPECT_FALSE(task->running);
    EXPECT_EQ(observerCount(task), 0u);
}

TEST_F(tBlockingSourceTest, theFirstErrorStaysAndAnOwnedTaskIsStillDestroyed)
{
    const struct {
        const char* failing;
        int32_t code;
        int32_t expected;
    } cases[] = {
        {"libLoad", kSomeError, kSomeError},  {"addObserver", kSomeError, kSomeError},
        {"tTask::prepare", -200479, -200740}, {"openObject", kSomeError, kSomeError},
        {"tTask::start", -200479, -200740},   {"wrong environment", 0, -50150},
    };
    createLoop(refnum); // loads the host's library
    for (const auto& [failing, code, expected] : cases) {
        SCOPED_TRACE(failing);
        const tRefnum owner = newTask("owned");
        setEnvironment(owner, code ? kBlocking : 1);
        script(failing, {.code = code});
        tLoop& loop = createLoop(owner, 1);
        loop.start();
        clearScripts();
        loop.start();
        EXPECT_FALSE(taskOf(owner)->running);
        EXPECT_EQ(loop.wait().code, expected);
        nScheduler::release("owned");
        EXPECT_EQ(taskCount(), 1u);
    }
}

TEST_F(tBlockingSourceTest, twoSourcesAreMadeAtOnceAndReleasedInEitherOrder)
{
    const tRefnum other = newTask("other");
    setEnvironment(other, kBlocking);
    for (const auto& [first, second] : {std::pair(refnum, other), std::pair(other, refnum)}) {
        std::thread rival([&] { EXPECT_EQ(DAQCreateTimingSourceSignal(other, kSampleClock, {}, 0, {}), 0); });
        createLoop(refnum).start();
        rival.join();
        findLoop("other")->start();

        nScheduler::release(nHost::nameOf(first));
        signalObservers(taskOf(second));
        EXPECT_EQ(findLoop(nHost::nameOf(second))->wait().code, 0);
        nScheduler::release(nHost::nameOf(second));
    }
}

TEST_F(tBlockingSourceTest, aFailedAllocationIsReportedByTheCreationOrByTheWait)
{
    for (int64_t n = 1;; ++n) {
        SCOPED_TRACE(n);
        const char name[] = "a name that is long enough to allocate";
        const tRefnum owner = newTask(name);
        setEnvironment(owner, kBlocking);
        platformAllocations.failNth(n);
        int32_t code = create(owner, 1);
        if (tLoop* loop = findLoop(name)) {
            loop->start();
            signalObservers(taskOf(owner));
            code = loop->wait().code;
        }
        const bool failed = platformAllocations.hasFailed();
        platformAllocations.failNth(0);
        EXPECT_THAT(code, testing::AnyOf(0, failed ? -50352 : 0));
        nScheduler::releaseAll();
        if (taskOf(owner))
            DAQDestroyTask110(owner, {});
        if (!failed)
            break;
    }
}

} // namespace
} // namespace nTest
