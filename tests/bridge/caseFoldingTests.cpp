/*
 * Checks case folding of UTF-16 text against the published Unicode table and through the functions
 * built on it. One test folds every 16-bit unit and compares the result with the mapping read from
 * the data file, within the Latin ranges that are supported. The others take comparing, hashing
 * and searching, which must all work on the folded form, where one unit can become several.
 * Results of a search are nevertheless positions in the text as it was given.
 */
#include "qomarlock/caseFolding.h"

#include <fstream>
#include <map>
#include <sstream>

#include "support/tHostTest.h"

using namespace nQOVNAI100;
using namespace nTest;

namespace {

/// The mappings of status C and F.
std::map<uint32_t, std::u16string> readFullCaseFolding()
{
    std::map<uint32_t, std::u16string> folds;
    std::ifstream file(CASE_FOLDING_FILE);
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        uint32_t point = 0;
        char separator = 0;
        char kind = 0;
        // A line such as "00DF; F; 0073 0073; # ..." gives the point, a separator, the kind and a
        // separator, then units up to the next semicolon, so 00DF maps to "ss". Comment lines fail
        // at the first number. Mappings beyond 16 bits are cut short here, but the test does not
        // look up points above FFFF.
        if (fields >> std::hex >> point >> separator >> kind >> separator && (kind == 'C' || kind == 'F'))
            for (uint32_t unit = 0; fields >> unit;)
                folds[point] += static_cast<char16_t>(unit);
    }
    return folds;
}

TEST(CaseFolding, FollowsUnicodeInTheLatinRangesAndLeavesAllOtherUnits)
{
    const auto unicode = readFullCaseFolding();
    // An unreadable file yields an empty map, from which each unit would be expected to fold to
    // itself. Stopping here names the real cause.
    ASSERT_GT(unicode.size(), 1000u) << "cannot read " CASE_FOLDING_FILE;

    for (uint32_t unit = 0; unit <= 0xFFFF; ++unit) {
        const auto in = [&](uint32_t first, uint32_t last) { return first <= unit && unit <= last; };
        // Outside these ranges a unit must stay as it is even if Unicode folds it, as with the
        // Greek capital omega. Inside them, units without a mapping stay too.
        const bool isLatin = in(0x41, 0x232) || in(0x1E00, 0x1E9B) || in(0x2160, 0x216F) || in(0x24B6, 0x24CF) ||
                             in(0xFB00, 0xFB06) || in(0xFF21, 0xFF3A);
        const std::u16string itself(1, static_cast<char16_t>(unit));
        tFoldedUnits folded;
        const size_t length = foldWideUnit(itself[0], folded);
        ASSERT_EQ(std::u16string(folded.data(), length), isLatin && unicode.contains(unit) ? unicode.at(unit) : itself)
            << "U+" << std::hex << unit;
    }
}

TEST(CaseFolding, ComparesAndHashesTheFoldedTexts)
{
    const struct {
        std::u16string_view first, second;
        int order;
    } cases[] = {
        {u"Dev1/ai0", u"DEV1/AI0", 0},
        {u"Straße", u"STRASSE", 0},
        {u"\uFB01le", u"FILE", 0},
        {u"ßs", u"sß", 0},
        {u"", u"", 0},
        {u"", u"a", -1},
        {u"abc", u"ABD", -1},
        {u"AB", u"abc", -1},
        {u"s", u"ß", -1},
        {u"_", u"A", -1},
        {u"Ω", u"ω", -1},
        {u"z", u"\uFFFF", -1},
    };
    // The pairs cover expansion ("ß" equals "ss", so "s" sorts before it as a prefix), folding to
    // lower case ("_" is 5F, below "a" at 61 but above "A" at 41) and unsigned comparison ("z"
    // before FFFF).
    for (const auto& [first, second, order] : cases) {
        SCOPED_TRACE(toUTF8(first) + " and " + toUTF8(second));
        EXPECT_EQ(compareWideStringsCaseInsensitive(first, second), order);
        // Swapping the texts must flip the sign, which also holds the result to exactly -1, 0 or
        // 1.
        EXPECT_EQ(compareWideStringsCaseInsensitive(second, first), -order);
        // Equal texts must have equal hashes for use as keys. That unequal ones differ is no
        // general rule of hashing, but it holds for these pairs.
        EXPECT_EQ(hashWideStringCaseInsensitive(first) == hashWideStringCaseInsensitive(second), order == 0);
    }
}

TEST(CaseFolding, HashesFoldedUnitsInPairs)
{
    EXPECT_EQ(hashWideStringCaseInsensitive(u""), 5381u);
    // The text folds to "ass" before it is paired. The first pair puts "a" (61) in the low half
    // and "s" (73) in the high half; the last "s" has no partner and is added alone. The start
    // value 5381 is multiplied by 33 ahead of each addition.
    EXPECT_EQ(hashWideStringCaseInsensitive(u"Aß"), (uint64_t{5381} * 33 + 0x00730061) * 33 + 0x73);
}

TEST(CaseFolding, FindsAPatternAtTheIndexOfAUnit)
{
    // Positions count units of the original text. In "ßieStraße" the match starts at 3, although
    // "ß" folds to two units and the folded position would be 4. A start beyond the end finds
    // nothing.
    const struct {
        std::u16string_view text;
        size_t start;
        std::u16string_view pattern;
        size_t found;
    } cases[] = {
        {u"Dev1::||::URL=x", 0, u"::||::", 4},
        {u"Dev1::||::URL=x", 5, u"::||::", kNoPosition},
        {u"ßieStraße", 0, u"STRASSE", 3},
        {u"STRASSE", 0, u"ß", 4},
        {u"\uFB01x", 0, u"fi", 0},
        {u"\uFB01x", 0, u"f", kNoPosition},
        {u"aß", 0, u"AS", 0},
        {u"ab", 0, u"abc", kNoPosition},
        {u"ab", 7, u"a", kNoPosition},
    };
    for (const auto& [text, start, pattern, found] : cases)
        EXPECT_EQ(findWideStringCaseInsensitive(text, start, pattern), found)
            << toUTF8(pattern) << " in " << toUTF8(text);
}

} // namespace
