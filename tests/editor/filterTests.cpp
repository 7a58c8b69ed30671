/*
 * Tests the export that filters property IDs and puts them in the order of the host's class list,
 * along with the calls for filter preferences. A class list is fetched from the host once,
 * remembered by class name and used to sort each filtered result. The tests check that order, the
 * cases in which the caller's array must not change, what happens when memory runs short, and use
 * from several threads. Preferences are passed straight to the library and back.
 */
#include <thread>

#include "qovnai/filters.h"
#include "standin/vnrt/editor.h"
#include "support/tHostTest.h"

namespace nTest {

namespace {

constexpr int32_t kOutOfMemory = -50352;

/// The library never forgets a class, so each test has its own.
class Filters : public tHostTest {
protected:
    Filters()
    {
        expectCachedMemory();
        // The scripted result has a duplicate 10 and an ID, 99, that no class here contains, and
        // its order differs from the class lists used below.
        script("getFilteredIDs", {.results = {1, listOf({30, 10, 99, 20, 10})}});
    }

    static int32_t filter(const std::string& className, tHostArray<int32_t>& ids)
    {
        uint32_t flag = 0;
        return KyrexGetFilteredIDs(tHostText(className), &flag, ids);
    }
};

TEST_F(Filters, GiveTheHostsOrderAndAskForItOnce)
{
    // Sorting 30, 10, 99, 20, 10 by this list gives 20, 10, 10, 30: both 10s stay, 99 is dropped,
    // 40 was not in the result, and the second 20 of the class adds nothing.
    nHost::addPropertyClass("Timing", {20, 10, 40, 30, 20});
    tHostArray<int32_t> created(kNullHandle), resized{1};
    uint32_t flag = 6;
    EXPECT_EQ(KyrexGetFilteredIDs120(tHostText("Timing"), &flag, created, 5), 0);
    EXPECT_EQ(flag, 1u);
    EXPECT_THAT(created.values(), ElementsAre(20, 10, 10, 30));

    EXPECT_EQ(filter("TIMING", resized), 0);
    EXPECT_EQ(resized.values(), created.values());
    EXPECT_THAT(operations(), ElementsAre("getFilteredIDs(5, Timing, 6)", "getFilteredIDs(0, TIMING, 0)"));
    // The second call spelled the class in capitals and still found the remembered list, so the
    // host was asked once.
    EXPECT_THAT(callsOf("OMGetClassPropListIds"), ElementsAre("OMGetClassPropListIds(QODAQ, Timing)"));
}

TEST_F(Filters, LeaveTheArrayAloneUnlessTheyHaveAResult)
{
    tHostArray<int32_t> ids{1};
    // The host does not know the class yet. This failure must not be remembered, or the calls
    // after the class is added could not succeed.
    EXPECT_EQ(filter("Late", ids), kOutOfMemory);

    nHost::addPropertyClass("Late", {10, 20});
    script("DSSetHandleSize", {.code = kHostMemoryFull});
    EXPECT_EQ(filter("Late", ids), kOutOfMemory);

    clearScripts();
    // A flag of 0 means there is no filtered result, so the array stays unchanged even though an
    // ID came with it.
    script("getFilteredIDs", {.results = {0, listOf({10})}});
    EXPECT_EQ(filter("Late", ids), 0);
    EXPECT_THAT(ids.values(), ElementsAre(1));

    // A warning is returned to the caller but, unlike an error, does not hold back the result.
    script("getFilteredIDs", {.code = kSomeWarning, .results = {1, listOf({20})}});
    EXPECT_EQ(filter("Late", ids), kSomeWarning);
    EXPECT_THAT(ids.values(), ElementsAre(20));
}

TEST_F(Filters, RememberNothingIncompleteWhenMemoryIsShort)
{
    // Each round fails one allocation later than the round before, with a class that has not been
    // fetched yet. The loop ends when a call finishes without reaching the failing allocation.
    for (int n = 1;; ++n) {
        const std::string className = "a class that is short of memory " + std::to_string(n);
        nHost::addPropertyClass(className, {30, 20, 10});
        tHostArray<int32_t> ids;
        platformAllocations.failNth(n);
        const int32_t code = filter(className, ids);
        const bool hasFailed = platformAllocations.hasFailed();
        platformAllocations.failNth(0);
        if (!hasFailed)
            break;
        EXPECT_EQ(code, kOutOfMemory) << n;
        // With memory back, the same class must give the complete order. A partial list kept from
        // the failed call would lose or misplace IDs.
        EXPECT_EQ(filter(className, ids), 0);
        EXPECT_THAT(ids.values(), ElementsAre(30, 20, 10, 10)) << n;
    }
}

TEST_F(Filters, ServeSeveralThreadsAtOnce)
{
    constexpr int kClassCount = 50;
    for (int i = 0; i < kClassCount; ++i)
        nHost::addPropertyClass("shared" + std::to_string(i), {30, 20});
    std::vector<std::thread> threads;
    // All threads ask for the same classes in the same order, so first fetches and look ups of one
    // class can overlap.
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < kClassCount; ++i) {
                tHostArray<int32_t> ids;
                EXPECT_EQ(filter("shared" + std::to_string(i), ids), 0);
                EXPECT_THAT(ids.values(), ElementsAre(30, 20));
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
}

TEST_F(Filters, PassPreferencesThroughUnlessThereAreNone)
{
    script("getFilterPref", {.results = {3, listOf({"Dev1"})}});
    uint32_t value = 0;
    tHostTextArray devices{" Dev2 "};
    EXPECT_EQ(KyrexSetFilterPref(2, devices), 0);
    EXPECT_EQ(KyrexGetFilterPref(&value, devices), 0);
    EXPECT_THAT(devices.texts(), ElementsAre("Dev1"));

    // If the preferences cannot be obtained, the value keeps the 3 from the call before and no
    // further operation is recorded.
    script("getFilterPreferences", {.code = kSomeError});
    EXPECT_EQ(KyrexFilterTEST(&value), kSomeError);
    EXPECT_EQ(value, 3u);
    EXPECT_THAT(operations(), ElementsAre("setFilterPref(0, 2, [ Dev2 ])", "getFilterPref(0)"));
}

} // namespace

} // namespace nTest
