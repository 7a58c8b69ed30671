// The binding to the host's run-time. The library does not link against it: several run-times may live in one
// process, so each call goes to the one that is current on the calling thread.
#pragma once

#include <atomic>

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

/// The address of one host function in the run-time of a hand-over, and that run-time's key, so that a call in the
/// same run-time need not search the slots again.
struct tRememberedAddress {
    /// While a thread writes the address: a value that no hand-over reaches.
    static constexpr uint64_t kBeingWritten = UINT64_MAX;

    /// 0, the even generation of a hand-over with a sole run-time, or `kBeingWritten`. Whenever it names a
    /// hand-over, the address is the function's in the run-time of that key.
    std::atomic<uint64_t> generation{};
    std::atomic<uint32_t> key{};
    std::atomic<void*> address{};
};

/// The function's address in the current run-time: the remembered one while the host's sole run-time is the one of
/// its hand-over and key, otherwise the slots'. Ends the process when there is none.
void* findAddress(tResolverRecord& record, tRememberedAddress& remembered);

/// Called like the host function that it stands for.
template <class tSignature>
class tHostFunction;

template <class tResult, class... tParameters>
class tHostFunction<tResult(tParameters...)> {
public:
    constexpr explicit tHostFunction(const char* name) : _record{name} {}

    tResult operator()(tParameters... arguments)
    {
        return reinterpret_cast<tResult (*)(tParameters...)>(findAddress(_record, _remembered))(arguments...);
    }

private:
    tResolverRecord _record;
    tRememberedAddress _remembered;
};

#define QOVNAI_HOST_FUNCTION(result, name, parameters) inline constinit tHostFunction<result parameters> name{#name};
VNRT_MANAGER_FUNCTIONS(QOVNAI_HOST_FUNCTION)
#undef QOVNAI_HOST_FUNCTION

} // namespace nQOVNAI100
