#include "standin/qokrxfu/memory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "standin/qokrxfu/record.h"

namespace {

std::atomic<int64_t> liveBlocks = 0;

/// No test needs more, and the answer to an absurd request should not depend on the machine.
constexpr size_t kLargestBlock = size_t{1} << 30;

} // namespace

int64_t nStandIn::livePlatformBlocks()
{
    return liveBlocks;
}

void* _memNewUsingCRT(size_t size, uint32_t, int32_t* status) noexcept
{
    void* block = nStandIn::platformAllocations.admit() && size <= kLargestBlock ? std::malloc(size) : nullptr;
    if (!block && status && *status >= 0)
        *status = nStandIn::kStandInOutOfMemory;
    if (block) {
        std::memset(block, 0xCD, size);
        liveBlocks.fetch_add(1, std::memory_order_relaxed);
    }
    return block;
}

void _memDelete(void* block) noexcept
{
    if (block)
        liveBlocks.fetch_sub(1, std::memory_order_relaxed);
    std::free(block);
}

void zjHalt(const char* reason) noexcept
{
    std::fprintf(stderr, "halt: %s\n", reason);
    std::abort();
}
