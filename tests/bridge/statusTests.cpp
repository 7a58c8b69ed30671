/*
 * Checks how status records merge, shorten their texts and pass into a status. A record can be a
 * view on a status or stand alone, and both ways must follow the same rule about which code
 * survives.
 */
#include "qorusk/status.h"
#include "support/tHostTest.h"

namespace nTest {
namespace {

using namespace nQOVNAI100;
using tStatusTest = tHostTest;

TEST_F(tStatusTest, statusAndRecordFollowTheMergeRule)
{
    // The first warning stays until an error comes, the first error stays for good, and 0 changes
    // nothing.
    const struct {
        int32_t current, incoming, merged;
    } cases[] = {{0, 200, 200}, {200, 300, 200}, {200, -1, -1}, {-1, -2, -1}, {-1, 200, -1}, {200, 0, 200}, {0, 0, 0}};

    for (const auto [current, incoming, merged] : cases) {
        tStatus2 status;
        setStatus(status, current, {"first", 1});
        // The scoped record is a temporary and is gone before the next line reads the status. The
        // result tells whether the incoming code was taken.
        EXPECT_EQ(setStatusRecord(tScopedRecord(status), incoming, {"second", 2}), merged != current);
        EXPECT_EQ(status.getCode(), merged);
        if (merged != 0) {
            EXPECT_STREQ(status.getDescription()->getFile(), merged == current ? "first" : "second");
        }
    }
}

TEST_F(tStatusTest, recordShortensItsTexts)
{
    // With two characters in the middle the name has 100 and fits. With three it has 101, so the
    // middle becomes two dots between the first and last 49. The component is simply cut after
    // nine characters.
    const std::string head(49, 'h');
    const std::string tail(49, 't');
    tStatusRecord fits;
    setStatusRecord(fits, -1, "twelveLetter", (head + "12" + tail).c_str(), 7);
    EXPECT_STREQ(fits.component, "twelveLet");
    EXPECT_EQ(fits.file, head + "12" + tail);

    tStatusRecord tooLong;
    setStatusRecord(tooLong, -1, "c", (head + "123" + tail).c_str(), 7);
    EXPECT_EQ(tooLong.file, head + ".." + tail);
}

TEST_F(tStatusTest, shortRecordIsABareCode)
{
    tStatusRecord record;
    record.structSize = 0;
    setStatusRecord(record, -1, {"file", 7});

    tStatus2 status;
    mergeStatusRecordIntoStatus2(record, status);
    EXPECT_EQ(status.getCode(), -1);
    EXPECT_STREQ(status.getDescription()->getFile(), "");
    EXPECT_EQ(status.getDescription()->getLine(), 0u);
}

} // namespace
} // namespace nTest
