// The binding to the host's run-time. The library does not link against it: several run-times may live in one
// process, so each call goes to the one that is current on the calling thread.
#pragma once

#include <algorithm>
#include <atomic>
#include <string_view>

#include "moduleLinkage.h"
#include "os/os.h"
#include "vnrt/managerFunctions.h"

namespace nQOVNAI100 {

/// The current run-time module, or null. Loads nothing.
nOS::tModule getHostRuntimeModule();

/// A symbol that a run-time may lack, looked up afresh; null when it is missing.
template <class T>
T* findHostSymbol(const char* name)
{
    const nOS::tModule module = getHostRuntimeModule();
    return module ? nOS::findSymbol<T>(module, name) : nullptr;
}

/// Remembers the address of one host function in each of up to eight run-times.
struct tResolverRecord {
    struct tSlot {
        /// Odd while a thread fills the slot.
        std::atomic<uint32_t> sequence{};
        std::atomic<uint32_t> key{};
        std::atomic<nOS::tModule> module{};
        std::atomic<void*> address{};
    };

    const char* name;
    tSlot slots[8]{};
};

/// The function's address in the current run-time. Ends the process when there is none.
void* HostStubResolver(tResolverRecord& record);

/// Names the host's last hand-over of its run-time: even while every thread runs in the one run-time handed over
/// (no thread-local slot), odd otherwise. It grows with each hand-over and never comes back to a value.
extern MODULE_LOCAL std::atomic<uint64_t> soleRuntimeGeneration;

/// The address of one host function in the run-time of a hand-over, so that a call in that run-time need not search
/// the slots again.
struct tRememberedAddress {
    /// While a thread writes the address: a value that no hand-over reaches.
    static constexpr uint64_t kBeingWritten = UINT64_MAX;

    /// 0, the even generation of a hand-over with a sole run-time, or `kBeingWritten`. Whenever it names a
    /// hand-over, the address is the function's in that run-time.
    std::atomic<uint64_t> generation{};
    std::atomic<void*> address{};
};

/// Resolves through the slots, and remembers the address when the hand-over has a sole run-time.
void* resolveAndRemember(tResolverRecord& record, tRememberedAddress& remembered, uint64_t handOver);

/// The function's address in the current run-time, remembered or resolved.
[[gnu::always_inline]] inline void* addressOf(tResolverRecord& record, tRememberedAddress& remembered)
{
    const uint64_t handOver = soleRuntimeGeneration.load(std::memory_order_acquire);
    if (remembered.generation.load(std::memory_order_acquire) == handOver) [[likely]] {
        // An address stored after the generation was read is stored with release order, so that reading it with
        // acquire order shows the changed generation too. On x86 these are plain moves.
        void* const found = remembered.address.load(std::memory_order_acquire);
        if (remembered.generation.load(std::memory_order_relaxed) == handOver) [[likely]]
            return found;
    }
    return resolveAndRemember(record, remembered, handOver);
}

/// The same, out of line: most host functions are called where a few instructions more do not count.
void* findAddress(tResolverRecord& record, tRememberedAddress& remembered);

/// Called like the host function that it stands for. One that transfers call finds its address in line.
template <class tSignature, bool kIsOnATransfer>
class tHostFunction;

template <class tResult, class... tParameters, bool kIsOnATransfer>
class tHostFunction<tResult(tParameters...), kIsOnATransfer> {
public:
    constexpr explicit tHostFunction(const char* name) : _record{name} {}

    using tFunction = tResult (*)(tParameters...);

    tResult operator()(tParameters... arguments) { return resolved()(arguments...); }

    /// The function in the current run-time, for a caller that must call it again in the same one.
    tFunction resolved()
    {
        if constexpr (kIsOnATransfer)
            return reinterpret_cast<tFunction>(addressOf(_record, _remembered));
        else
            return reinterpret_cast<tFunction>(findAddress(_record, _remembered));
    }

private:
    tResolverRecord _record;
    tRememberedAddress _remembered;
};

/// The functions that the reads and writes call: arrays sized, aborts registered, a waveform set's memory.
inline constexpr std::string_view kTransferFunctions[] = {"NumericArrayResize", "RTSetCleanupProc", "DSNewPClr",
                                                          "DSDisposePtr"};

consteval bool isOnATransfer(std::string_view name)
{
    return std::ranges::find(kTransferFunctions, name) != std::end(kTransferFunctions);
}

#define QOVNAI_HOST_FUNCTION_NAME(result, name, parameters) #name,
inline constexpr std::string_view kHostFunctionNames[] = {VNRT_MANAGER_FUNCTIONS(QOVNAI_HOST_FUNCTION_NAME)};
#undef QOVNAI_HOST_FUNCTION_NAME
static_assert(std::ranges::all_of(kTransferFunctions,
                                  [](std::string_view name) {
                                      return std::ranges::find(kHostFunctionNames, name) !=
                                             std::end(kHostFunctionNames);
                                  }),
              "a transfer function that the host does not have");

#define QOVNAI_HOST_FUNCTION(result, name, parameters)                                                                 \
    inline constinit tHostFunction<result parameters, isOnATransfer(#name)> name{#name};
VNRT_MANAGER_FUNCTIONS(QOVNAI_HOST_FUNCTION)
#undef QOVNAI_HOST_FUNCTION

} // namespace nQOVNAI100
