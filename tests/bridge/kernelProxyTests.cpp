/*
 * Checks the reading of big-endian data and the merging of a kernel call's answer into a status.
 * The reader tests share one status per reader, since a failure in it decides what later reads
 * return. The proxy test plays the kernel side with a fake that fills up to three places for a
 * status, and compares which of them reaches the caller. Both halves meet in the serialized
 * status, whose reading can itself run out of data.
 */
#include "qodask/tStatus2KernelProxyWrapper.h"

#include "qodask/tArrayReader.h"
#include "standin/qokrxfu/serializedStatus.h"
#include "support/statusText.h"
#include "support/tHostTest.h"

using namespace nQOVNAI100;
using namespace nTest;

namespace {

using ArrayReader = tHostTest;
using KernelProxy = tHostTest;

TEST_F(ArrayReader, ReadsTheMostSignificantByteFirst)
{
    // In order: FF is -1, FF FE is -2, four bytes give 42, and 80 to 01 is the lowest 64-bit value
    // plus 1. 3F C0 00 00 is 1.5 and C0 04 with six zeros is -2.5. Both strings begin with a
    // four-byte length, which counts 16-bit units for the wide one: length 1, then 03 A9.
    const uint8_t bytes[] = {0xFF, 0xFF, 0xFE, 0, 0, 0, 42, 0x80, 0, 0, 0, 0,   0,   0, 1, 0x3F, 0xC0, 0,    0,   0xC0,
                             4,    0,    0,    0, 0, 0, 0,  0,    0, 0, 2, 'o', 'k', 0, 0, 0,    1,    0x03, 0xA9};
    tArrayReader reader(bytes);
    tStatus2 status;
    EXPECT_EQ(reader.readI8(status), -1);
    EXPECT_EQ(reader.readI16(status), -2);
    EXPECT_EQ(reader.readU32(status), 42u);
    EXPECT_EQ(reader.readI64(status), INT64_MIN + 1);
    EXPECT_EQ(reader.readF32(status), 1.5f);
    EXPECT_EQ(reader.readF64(status), -2.5);
    EXPECT_EQ(reader.readString(status).view(), "ok");
    EXPECT_EQ(toUTF8(reader.readWideString(status)), "Ω");
    EXPECT_EQ(status.getCode(), 0);
}

TEST_F(ArrayReader, KeepsWhatItGotAtTheEndOfTheData)
{
    // The length FFFFFFFF promises far more than follows, so the wide string keeps its two whole
    // units and drops the odd byte 12. With three bytes even the length is incomplete and the text
    // is empty. The last two bytes, 62 and 12, fill a number from the top, and the missing low
    // bytes count as zero.
    const uint8_t bytes[] = {0xFF, 0xFF, 0xFF, 0xFF, 0, 'a', 0, 'b', 0x12};
    tStatus2 ofText;
    tStatus2 ofLength;
    tStatus2 ofNumber;
    EXPECT_EQ(toUTF8(tArrayReader(bytes).readWideString(ofText)), "ab");
    EXPECT_EQ(tArrayReader(std::span(bytes).first(3)).readString(ofLength).view(), "");
    EXPECT_EQ(tArrayReader(std::span(bytes).last(2)).readU32(ofNumber), 0x62120000u);
    for (const tStatus2* status : {&ofText, &ofLength, &ofNumber})
        EXPECT_EQ(textOf(*status), "88800 qovnaiu tArrayReader:146");
}

TEST_F(ArrayReader, GivesNothingFromAFailureOn)
{
    std::vector<uint8_t> bytes = {0, 0, 0, 40};
    bytes.resize(50, 'a');
    tArrayReader reader(bytes);
    tStatus2 status;
    // The 40 characters are all present, so only the failed allocation can empty the string. The
    // next read returns 0 although letters remain, because the status now holds an error.
    platformAllocations.failNth(1);
    EXPECT_EQ(reader.readString(status).view(), "");
    EXPECT_EQ(reader.readU8(status), 0);
    EXPECT_EQ(textOf(status), "-50352");
}

// What the fake kernel reports in each place. A zero in the first two means that nothing is
// written there.
struct tAnswer {
    int32_t ofCall = 0;
    int32_t bare = 0;
    // Optional, because a serialized code of 0 is an answer too and differs from leaving the area
    // untouched.
    std::optional<int32_t> serialized{};
    std::string file = "tick";
};

struct tAnsweringProxy : iKernelProxy {
    void call(const void* block, uint32_t blockSize, void* reply, uint32_t replySize, uint64_t, uint64_t, uint64_t,
              int32_t* status) override
    {
        // The block is read as the request structure, so the sizes are compared before the
        // argument and the status places are used.
        const auto& request = *static_cast<const nQODASK100::tKernelRequest*>(block);
        EXPECT_THAT((std::array{blockSize, replySize, request.argumentSize, request.statusAreaSize}),
                    ElementsAre(40, 16, 4, 3072));
        static_cast<tKernelReply*>(reply)->value = *static_cast<const uint32_t*>(request.argument) + 1;
        if (answer.ofCall)
            *status = answer.ofCall;
        if (answer.bare)
            *request.bareCode = answer.bare;
        if (answer.serialized)
            writeSerializedStatus(*request.statusArea, *answer.serialized, "qokrxfk", answer.file, 9);
    }

    tAnswer answer;
};

TEST_F(KernelProxy, MergesTheAnswerIntoTheCallersStatus)
{
    const std::string asBare =
        " qovnaiu proxy This is NOT an error in qovnaiu. See qodask/tStatus2KernelProxyWrapper for information:364";
    // The call's own code outranks the serialized status, and that outranks the bare code: -3 wins
    // over -2, and -2 over -1. The winner then meets the incoming status, where 5 stays against
    // the warning 6 but yields to an error, and -4 stays against everything. In the last row a
    // file name of 4000 characters cannot fit the 3072-byte area, so reading it back ends in
    // 88800.
    const struct {
        int32_t incoming;
        tAnswer answer;
        std::string status;
    } cases[] = {
        {0, {}, "0"},
        {5, {.bare = -50150}, "-50150" + asBare},
        {5, {.bare = 6}, "5 qovnaiu here:7"},
        {0, {.bare = -1, .serialized = -2}, "-2 qokrxfk tick:9"},
        {5, {.serialized = 6}, "5 qovnaiu here:7"},
        {5, {.ofCall = -3, .bare = -1, .serialized = -2}, "-3"},
        {-4, {.ofCall = -3, .bare = -1, .serialized = -2}, "-4 qovnaiu here:7"},
        {0, {.serialized = 0, .file = std::string(4000, 'x')}, "88800 qovnaiu tArrayReader:146"},
    };
    for (const auto& [incoming, answer, expected] : cases) {
        tStatus2 status;
        setStatus(status, incoming, {"here", 7});
        tAnsweringProxy proxy;
        proxy.answer = answer;
        const uint32_t argument = 41;
        tKernelReply reply;
        callKernelProxyWithStatus(proxy, &argument, reply, status);
        EXPECT_EQ(textOf(status), expected);
        // The reply arrives in every row, even with -4 incoming, so an earlier error does not
        // prevent the call.
        EXPECT_EQ(reply.value, 42u);
    }
}

} // namespace
