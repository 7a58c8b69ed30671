#include "qovnai/version.h"
#include "support/tHostTest.h"

namespace nTest {

namespace {

using namespace nQOVNAI100;

constexpr tZJVersion kCurrent = 0x1260C001;
constexpr tZJVersion kOldest = 0x01104003;

using Version = tHostTest;

TEST_F(Version, ComparesTheCallersRangeWithTheLibrarys)
{
    tStatus2 untouched;
    EXPECT_EQ(getCurrentVersion(untouched), kCurrent);
    EXPECT_EQ(getOldestCompatibleVersion(untouched), kOldest);

    const struct {
        tZJVersion newest, oldest;
        int32_t before, after;
    } cases[] = {
        {kOldest, 0, 0, 0},
        {UINT32_MAX, kCurrent, 0, 0},
        {kOldest - 1, 0, 0, -50253},
        {UINT32_MAX, kCurrent + 1, 0, -50252},
        {kOldest - 1, kCurrent + 1, 0, -50000},
        {kCurrent, kOldest, kSomeWarning, kSomeWarning},
        {kOldest, kCurrent, kSomeWarning, -50000},
        {kOldest, kCurrent, kSomeError, kSomeError},
    };
    for (const auto& [newest, oldest, before, after] : cases) {
        clearJournal();
        tStatus2 status;
        status.setCode(before);
        compareVersion(newest, oldest, status, nullptr);
        EXPECT_EQ(status.getCode(), after) << newest << " " << oldest;
        EXPECT_EQ(callsOf("trace").size(), after == before ? 0u : 1u) << newest << " " << oldest;
    }
}

TEST_F(Version, TracesAMismatchWhenTheCheckReports)
{
    const auto mismatch = [](const char* component) {
        tStatus2 status;
        compareVersion(0x1400C000, 0x1300C000, status, component);
    };
    mismatch("myDriver");
    mismatch(nullptr);
    script("checkAsWarning", {.code = 1});
    mismatch("silenced");

    EXPECT_THAT(callsOf("trace"),
                ElementsAre("trace(version check failed with status = -50252. Component 'myDriver' desires the range "
                            "19.0.0f0 - 20.0.0f0 however the installed range is 1.1.0a3 - 18.6.0f1)",
                            "trace(version check failed with status = -50252. The calling component desires the range "
                            "19.0.0f0 - 20.0.0f0 however the installed range is 1.1.0a3 - 18.6.0f1)"));
}

} // namespace

} // namespace nTest
