// The binding to the host's run-time. The library does not link against it: several run-times may live in one
// process, so each call goes to the one that is current on the calling thread.
#pragma once

#include <atomic>

#include "moduleLinkage.h"
#include "os/moduleKey.h"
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

/// Each host function's place in a binding.
enum class tHostFunctionIndex : uint8_t {
#define QOVNAI_HOST_FUNCTION_INDEX(result, name, parameters) name,
    VNRT_MANAGER_FUNCTIONS(QOVNAI_HOST_FUNCTION_INDEX)
#undef QOVNAI_HOST_FUNCTION_INDEX
        count
};

inline constexpr const char* kHostFunctionNames[] = {
#define QOVNAI_HOST_FUNCTION_NAME(result, name, parameters) #name,
    VNRT_MANAGER_FUNCTIONS(QOVNAI_HOST_FUNCTION_NAME)
#undef QOVNAI_HOST_FUNCTION_NAME
};

/// The addresses of the host functions in one run-time module of one stamp. Each is found through the slots when it is
/// first called there after a hand-over; until then the binding holds the function's `unbound`, which does that.
/// Module and stamp are set before the binding is used and never change, so a thread reads a binding without any
/// sequence.
struct tRuntimeBinding {
    nOS::tModule module = nullptr;
    uint32_t stamp = 0;
    /// Free, being made, or made (module, stamp and `unbound` set).
    std::atomic<uint32_t> state{};
    std::atomic<void*> addresses[static_cast<size_t>(tHostFunctionIndex::count)]{};
};

/// The binding of the run-time that the host has handed over for every thread; while there is none, or its binding
/// is not made yet, one whose stamp is never its module's.
extern MODULE_LOCAL std::atomic<tRuntimeBinding*> soleRuntimeBinding;

/// The function's address through the slots; fills the sole run-time's binding on the way. Ends the process when
/// there is none.
[[gnu::cold]] void* bindAddress(tResolverRecord& record, size_t index) noexcept;

/// The function's address in the current run-time, or its `unbound`. The bound address is used while its run-time's
/// stamp is the one of the module under the handle, which is read at every call: another version of the run-time
/// may have been loaded under the same handle.
template <size_t kIndex>
void* findAddress(tResolverRecord& record) noexcept
{
    const tRuntimeBinding* const binding = soleRuntimeBinding.load(std::memory_order_acquire);
    if (nOS::getModuleStamp(binding->module) == binding->stamp) [[likely]]
        return binding->addresses[kIndex].load(std::memory_order_acquire);
    return bindAddress(record, kIndex);
}

/// Called like the host function that it stands for. The host's functions are C: nothing is thrown through them.
template <class tSignature, size_t kIndex>
class tHostFunction;

template <class tResult, class... tParameters, size_t kIndex>
class tHostFunction<tResult(tParameters...), kIndex> {
public:
    using tEntry = tResult (*)(tParameters...);

    tResult operator()(tParameters... arguments) const noexcept
    {
        return call(findAddress<kIndex>(_record), arguments...);
    }

    /// The function in the current run-time, for a caller that calls it again before it returns to the host: the
    /// run-time that called the library stays under that call, and each of the calls reaches the same one. Never
    /// `unbound`, which would look the function up again at each call.
    tEntry entry() const noexcept
    {
        void* address = findAddress<kIndex>(_record);
        if (address == unboundEntry()) [[unlikely]]
            address = bindAddress(_record, kIndex);
        return reinterpret_cast<tEntry>(address);
    }

    /// Stands in a binding for the function's address until that is found: finds it, and calls it. Of the same type
    /// as the function.
    static tResult unbound(tParameters... arguments) { return call(bindAddress(_record, kIndex), arguments...); }
    /// `unbound` as a binding holds it.
    static void* unboundEntry() { return reinterpret_cast<void*>(&unbound); }

private:
    static tResult call(void* address, tParameters... arguments)
    {
        return reinterpret_cast<tEntry>(address)(arguments...);
    }

    static inline constinit tResolverRecord _record{kHostFunctionNames[kIndex]};
};

#define QOVNAI_HOST_FUNCTION(result, name, parameters)                                                                 \
    inline constexpr tHostFunction<result parameters, static_cast<size_t>(tHostFunctionIndex::name)> name{};
VNRT_MANAGER_FUNCTIONS(QOVNAI_HOST_FUNCTION)
#undef QOVNAI_HOST_FUNCTION

} // namespace nQOVNAI100
