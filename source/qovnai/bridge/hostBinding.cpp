#include "qovnai/bridge/hostBinding.h"

#include <cstdio>

#include "os/moduleKey.h"
#include "qovnai/bridge.h"

namespace nQOVNAI100 {

namespace {

using tSlot = tResolverRecord::tSlot;

constexpr uint32_t kNoThreadLocalSlot = UINT32_MAX;

constinit std::atomic<nOS::tModule> storedModule = nullptr;
constinit std::atomic<uint32_t> threadLocalSlot = kNoThreadLocalSlot;
/// Names the host's last hand-over of its run-time: even while every thread runs in the one run-time handed over
/// (no thread-local slot), odd otherwise. It grows with each hand-over and never comes back to a value; it is odd
/// before the first.
constinit std::atomic<uint64_t> soleRuntimeGeneration = 1;

/// A slot's fields at one moment.
struct tSlotView {
    uint32_t sequence;
    uint32_t key;
    nOS::tModule module;
    void* address;
    /// False when a thread was filling the slot; the fields may then belong to different modules.
    bool isFinished;
};

// A reader that sees any field of a new filling sees the sequence change too, because the fields are stored with
// release and loaded with acquire order. On x86 these are plain moves.
inline tSlotView read(const tSlot& slot)
{
    tSlotView view{slot.sequence.load(std::memory_order_acquire), slot.key.load(std::memory_order_acquire),
                   slot.module.load(std::memory_order_acquire), slot.address.load(std::memory_order_acquire), false};
    view.isFinished = view.sequence % 2 == 0 && view.sequence == slot.sequence.load(std::memory_order_relaxed);
    return view;
}

/// Does nothing when another thread has changed the slot since `sequence` was read.
void fill(tSlot& slot, uint32_t sequence, nOS::tModule module, uint32_t key, void* address)
{
    if (!slot.sequence.compare_exchange_strong(sequence, sequence + 1, std::memory_order_acquire))
        return;
    slot.key.store(key, std::memory_order_release);
    slot.module.store(module, std::memory_order_release);
    slot.address.store(address, std::memory_order_release);
    slot.sequence.store(sequence + 2, std::memory_order_release);
}

/// Puts the address into the first slot that may be taken; false when there is none. A thread that meets another one
/// at work does not wait: it has the address for this call, and its next call tries again.
template <class tCondition>
bool remember(tResolverRecord& record, nOS::tModule module, uint32_t key, void* address, tCondition mayBeTaken)
{
    for (tSlot& slot : record.slots) {
        const tSlotView view = read(slot);
        if (!view.isFinished)
            return true;
        if (!view.module || view.module == module || view.key == key || mayBeTaken(view.module)) {
            fill(slot, view.sequence, module, key, address);
            return true;
        }
    }
    return false;
}

[[noreturn]] void exitForFunction(const char* before, const char* name, const char* after)
{
    char text[256];
    std::snprintf(text, sizeof(text), "%s\"%s\"%s", before, name, after);
    nOS::exitWithFatalError(text);
}

[[gnu::cold, gnu::noinline]] void* resolveByName(tResolverRecord& record, nOS::tModule module, uint32_t key)
{
    void* address = nOS::findSymbol(module, record.name);

    // Asking the system about every module is the last resort.
    if (!remember(record, module, key, address, [](nOS::tModule) { return false; }) &&
        !remember(record, module, key, address, [](nOS::tModule holder) { return !nOS::isModuleLoaded(holder); }))
        exitForFunction("varnelov.lib was unable to locate a suitable location to resolve ", record.name,
                        ". This may happen when too many instances of Varnelo have been loaded into the same process.");
    if (!address)
        exitForFunction("varnelov.lib could not locate ", record.name, ".");
    return address;
}

[[gnu::noinline]] nOS::tModule searchLoadedModules()
{
    const nOS::tModule program = nOS::getMainModule();
    if (nOS::findSymbol(program, "gVNRTVersion") || nOS::findSymbol(program, "AZNewHandle"))
        return program;
    if (const nOS::tModule runtime = nOS::findLoadedModule("vnrt"))
        return runtime;
    return nOS::findLoadedModule("vnffrt");
}

/// Null unless the slot holds the function's address in that module.
inline void* addressIn(const tSlot& slot, nOS::tModule module, uint32_t key)
{
    const tSlotView view = read(slot);
    return view.module == module && view.key == key && view.isFinished ? view.address : nullptr;
}

void* addressInModule(tResolverRecord& record, nOS::tModule module, uint32_t key)
{
    for (const tSlot& slot : record.slots) {
        if (void* address = addressIn(slot, module, key))
            return address;
    }
    return resolveByName(record, module, key);
}

[[gnu::noinline]] void* resolveInCurrentModule(tResolverRecord& record)
{
    const nOS::tModule module = getHostRuntimeModule();
    if (!module) [[unlikely]]
        nOS::exitWithFatalError("varnelov.lib was not called from a Varnelo process.");
    return addressInModule(record, module, nOS::getModuleKey(module));
}

/// Gives the hand-over a new generation, after the stored module or slot has changed.
void renewGeneration()
{
    uint64_t generation = soleRuntimeGeneration.load();
    for (;;) {
        const bool isSole = storedModule.load() && threadLocalSlot.load() == kNoThreadLocalSlot;
        const uint64_t next = (generation | 1) + (isSole ? 1 : 2);
        if (soleRuntimeGeneration.compare_exchange_weak(generation, next))
            return;
    }
}

/// Resolves through the slots, and remembers the address when the hand-over has a sole run-time.
[[gnu::noinline]] void* resolveAndRemember(tResolverRecord& record, tRememberedAddress& remembered, uint64_t handOver)
{
    // The generation was read before the module: an address found now belongs to that hand-over or a later one,
    // and a later one has a generation of its own.
    const nOS::tModule module = storedModule.load(std::memory_order_acquire);
    if (handOver % 2 != 0 || !module)
        return HostStubResolver(record);
    const uint32_t key = nOS::getModuleKey(module);
    void* const address = addressInModule(record, module, key);
    uint64_t seen = remembered.generation.load(std::memory_order_relaxed);
    if (seen != tRememberedAddress::kBeingWritten &&
        remembered.generation.compare_exchange_strong(seen, tRememberedAddress::kBeingWritten,
                                                      std::memory_order_acq_rel)) {
        remembered.key.store(key, std::memory_order_release);
        remembered.address.store(address, std::memory_order_release);
        remembered.generation.store(handOver, std::memory_order_release);
    }
    return address;
}

} // namespace

void* findAddress(tResolverRecord& record, tRememberedAddress& remembered)
{
    const uint64_t handOver = soleRuntimeGeneration.load(std::memory_order_acquire);
    if (remembered.generation.load(std::memory_order_acquire) == handOver) [[likely]] {
        // What was stored after the generation was read is stored with release order, so that reading it with
        // acquire order shows the changed generation too. On x86 these are plain moves.
        const uint32_t key = remembered.key.load(std::memory_order_acquire);
        void* const found = remembered.address.load(std::memory_order_acquire);
        const nOS::tModule module = storedModule.load(std::memory_order_acquire);
        // The module's key is read at every call, as the slots do: another version of the run-time may have been
        // loaded under the same handle.
        if (remembered.generation.load(std::memory_order_relaxed) == handOver && module &&
            nOS::getModuleKey(module) == key) [[likely]]
            return found;
    }
    return resolveAndRemember(record, remembered, handOver);
}

nOS::tModule getHostRuntimeModule()
{
    if (const uint32_t slot = threadLocalSlot.load(std::memory_order_acquire); slot != kNoThreadLocalSlot) {
        if (const nOS::tModule module = nOS::getThreadLocalValue(slot))
            return module;
    }
    if (const nOS::tModule module = storedModule.load(std::memory_order_acquire)) [[likely]]
        return module;
    return searchLoadedModules();
}

void* HostStubResolver(tResolverRecord& record)
{
    // A process with a single run-time is served without a further call.
    const nOS::tModule module = storedModule.load(std::memory_order_acquire);
    if (module && threadLocalSlot.load(std::memory_order_acquire) == kNoThreadLocalSlot) [[likely]] {
        if (void* address = addressIn(record.slots[0], module, nOS::getModuleKey(module))) [[likely]]
            return address;
    }
    return resolveInCurrentModule(record);
}

} // namespace nQOVNAI100

void SetVNRTModule(void* module) noexcept
{
    nQOVNAI100::storedModule.store(module, std::memory_order_release);
    nQOVNAI100::renewGeneration();
    SetVNRTModuleHook();
}

void SetVNRTTLSIndex(uint32_t slot) noexcept
{
    nQOVNAI100::threadLocalSlot.store(slot, std::memory_order_release);
    nQOVNAI100::renewGeneration();
    SetVNRTTLSIndexHook();
}

void SetVNRTModuleHook() noexcept {}

void SetVNRTTLSIndexHook() noexcept {}
