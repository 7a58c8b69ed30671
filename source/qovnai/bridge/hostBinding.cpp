#include "qovnai/bridge/hostBinding.h"

#include <cstdio>
#include <thread>

#include "os/moduleKey.h"
#include "qovnai/bridge.h"

namespace nQOVNAI100 {

namespace {

using tSlot = tResolverRecord::tSlot;

constexpr uint32_t kNoThreadLocalSlot = UINT32_MAX;

constinit std::atomic<nOS::tModule> storedModule = nullptr;
constinit std::atomic<uint32_t> threadLocalSlot = kNoThreadLocalSlot;

/// Stands for the binding while there is none: its module is an image of zeros, whose stamp it does not hold.
alignas(8) constinit std::byte zeroedImage[nOS::kZeroedImageSize]{};
constinit tRuntimeBinding noBinding{zeroedImage, nOS::kZeroedImageStamp + 1};
/// Eight bindings serve the life of the process: each run-time module and stamp handed over as the sole run-time takes
/// one, however many threads bind it at once, and once they are taken, calls are served by the slots alone. A binding
/// is never reused: a thread may still read it.
constinit tRuntimeBinding bindings[8];

enum : uint32_t { kFree, kBeingMade, kMade };

/// Puts each function's `unbound` in its place.
void fillWithUnbound(tRuntimeBinding& binding)
{
#define QOVNAI_UNBOUND(result, name, parameters)                                                                       \
    binding.addresses[static_cast<size_t>(tHostFunctionIndex::name)].store(name.unboundEntry(),                        \
                                                                           std::memory_order_relaxed);
    VNRT_MANAGER_FUNCTIONS(QOVNAI_UNBOUND)
#undef QOVNAI_UNBOUND
}

/// Counts the hand-overs. A binding is filled and published only within the hand-over in which its module was read,
/// and a hand-over and a publication exclude each other, so that a call which begins after a hand-over has returned
/// never meets an address of the run-time handed over before, nor one found before it.
constinit std::atomic<uint64_t> handOvers = 0;
constinit std::atomic_flag publishing;

/// Held by a hand-over, or by a thread that publishes a binding. Both are rare and short.
class tPublicationGuard {
public:
    tPublicationGuard()
    {
        while (publishing.test_and_set(std::memory_order_acquire))
            std::this_thread::yield();
    }
    ~tPublicationGuard() { publishing.clear(std::memory_order_release); }
    tPublicationGuard(const tPublicationGuard&) = delete;
    tPublicationGuard& operator=(const tPublicationGuard&) = delete;
};

/// The run-time that serves every thread, or null while there is none or a thread-local slot names each thread's.
nOS::tModule soleRuntime()
{
    const nOS::tModule module = storedModule.load(std::memory_order_acquire);
    return threadLocalSlot.load(std::memory_order_acquire) == kNoThreadLocalSlot ? module : nullptr;
}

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

/// The binding of the module and stamp, made when there is none; null when all are taken by others, or when another
/// thread is making one. Bindings are taken in order, so the one being made may be this run-time's: rather than take
/// the next, the caller is served without a binding this time, and a later call finds it made.
tRuntimeBinding* findBinding(nOS::tModule module, uint32_t stamp)
{
    for (tRuntimeBinding& binding : bindings) {
        uint32_t state = binding.state.load(std::memory_order_acquire);
        if (state == kFree && binding.state.compare_exchange_strong(state, kBeingMade, std::memory_order_acquire)) {
            binding.module = module;
            binding.stamp = stamp;
            fillWithUnbound(binding);
            binding.state.store(kMade, std::memory_order_release);
            return &binding;
        }
        // A failed exchange has left in `state` what the other thread made of the binding.
        if (state == kBeingMade)
            return nullptr;
        if (binding.module == module && binding.stamp == stamp)
            return &binding;
    }
    return nullptr;
}

} // namespace

constinit std::atomic<tRuntimeBinding*> soleRuntimeBinding = &noBinding;

void* bindAddress(tResolverRecord& record, size_t index) noexcept
{
    // The count is read before the module: what is found in a module read after a later hand-over is then neither
    // filled in nor published.
    const uint64_t seen = handOvers.load();
    const nOS::tModule module = soleRuntime();
    if (!module)
        return HostStubResolver(record);
    // Read once: the binding must not take the stamp of a module loaded under the handle after the address was found.
    const uint32_t stamp = nOS::getModuleStamp(module);
    // Through the slots: a function's first call in a run-time after each hand-over takes or finds its slot, as it
    // would without a binding.
    void* const address = addressInModule(record, module, nOS::toModuleKey(stamp));
    if (tRuntimeBinding* binding = findBinding(module, stamp)) {
        const tPublicationGuard guard;
        if (handOvers.load() == seen) {
            binding->addresses[index].store(address, std::memory_order_release);
            soleRuntimeBinding.store(binding, std::memory_order_release);
        }
    }
    return address;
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

namespace {

/// Makes the change of the stored module or slot, clears the binding, and puts `unbound` back in every binding. A
/// thread that reads a binding then finds `unbound`, an address found since, or, in a call that read the binding
/// before, the address from before.
void handOver(auto change)
{
    const tPublicationGuard guard;
    change();
    handOvers.fetch_add(1);
    soleRuntimeBinding.store(&noBinding);
    for (tRuntimeBinding& binding : bindings) {
        if (binding.state.load(std::memory_order_acquire) == kMade)
            fillWithUnbound(binding);
    }
}

} // namespace

void* HostStubResolver(tResolverRecord& record)
{
    // A process with a single run-time is served without a further call.
    if (const nOS::tModule module = soleRuntime()) [[likely]] {
        if (void* address = addressIn(record.slots[0], module, nOS::getModuleKey(module))) [[likely]]
            return address;
    }
    return resolveInCurrentModule(record);
}

} // namespace nQOVNAI100

void SetVNRTModule(void* module) noexcept
{
    nQOVNAI100::handOver([&] { nQOVNAI100::storedModule.store(module); });
    SetVNRTModuleHook();
}

void SetVNRTTLSIndex(uint32_t slot) noexcept
{
    nQOVNAI100::handOver([&] { nQOVNAI100::threadLocalSlot.store(slot); });
    SetVNRTTLSIndexHook();
}

void SetVNRTModuleHook() noexcept {}

void SetVNRTTLSIndexHook() noexcept {}
