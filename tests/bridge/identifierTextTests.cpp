/*
 * Takes one identifier from its binary form to text and back, then checks what a malformed text
 * and an absent buffer leave behind. The refusal test needs its two conversions to share one
 * status, because the second shows the effect of the error left by the first.
 */
#include "qowexutils/identifierText.h"

#include "standin/qokrxfu/identifiers.h"
#include "support/statusText.h"
#include "support/tHostTest.h"

using namespace nQOVNAI100;
using namespace nTest;

namespace {

using IdentifierText = tHostTest;

constexpr tZJGUID kIdentifier{0xF0000001, 2, 0xAB03, {4, 5, 6, 7, 8, 9, 10, 0xFB}};
constexpr char kText[] = "f0000001-0002-ab03-0405-060708090afb";

TEST_F(IdentifierText, GoesOutInLowerCaseAndComesInInEither)
{
    tStatus2 status;
    tHostText text("old");
    convertGUIDToLStr(kIdentifier, tTextOut(text), status);
    EXPECT_EQ(text.text(), kText);
    EXPECT_EQ(toValue(convertLStrToGUID(tHostText("F0000001-0002-AB03-0405-060708090afb"), status)).text, kText);
    EXPECT_EQ(status.getCode(), 0);
}

TEST_F(IdentifierText, ThatIsRefusedLeavesABareCodeAndZeros)
{
    tStatus2 status;
    setStatus(status, kSomeWarning, {"here", 7});
    // The last digit is g, which is not hexadecimal. The code that results replaces the warning
    // together with its origin here:7.
    EXPECT_TRUE(convertLStrToGUID(tHostText("f0000001-0002-ab03-0405-060708090afg"), status) == tZJGUID{});
    EXPECT_EQ(textOf(status), "-50004");
    // This text is valid; the zeros come from the error still held in the status.
    EXPECT_TRUE(convertLStrToGUID(tHostText(kText), status) == tZJGUID{});
}

TEST_F(IdentifierText, NeedsABuffer)
{
    formatGUIDAsText(kIdentifier, nullptr);
    // A warning gives way to the bad-pointer error, but an error that is already there stays.
    for (auto [code, expected] : {std::pair{kSomeWarning, kErrorBadPointer}, {kSomeError, kSomeError}}) {
        formatGUIDAsText(kIdentifier, nullptr, &code);
        EXPECT_EQ(code, expected);
    }
}

} // namespace
