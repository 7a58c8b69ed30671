#include "qovnai/switches.h"
#include "support/tHostTest.h"

namespace nTest {
namespace {

class tSwitchTest : public tHostTest {
protected:
    tSwitchTest() { nLogger::switchOn(); }

    // The log turns these two positions into names and leaves the name empty for another value.
    static constexpr int32_t kOpen = 10437;
    static constexpr int32_t kClosed = 10438;
    tHostText relays{" k0, k1\n"};
    tHostText errorInfo;
};

TEST_F(tSwitchTest, findsAPathAndLogsTheTextThatItWasGiven)
{
    script("MAPISwitchFindPath", {.results = {"ch0->com0", 10431}});
    // The path is logged as it was on entry, hence desiredPath with "old". The path that was found
    // does not appear among the logged results.
    tHostText path("old");
    int32_t pathStatus = 0;
    EXPECT_EQ(DAQSwitchFindPath(tHostText(" ch0"), tHostText("com0\t"), path, &pathStatus, errorInfo), 0);
    EXPECT_EQ(path.text(), "ch0->com0");
    EXPECT_EQ(pathStatus, 10431);
    EXPECT_THAT(operations(), ElementsAre("MAPISwitchFindPath(ch0, com0)"));
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("switchChannel1:79= ch0", "switchChannel2:79=com0\t", "desiredPath:79=old"));
    EXPECT_THAT(nLogger::lastRecord().results, ElementsAre("*pathStatus:3=10431", "extendedErrorInfoForQuillon:79="));
}

TEST_F(tSwitchTest, onlyThePathSearchConvertsBeforeItChecksItsPointer)
{
    const tHostText name("a name that needs memory");
    tHostText path;
    // With enough memory the missing status pointer is what gets reported.
    EXPECT_EQ(DAQSwitchFindPath(name, name, path, nullptr, errorInfo), -200604);

    // Now the first allocation fails too, and the memory error wins, which shows that the names
    // are converted before the pointer is checked.
    platformAllocations.failNth(1);
    EXPECT_EQ(DAQSwitchFindPath(name, name, path, nullptr, errorInfo), -50352);
    // The failure is armed again before each call. These two exports still report the pointer, so
    // they check it before they need memory.
    platformAllocations.failNth(1);
    EXPECT_EQ(DAQSwitchGetSingleRelayCount(name, nullptr, errorInfo), -200604);
    platformAllocations.failNth(1);
    EXPECT_EQ(DAQSwitchGetSingleRelayPosition(name, nullptr, errorInfo), -200604);
    EXPECT_THAT(operations(), IsEmpty());
}

TEST_F(tSwitchTest, queriesOneRelay)
{
    script("MAPISwitchGetSingleRelayPosition", {.results = {kClosed}});
    int32_t position = 0;
    EXPECT_EQ(DAQSwitchGetSingleRelayPosition(tHostText("k0"), &position, errorInfo), 0);
    EXPECT_EQ(position, kClosed);
    EXPECT_EQ(nLogger::lastRecord().results.at(0), "relayPosition:79=RelayPositionClosed");

    // This count is above INT32_MAX and would turn negative if it passed through a signed type.
    script("MAPISwitchGetSingleRelayCount", {.results = {4000000000u}});
    uint32_t count = 0;
    EXPECT_EQ(DAQSwitchGetSingleRelayCount(tHostText("k0"), &count, errorInfo), 0);
    EXPECT_EQ(count, 4000000000u);
    // The parameter record holds the address of the count as a decimal number. The value it points
    // to follows among the results.
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("devices:79=k0", "count:65=" + std::to_string(reinterpret_cast<uintptr_t>(&count))));
    EXPECT_EQ(nLogger::lastRecord().results.at(0), "(*count):1=4000000000");
}

TEST_F(tSwitchTest, queriesManyRelaysAndLogsTheFirst)
{
    // Six positions with an unknown 7 among them: the host gets all six, the log gives the size 6
    // but only the first five entries, and the 7 has no name.
    script("MAPISwitchGetMultipleRelayPositions", {.results = {listOf({kOpen, kClosed, 7, kOpen, kOpen, kClosed})}});
    tHostArray<int32_t> positions;
    EXPECT_EQ(DAQSwitchGetMultipleRelayPositions(relays, positions, errorInfo), 0);
    EXPECT_THAT(operations(), ElementsAre("MAPISwitchGetMultipleRelayPositions(k0, k1)"));
    EXPECT_THAT(positions.values(), ElementsAre(kOpen, kClosed, 7, kOpen, kOpen, kClosed));
    const std::string open = "relayPosition:79=RelayPositionOpen";
    EXPECT_THAT(nLogger::lastRecord().results,
                ElementsAre("positions.size:3=6", open, "relayPosition:79=RelayPositionClosed",
                            "relayPosition:79=", open, open, "extendedErrorInfoForQuillon:79="));

    // Counts are cut later than positions: nine values reach the host and eight are logged.
    script("MAPISwitchGetMultipleRelayCounts", {.results = {listOf({1, 2, 3, 4, 5, 6, 7, 8, 9})}});
    tHostArray<uint32_t> counts;
    EXPECT_EQ(DAQSwitchGetMultipleRelayCounts(relays, counts, errorInfo), 0);
    EXPECT_THAT(counts.values(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_THAT(nLogger::lastRecord().results,
                ElementsAre("counts.size:3=9", "counts:65=[1, 2, 3, 4, 5, 6, 7, 8]", testing::_));
}

TEST_F(tSwitchTest, failedQueryLeavesTheArrayAndAMissingOneIsNoticedAfterTheCall)
{
    // The missing array is noticed only when the result is to be written, so the framework has
    // already been called once.
    EXPECT_EQ(DAQSwitchGetMultipleRelayPositions(relays, {}, errorInfo), -200604);
    EXPECT_EQ(operations().size(), 1u);
    EXPECT_THAT(nLogger::lastRecord().results, ElementsAre(HasSubstr("-200604")));

    // After a framework error the array keeps its former 5 and 6.
    script("MAPISwitchGetMultipleRelayCounts", {.code = kSomeError});
    tHostArray<uint32_t> counts{5, 6};
    EXPECT_EQ(DAQSwitchGetMultipleRelayCounts(relays, counts, errorInfo), kSomeError);
    EXPECT_THAT(counts.values(), ElementsAre(5, 6));
}

} // namespace
} // namespace nTest
