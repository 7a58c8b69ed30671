// Every other test relies on the host stand-in to notice what the real host would not forgive.
#include <thread>

#include "qovnai/bridge/hostBinding.h"
#include "support/tHostTest.h"

namespace nTest {

namespace {

using namespace nQOVNAI100;

using HostStandIn = tHostTest;

TEST_F(HostStandIn, MovesABlockAtEveryResize)
{
    const tHostHandle handle = DSNewHClr(4);
    const auto before = reinterpret_cast<uintptr_t>(*handle);
    EXPECT_EQ(DSSetHandleSize(handle, 5), kHostNoError);
    EXPECT_NE(reinterpret_cast<uintptr_t>(*handle), before);
    EXPECT_THAT(std::span(static_cast<uint8_t*>(*handle), 5), ElementsAre(0, 0, 0, 0, testing::Ne(0)));

    hostAllocations.failNth(1);
    EXPECT_EQ(DSSetHandleSize(handle, 6), kHostMemoryFull);
    EXPECT_EQ(DSSetHandleSize(handle, size_t{1} << 31), kHostMemoryFull);
    EXPECT_EQ(nHost::handleSize(handle), 5u);
    DSDisposeHandle(handle);
}

TEST_F(HostStandIn, ReportsWhatIsLeftBehindOrDisposedOfTwice)
{
    const tHostHandle handle = DSNewHandle(1);
    DSDisposeHandle(handle);
    DSDisposeHandle(handle);
    DSNewHandle(2);
    DSNewPClr(3);
    FNotAPath(nullptr);
    const tCleanupProc procedure = [](void*) { return 0; };
    RTSetCleanupProc(procedure, nullptr, kCleanupOnAbort);

    EXPECT_THAT(resetStandIns(),
                testing::UnorderedElementsAre(HasSubstr("not live"), HasSubstr("handle of 2"),
                                              HasSubstr("pointer of 3"), HasSubstr("path"), HasSubstr("clean-up")));
}

TEST_F(HostStandIn, FiresTheCleanupOfAnotherThread)
{
    std::atomic<bool> aborted = false;
    std::thread blocked([&] {
        const tCleanupProc abort = [](void* flag) -> int32_t { return *static_cast<std::atomic<bool>*>(flag) = true; };
        RTSetCleanupProc(abort, &aborted, kCleanupOnAbort);
        while (!aborted)
            std::this_thread::yield();
        RTSetCleanupProc(nullptr, nullptr, kCleanupOnAbort);
    });
    const nHost::tCleanup cleanup = nHost::waitForCleanup().value();
    RTSetCleanupProc(nullptr, nullptr, kCleanupOnAbort);
    EXPECT_EQ(nHost::cleanupCount(), 1u);
    cleanup.fire();
    blocked.join();
}

TEST_F(HostStandIn, HidesASymbolUntilTheReset)
{
    nHost::limitRefnumGeneration(nHost::tRefnumGeneration::UDRegisterSesnKind);
    EXPECT_EQ(findHostSymbol<void>("UDRegisterSesnKind4"), nullptr);
    EXPECT_NE(findHostSymbol<void>("UDRegisterSesnKind"), nullptr);

    EXPECT_THAT(resetStandIns(), IsEmpty());
    EXPECT_NE(findHostSymbol<void>("UDRegisterSesnKind4"), nullptr);
}

} // namespace

} // namespace nTest
