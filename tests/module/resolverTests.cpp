// The resolver from within, where a test can have a new record and look at its slots.
#include <list>
#include <thread>

#include "module/tThreadLocalSlot.h"
#include "qovnai/bridge.h"
#include "qovnai/bridge/hostBinding.h"
#include "qovnai/tasks/tVNAbortRegistrar.h"
#include "support/tHostTest.h"

namespace nTest {

namespace {

using namespace nQOVNAI100;

constexpr char kFunction[] = "StrLen";

using Resolver = tHostTest;

TEST_F(Resolver, RacingThreadsEachGetTheAddressInTheirOwnRuntime)
{
    constexpr int kThreads = 8;
    constexpr int kRounds = 100;
    const std::vector<void*> modules{nHost::loadModule("vnrt1"), nHost::loadModule("vnrt2"),
                                     nHost::loadModule("vnrt3")};
    std::list<tResolverRecord> records(kRounds);
    for (tResolverRecord& record : records)
        record.name = kFunction;

    const tThreadLocalSlot slot;
    SetVNRTTLSIndex(slot.index());
    std::atomic<int> arrivals = 0; // Not `std::barrier`, which hangs with MinGW under Wine.
    std::atomic<int> wrongAddresses = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, module = modules[i % modules.size()]] {
            slot.set(module);
            const void* expected = nOS::findSymbol(module, kFunction);
            for (tResolverRecord& record : records) {
                const int everyone = (arrivals++ / kThreads + 1) * kThreads;
                while (arrivals < everyone)
                    std::this_thread::yield();
                for (int call = 0; call < 4; ++call)
                    wrongAddresses += HostStubResolver(record) != expected;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    SetVNRTTLSIndex(kNoSlot);

    EXPECT_EQ(wrongAddresses, 0);
    for (const tResolverRecord& record : records)
        EXPECT_EQ(record.slots[modules.size()].module, nullptr) << "a run-time took two slots";
}

TEST_F(Resolver, AnUnfinishedSlotIsNeitherUsedNorWaitedFor)
{
    tResolverRecord record{kFunction};
    void* const address = HostStubResolver(record);

    int other = 0;
    ++record.slots[0].sequence;
    record.slots[0].address = &other;
    EXPECT_EQ(HostStubResolver(record), address);

    ++record.slots[0].sequence;
    EXPECT_EQ(HostStubResolver(record), &other) << "a finished slot saves the look-up";
}

TEST_F(Resolver, ASlotIsAimedAnewWhenOnlyItsHandleOrItsKeyStillMatches)
{
    int stale = 0;
    for (const bool handleWasReused : {true, false}) {
        tResolverRecord record{kFunction};
        void* const address = HostStubResolver(record);
        record.slots[0].address = &stale;
        if (handleWasReused)
            ++record.slots[0].key;
        else
            record.slots[0].module = &stale;

        EXPECT_EQ(HostStubResolver(record), address);
        EXPECT_EQ(record.slots[0].address, address);
        EXPECT_EQ(record.slots[1].module, nullptr);
    }
}

constexpr size_t kIndex = static_cast<size_t>(tHostFunctionIndex::StrLen);

/// What a call of the function reaches: its `unbound` finds the address through the slots.
template <size_t kFunctionIndex = kIndex>
void* reachedAddress(tResolverRecord& record, void* unbound = StrLen.unboundEntry())
{
    void* const address = findAddress<kFunctionIndex>(record);
    return address == unbound ? bindAddress(record, kFunctionIndex) : address;
}

TEST_F(Resolver, AnAddressIsBoundForTheSoleRuntimeOfAHandOver)
{
    void* const own = nHost::runtimeModule();
    void* const other = nHost::loadModule("vnrt2");
    tResolverRecord record{kFunction};
    EXPECT_EQ(findAddress<kIndex>(record), nOS::findSymbol(own, kFunction));
    ASSERT_EQ(soleRuntimeBinding.load()->module, own);
    std::atomic<void*>& bound = soleRuntimeBinding.load()->addresses[kIndex];
    EXPECT_EQ(bound, nOS::findSymbol(own, kFunction));
    int marker = 0;
    bound = &marker;
    EXPECT_EQ(findAddress<kIndex>(record), &marker) << "a bound address saves the look-up";
    bound = nOS::findSymbol(own, kFunction);

    SetVNRTModule(other);
    EXPECT_EQ(findAddress<kIndex>(record), nOS::findSymbol(other, kFunction));

    const tThreadLocalSlot slot;
    slot.set(own);
    SetVNRTTLSIndex(slot.index());
    EXPECT_EQ(findAddress<kIndex>(record), nOS::findSymbol(own, kFunction)) << "each thread names its run-time";
    SetVNRTTLSIndex(kNoSlot);
    SetVNRTModule(own);
    EXPECT_EQ(findAddress<kIndex>(record), nOS::findSymbol(own, kFunction));
}

TEST_F(Resolver, AFunctionIsBoundWhereItIsFoundThroughItsSlots)
{
    void* const runtime = nHost::loadModule("vnrt4");
    SetVNRTModule(runtime);
    tResolverRecord record{kFunction};
    void* const address = findAddress<kIndex>(record);
    EXPECT_EQ(address, nOS::findSymbol(runtime, kFunction));
    EXPECT_EQ(record.slots[0].module, runtime) << "a run-time's first call of a function takes a slot";
    const tRuntimeBinding& binding = *soleRuntimeBinding.load();
    ASSERT_EQ(binding.module, runtime);
    EXPECT_EQ(binding.addresses[kIndex], address);

    // A function that has not been called in the run-time is found, and bound, when it is.
    constexpr size_t kOther = static_cast<size_t>(tHostFunctionIndex::PStrCmp);
    EXPECT_EQ(binding.addresses[kOther], PStrCmp.unboundEntry());
    const uint8_t text[] = {1, 'a'};
    EXPECT_EQ(PStrCmp(text, text), 0);
    EXPECT_EQ(nHost::lastRuntimeCalled(), runtime);
    EXPECT_EQ(binding.addresses[kOther], nOS::findSymbol(runtime, "PStrCmp"));

    // After another hand-over, even of the same run-time, a function's first call goes through its slots again, also
    // once another function has bound the run-time anew.
    SetVNRTModule(runtime);
    EXPECT_EQ(binding.addresses[kIndex], StrLen.unboundEntry());
    EXPECT_EQ(binding.addresses[kOther], PStrCmp.unboundEntry());
    tResolverRecord other{"PStrCmp"};
    EXPECT_EQ(reachedAddress<kOther>(other, PStrCmp.unboundEntry()), nOS::findSymbol(runtime, "PStrCmp"));
    ASSERT_EQ(soleRuntimeBinding.load(), &binding);
    int marker = 0;
    record.slots[0].address = &marker;
    EXPECT_EQ(reachedAddress(record), &marker);
    record.slots[0].address = address;
    SetVNRTModule(nHost::runtimeModule());
}

TEST_F(Resolver, AnEntryIsTheFunctionItselfAlsoBeforeItIsBound)
{
    void* const runtime = nHost::loadModule("vnrt4");
    SetVNRTModule(runtime);
    const uint8_t text[] = {1, 'a'};
    EXPECT_EQ(PStrCmp(text, text), 0); // binds the run-time, with the other functions still to be found
    ASSERT_EQ(soleRuntimeBinding.load()->addresses[kIndex], StrLen.unboundEntry());
    EXPECT_EQ(reinterpret_cast<void*>(StrLen.entry()), nOS::findSymbol(runtime, kFunction));
    SetVNRTModule(nHost::runtimeModule());
}

TEST_F(Resolver, AnAbortRegistrationIsClearedInTheRuntimeThatTookIt)
{
    void* const own = nHost::runtimeModule();
    void* const other = nHost::loadModule("vnrt2");
    tStatus2 status;
    {
        const tVNAbortRegistrar abort(reinterpret_cast<tTask*>(&status), 2, status);
        ASSERT_EQ(nHost::lastRuntimeCalled(), own);
        SetVNRTModule(other); // while the registered call blocks
    }
    EXPECT_EQ(nHost::lastRuntimeCalled(), own);
    EXPECT_EQ(nHost::cleanupCount(), 0u);
    EXPECT_EQ(status.getCode(), 0);
    SetVNRTModule(own);
}

TEST_F(Resolver, ABindingIsNotUsedForAnotherVersionUnderTheSameHandle)
{
    tResolverRecord record{kFunction};
    void* const address = findAddress<kIndex>(record);
    tRuntimeBinding& binding = *soleRuntimeBinding.load();
    ASSERT_EQ(binding.module, nHost::runtimeModule());
    int stale = 0;
    binding.addresses[kIndex] = &stale;
    ++binding.stamp;
    EXPECT_EQ(findAddress<kIndex>(record), address);
    EXPECT_NE(soleRuntimeBinding.load(), &binding);
    EXPECT_EQ(findAddress<kIndex>(record), address);

    --binding.stamp;
    binding.addresses[kIndex] = address;
}

TEST_F(Resolver, EachRuntimeTakesOneBindingHoweverManyThreadsBindItAtOnce)
{
    // A host that starts its workers together after each hand-over. The process has room for eight bindings: the own
    // run-time's and seven more, which are all taken only if no run-time takes two. The threads meet where a binding
    // is made in most runs, not in all: two runs make a miss rare.
    const auto handOversInTurn = [] {
        constexpr int kThreads = 12;
        const char text[] = "a";
        EXPECT_EQ(StrLen(text), 1);
        const tThreadLocalSlot slot;
        for (int version = 1; version <= 7; ++version) {
            void* const runtime = nHost::loadModule("vnrt" + std::to_string(version));
            // The function's slot is found before, so that the threads meet where the binding is made.
            slot.set(runtime);
            SetVNRTTLSIndex(slot.index());
            EXPECT_EQ(StrLen(text), 1);
            SetVNRTTLSIndex(kNoSlot);
            SetVNRTModule(runtime);
            std::atomic<int> arrivals = 0;
            std::vector<std::thread> threads;
            for (int i = 0; i < kThreads; ++i) {
                threads.emplace_back([&] {
                    ++arrivals;
                    while (arrivals < kThreads) {
                        // Not yielding, so that they start as one.
                    }
                    StrLen(text);
                });
            }
            for (std::thread& thread : threads)
                thread.join();
            EXPECT_EQ(soleRuntimeBinding.load()->module, runtime) << "vnrt" << version << " is not bound";
        }
        SetVNRTModule(nHost::runtimeModule());
    };
    for (int run = 0; run < 2; ++run)
        expectInFreshProcess(handOversInTurn);
}

TEST_F(Resolver, NoCallAfterAHandOverMeetsTheRuntimeBeforeIt)
{
    void* const own = nHost::runtimeModule();
    void* const other = nHost::loadModule("vnrt2");
    std::atomic<bool> isDone = false;
    std::atomic<int> wrongAddresses = 0;
    std::vector<std::thread> callers;
    for (int i = 0; i < 4; ++i) {
        callers.emplace_back([&] {
            tResolverRecord record{kFunction};
            while (!isDone) {
                void* const address = reachedAddress(record);
                wrongAddresses +=
                    address != nOS::findSymbol(own, kFunction) && address != nOS::findSymbol(other, kFunction);
            }
        });
    }
    // This thread has no value in the slot, so it is always served by the run-time handed over last. A binding that
    // a racing thread published too late shows only while this thread calls, so it calls often: the test samples
    // the race, and may miss it.
    const tThreadLocalSlot slot;
    tResolverRecord record{kFunction};
    int staleAddresses = 0;
    for (int round = 0; round < 2000; ++round) {
        void* const runtime = round % 2 == 0 ? other : own;
        SetVNRTModule(runtime);
        SetVNRTTLSIndex(round % 3 == 0 ? slot.index() : kNoSlot);
        for (int call = 0; call < 50; ++call)
            staleAddresses += reachedAddress(record) != nOS::findSymbol(runtime, kFunction);
    }
    SetVNRTTLSIndex(kNoSlot);
    SetVNRTModule(other);
    isDone = true;
    for (std::thread& caller : callers)
        caller.join();

    EXPECT_EQ(wrongAddresses, 0);
    EXPECT_EQ(staleAddresses, 0);
    EXPECT_EQ(reachedAddress(record), nOS::findSymbol(other, kFunction)) << "the last hand-over holds";
    EXPECT_EQ(soleRuntimeBinding.load()->module, other);
    SetVNRTModule(own);
}

} // namespace

} // namespace nTest
