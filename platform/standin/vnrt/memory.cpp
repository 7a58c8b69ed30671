#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

#include "standin/vnrt/state.h"

namespace nStandIn::nHost {

namespace {

constexpr int kNewMemory = 0xCD;
constexpr int kFreedMemory = 0xDD;

/// Called through a pointer because the compiler would drop a store to memory that is about to be freed.
void* (*const volatile overwrite)(void*, int, size_t) = std::memset;

/// A block with its master pointer, whose address is the handle.
struct tBlock {
    explicit tBlock(size_t byteCount) : bytes(new std::byte[byteCount]), size(byteCount)
    {
        std::memset(bytes, kNewMemory, size);
    }
    ~tBlock()
    {
        overwrite(bytes, kFreedMemory, size);
        delete[] bytes;
    }
    tBlock(const tBlock&) = delete;
    tBlock& operator=(const tBlock&) = delete;

    void move(size_t newSize)
    {
        tBlock other(newSize);
        std::memcpy(other.bytes, bytes, std::min(size, newSize));
        std::swap(bytes, other.bytes);
        std::swap(size, other.size);
    }

    std::byte* bytes;
    size_t size;
};

using tBlocks = std::map<const void*, std::unique_ptr<tBlock>>;

std::mutex mutex;
tBlocks handles;
tBlocks pointers;

bool mayAllocate(size_t size)
{
    return hostAllocations.admit() && size <= kLargestBlock;
}

void dispose(tBlocks& blocks, const void* key, const char* kind)
{
    const std::lock_guard lock(mutex);
    if (blocks.erase(key) == 0)
        reportFault(std::string("disposal of a host ") + kind + " that is not live");
}

void audit(tBlocks& blocks, const char* kind)
{
    for (const auto& [key, block] : blocks)
        reportFault(std::string("leak of a host ") + kind + " of " + std::to_string(block->size) + " bytes");
    blocks.clear();
}

const tResettable resettable(
    [] {
        const std::lock_guard lock(mutex);
        audit(handles, "handle");
        audit(pointers, "pointer");
    },
    tResettable::kHeaps);

/// 0 for a code that the host does not know.
size_t elementSize(int32_t typeCode)
{
    switch (typeCode) {
    case kHostI8:
    case kHostU8: return 1;
    case kHostI16:
    case kHostU16: return 2;
    case kHostI32:
    case kHostU32: return 4;
    case kHostI64:
    case kHostU64:
    case kHostF64: return 8;
    default: return 0;
    }
}

tHostError provideHandle(tHostHandle& handle, size_t size)
{
    if (handle)
        return resizeHandle(handle, size);
    handle = allocateHandle(size);
    return handle ? kHostNoError : kHostMemoryFull;
}

} // namespace

tHostHandle newHandle(size_t size)
{
    auto block = std::make_unique<tBlock>(size);
    const auto handle = reinterpret_cast<tHostHandle>(block.get());
    const std::lock_guard lock(mutex);
    handles.emplace(handle, std::move(block));
    return handle;
}

void disposeHandle(void* handle)
{
    dispose(handles, handle, "handle");
}

bool isLiveHandle(const void* handle)
{
    const std::lock_guard lock(mutex);
    return handles.contains(handle);
}

size_t handleSize(const void* handle)
{
    const std::lock_guard lock(mutex);
    return handles.at(handle)->size;
}

size_t liveBlockCount()
{
    const std::lock_guard lock(mutex);
    return handles.size() + pointers.size();
}

tHostHandle allocateHandle(size_t size)
{
    return mayAllocate(size) ? newHandle(size) : nullptr;
}

tHostError resizeHandle(void* handle, size_t size)
{
    // A benchmark reads into the same array over and over, and should not measure the stand-in's strictness.
    auto* block = static_cast<tBlock*>(handle);
    if (!journalIsOn.load(std::memory_order_relaxed) && block && block->size == size)
        return kHostNoError;

    if (!isLiveHandle(handle)) {
        reportFault("resize of a host handle that is not live");
        return kHostBadArgument;
    }
    if (!mayAllocate(size))
        return kHostMemoryFull;
    block->move(size);
    return kHostNoError;
}

tHostError resizeArray(int32_t typeCode, int32_t dimensions, tHostHandle& handle, size_t count)
{
    const size_t element = elementSize(typeCode);
    if (element == 0 || dimensions < 1) {
        reportFault("resize of a host array of no known type or shape");
        return kHostBadArgument;
    }
    const size_t sizes = sizeof(int32_t) * static_cast<size_t>(dimensions);
    const size_t header = (sizes + element - 1) & ~(element - 1);
    const bool isNew = !handle;
    const tHostError error = provideHandle(handle, header + std::min(count, kLargestBlock) * element);
    if (isNew && handle)
        std::memset(*handle, 0, sizes);
    return error;
}

tHostError storeText(LStrHandle& handle, std::string_view text)
{
    auto block = reinterpret_cast<tHostHandle>(handle);
    if (const tHostError error = provideHandle(block, sizeof(LStr) + text.size()))
        return error;
    handle = reinterpret_cast<LStrHandle>(block);
    (*handle)->length = static_cast<int32_t>(text.size());
    text.copy((*handle)->text(), text.size());
    return kHostNoError;
}

void* allocatePointer(size_t size)
{
    if (!mayAllocate(size))
        return nullptr;
    auto block = std::make_unique<tBlock>(size);
    void* pointer = block->bytes;
    const std::lock_guard lock(mutex);
    pointers.emplace(pointer, std::move(block));
    return pointer;
}

void disposePointer(void* pointer)
{
    dispose(pointers, pointer, "pointer");
}

} // namespace nStandIn::nHost
