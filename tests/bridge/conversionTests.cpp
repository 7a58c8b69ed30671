/*
 * Converts texts and arrays between the host's handles and the library's own strings and vectors,
 * and checks content, memory layout and errors. Most conversions report through a plain record of
 * code and source line, which the fixture holds and expectFailure() checks and then empties.
 * Allocation failures and refused resizes are injected on either side, to show that the
 * destination keeps its old content or at least stays fit for disposal.
 */
#include "qowexutils/hostArrays.h"
#include "support/statusText.h"
#include "support/tHostTest.h"

namespace nTest {
namespace {

using namespace nQOVNAI100;
using namespace std::string_view_literals;

class tConversionTest : public tHostTest {
protected:
    // The record is emptied afterwards so that a following conversion starts without an error. The
    // line tells apart failures that share a code, and has to follow when the converting code
    // moves.
    void expectFailure(int32_t code, uint32_t line)
    {
        EXPECT_EQ(record.code, code);
        EXPECT_EQ(record.line, line);
        record = {};
    }

    tStatusRecord record;
};

TEST_F(tConversionTest, textEndsAtItsFirstNulWhenWideAndLosesOneTrailingNulWhenNarrow)
{
    tWideString wide;
    // The literal needs its sv suffix, since without it the text would already end at the first
    // NUL before the conversion sees it.
    copyLStrToWideString(tHostText("ab\0cd"sv), wide, record);
    EXPECT_EQ(toUTF8(wide), "ab");

    tString narrow;
    // Only one of the two final NULs goes, and the one in the middle stays: five bytes become
    // four. Text on its way to the host is treated alike below.
    convertLStrToString(tHostText("a\0b\0\0"sv), narrow, record);
    EXPECT_EQ(narrow.view(), "a\0b\0"sv);

    tHostText output;
    copyStringToLStr("a\0\0"sv, tTextOut(output), record);
    EXPECT_EQ(output.text(), "a\0"sv);
}

TEST_F(tConversionTest, textThatWouldDecodeUnchangedIsKnownWithoutDecoding)
{
    const struct {
        std::string_view text;
        std::u16string_view held;
        bool isUnchanged;
    } cases[] = {
        {"ai0", u"ai0", true},      {"ai0\0ai1"sv, u"ai0", true}, {"", u"", true},
        {"\0ai0"sv, u"", true},     {"AI0", u"ai0", false},       {"ai0", u"ai0 ", false},
        {"ai0:1", u"ai0", false},   {"a\0c"sv, u"a\0c"sv, false}, {"\xE9", u"\u00E9", false},
        {"\xE9", u"\xFFFD", false},
    };
    // Each positive answer is checked against a real decoding. A negative one is not, because it
    // merely means that decoding is needed: the byte E9 gets it even against "é". A held "a\0c"
    // gets it because decoding would stop after the "a".
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        const tWideString held(each.held);
        EXPECT_EQ(decodesUnchanged(each.text, held), each.isUnchanged);
        if (each.isUnchanged) {
            tWideString decoded = held;
            copyLStrToWideString(tHostText(each.text), decoded, record);
            EXPECT_TRUE(record.isNotFatal());
            EXPECT_EQ(decoded.view(), held.view());
        }
    }

    // Decoding would forget that the string once lost its text.
    tWideString lost(u"ai0");
    // The appended text does not fit in place, so the append needs an allocation and loses it.
    platformAllocations.failNth(1);
    EXPECT_FALSE(lost.append(u"ai1 and some more text than fits in place"));
    EXPECT_TRUE(lost.storageFailed());
    EXPECT_FALSE(decodesUnchanged("ai0", lost));
}

TEST_F(tConversionTest, aWideStringStoredBareReportsItsLossAsTheCodeAlone)
{
    // A loss replaces success and a warning, but an earlier error stays with its origin. The new
    // code stands alone, without component or line, which is what sets this conversion apart.
    const struct {
        const char* text;
        int32_t before;
        std::string after;
    } cases[] = {
        {"a text long enough to be stored apart from its string", 0, "-50352"},
        {"a text long enough to be stored apart from its string", kSomeWarning, "-50352"},
        {"\xE9 and a text long enough to be stored apart from its string", 0, "-50352"},
        {"a text long enough to be stored apart from its string", kSomeError, "-200999 qovnaiu here:7"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        tStatus2 status;
        setStatus(status, each.before, {"here", 7});
        tWideString wide(u"old");
        platformAllocations.failNth(1);
        convertLStrToWideStringStoredBare(tHostText(each.text), wide, status);
        platformAllocations.failNth(0);
        EXPECT_EQ(textOf(status), each.after);
        // The old text remains in each case, whether the loss was reported or hidden behind the
        // earlier error.
        EXPECT_EQ(toUTF8(wide), "old");
    }

    tStatus2 status;
    tWideString wide;
    convertLStrToWideStringStoredBare(tHostText("ai0"), wide, status);
    EXPECT_EQ(textOf(status), "0");
    EXPECT_EQ(toUTF8(wide), "ai0");
}

TEST_F(tConversionTest, eachLanguageHasItsCodePage)
{
    // A character that the code page lacks becomes a question mark, as the Chinese one does in
    // English.
    const struct {
        tLanguage language;
        const char16_t* wide;
        const char* bytes;
    } cases[] = {
        {tLanguage::german, u"\u00DF\u20AC", "\xDF\x80"},
        {tLanguage::japanese, u"\u65E5", "\x93\xFA"},
        {tLanguage::korean, u"\uD55C", "\xC7\xD1"},
        {tLanguage::simplifiedChinese, u"\u4E2D", "\xD6\xD0"},
        {tLanguage::english, u"\u4E2D", "?"},
    };
    tString text;
    for (const auto& [language, wide, bytes] : cases) {
        convertWideToMultiByteString(wide, text, language, record);
        EXPECT_EQ(text.view(), bytes);
    }

    // The value 7 is no known language. The failure is recorded, and the output is a question mark
    // instead of the text left over from the loop.
    convertWideToMultiByteString(u"plain", text, static_cast<tLanguage>(7), record);
    EXPECT_EQ(record.code, kErrorConversionToMultiByteFailed);
    EXPECT_EQ(text.view(), "?");
}

TEST_F(tConversionTest, handleIsCreatedOnlyThroughAPointer)
{
    // The host variable exists but holds no handle yet. Passing a pointer to it lets the
    // conversion create one, even for an empty text.
    tHostText created(kNullHandle);
    copyWideStringToLStr({}, static_cast<tTextOut*>(created), record);
    EXPECT_NE(created.handle(), nullptr);

    // With neither a handle nor a place to store one, a text is dropped without an error, while an
    // array reports a null pointer. The one live block is the text created above.
    copyWideStringToLStr(tWideString(u"lost"), tTextOut{}, record);
    EXPECT_EQ(record.code, 0);
    EXPECT_EQ(nHost::liveBlockCount(), 1u);

    copyVectorToHostArray<double>({1}, tArrayOut<double>{}, record);
    EXPECT_EQ(record.code, kErrorNullPointer);
}

TEST_F(tConversionTest, numbersLieWhereTheHostExpectsThem)
{
    tHostArray<double> doubles(kNullHandle);
    copyVectorToHostArray<double>({2.5}, static_cast<tArrayOut<double>*>(doubles), record);
    // One double takes 16 bytes because the values begin at offset 8, aligned for their size. The
    // flags below begin right after the four-byte count, so three of them make 7 bytes.
    EXPECT_EQ(nHost::handleSize(doubles.handle()), 16u);
    EXPECT_THAT(doubles.values(), ElementsAre(2.5));

    tHostArray<uint8_t> flags{9};
    copyVectorBoolToHostArray({1, 0, 0x101}, flags, record);
    EXPECT_EQ(nHost::handleSize(flags.handle()), 7u);
    EXPECT_THAT(flags.values(), ElementsAre(1, 0, 1));

    // Signed host values keep their bits, so -1 turns into the largest unsigned number.
    tVector<uint32_t> values;
    copyHostArrayToVectorU32(tHostArray<int32_t>{-1, 2}, values, record);
    EXPECT_THAT(values, ElementsAre(UINT32_MAX, 2));
}

TEST_F(tConversionTest, refusedResizeIsReportedAndChangesNothing)
{
    // The pointer form and the bare handle go through different resizes, hence the two lines
    // expected for the same failure. The array keeps its 7 both times.
    tHostArray<int32_t> array{7};
    script("NumericArrayResize", {.code = kHostMemoryFull});
    copyVectorToHostArray<int32_t>({1, 2, 3}, static_cast<tArrayOut<int32_t>*>(array), record);
    expectFailure(kErrorOutOfMemory, 733);
    copyVectorToHostArray<int32_t>({1, 2, 3}, tArrayOut<int32_t>(array), record);
    expectFailure(kErrorOutOfMemory, 694);
    EXPECT_THAT(array.values(), ElementsAre(7));

    tHostText text("old");
    script("DSSetHandleSize", {.code = kHostMemoryFull});
    copyWideStringToLStr({}, tTextOut(text), record);
    expectFailure(kErrorOutOfMemory, 313);
    copyStringToLStr("", tTextOut(text), record);
    expectFailure(kErrorOutOfMemory, 482);
    EXPECT_EQ(text.text(), "old");
}

TEST_F(tConversionTest, stringArrayIsRebuiltAndStaysDisposableAfterAFailure)
{
    const tNameVector names{tWideString(u"a"), tWideString(u"b"), tWideString(u"c")};
    // Starting with five elements makes the conversion shrink the array to three, not merely
    // overwrite it.
    tHostTextArray array{"1", "2", "3", "4", "5"};
    copyWideStringVectorToLStrArray(names, array, record);
    EXPECT_THAT(array.texts(), ElementsAre("a", "b", "c"));

    // The array and its first element are made, the second is not.
    hostAllocations.failNth(3);
    copyWideStringVectorToLStrArray(names, array, record);
    expectFailure(kErrorOutOfMemory, 516);
    // The array already has its new length when the second text fails, so each element must read
    // as an empty text, including those that were not created.
    EXPECT_THAT(array.texts(), ElementsAre("", "", ""));
}

} // namespace
} // namespace nTest
