/*
 * Checks object names against the rules of their kind, and the trimming of white space around
 * them. Verdicts are compared as text: the code, the origin, then numbered items such as the
 * refused name. Trimming and checking are separate steps that share a status, and both stand back
 * once it holds an error.
 */
#include "qomarlock/nParseUtilities.h"

#include "support/statusText.h"
#include "support/tHostTest.h"

using namespace nQOVNAI100;
using namespace nTest;

namespace {

using Names = tHostTest;

std::string verdictOn(std::u16string_view name, uint32_t kind)
{
    tStatus2 status;
    checkObjectName(tWideString(name), kind, status);
    return textOf(status);
}

TEST_F(Names, AreCheckedByTheRulesOfTheirKind)
{
    // Names that break two rules show the order of the checks. The name with spaces at both ends
    // gets the code for a leading space, and the one with an underscore in front and a space
    // behind gets the code for the trailing space. The last rows mark the length limit: kind 4
    // takes 254 units but not 255, while kind 3 still takes 255.
    const struct {
        std::u16string name;
        uint32_t kind;
        const char* verdict;
    } cases[] = {
        {u"my task::a_\a", 0, "0"},
        {u"", 9, "-200467 qovnaiu nParseUtilities:472"},
        {u"task:a", 1, R"(-200552 qovnaiu nParseUtilities:514 194=4 177="task:a")"},
        {u"a:::b", 5, R"(-200552 qovnaiu nParseUtilities:514 194=3 177="a:::b")"},
        {u"a:b/", 0, R"(-200552 qovnaiu nParseUtilities:514 194=3 177="a:b/")"},
        {u"a::", 0, R"(-200552 qovnaiu nParseUtilities:545 177="a::")"},
        {u" a ", 0, R"(-200553 qovnaiu nParseUtilities:545 177=" a ")"},
        {u"_a ", 0, R"(-200554 qovnaiu nParseUtilities:545 177="_a ")"},
        {u"_a", 3, R"(-200555 qovnaiu nParseUtilities:545 177="_a")"},
        {u"a::b", 2, R"(-200552 qovnaiu nParseUtilities:514 194=1 177="a::b")"},
        {u"a", 6, R"(-200552 qovnaiu nParseUtilities:514 194=0 177="a")"},
        {std::u16string(254, u'a'), 4, "0"},
        {std::u16string(255, u'a'), 4, "-201337 qovnaiu nParseUtilities:556"},
        {std::u16string(255, u'a'), 3, "0"},
    };
    for (const auto& [name, kind, verdict] : cases)
        EXPECT_EQ(verdictOn(name, kind), verdict) << toUTF8(name);
}

TEST_F(Names, HaveAsManyRefusedCharactersAsTheirSets)
{
    const auto countRefused = [](uint32_t kind) {
        int count = 0;
        // Going past 0xFF matters: a check that cut units to one byte would take 0x13A for a colon
        // and raise the count.
        for (char16_t unit = 0; unit < 0x200; ++unit) {
            // A new record for each unit keeps one refusal from being counted again for the next.
            tStatusRecord record;
            // Letters on both sides keep the rules for the first and last character out of the
            // count.
            ValidateObjectName(std::u16string{u'a', unit, unit, u'a'}, kind, record);
            count += record.isFatal();
        }
        return count;
    };
    EXPECT_EQ(countRefused(0), 38);
    EXPECT_EQ(countRefused(2), 56);
}

TEST_F(Names, LoseOnlyTheSixKindsOfWhiteSpaceAtTheirEnds)
{
    // Inner spaces stay, a text of nothing but white space becomes empty, and the no-break and
    // ideographic spaces are not trimmed.
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u" \t\r\n\f\va b\v\f\n\r\t ", u"a b"}, {u"\t \f", u""}, {u"", u""}, {u"\u00A0a\u3000", u"\u00A0a\u3000"}};
    for (const auto& [given, trimmed] : cases) {
        tStatus2 status;
        tWideString text(given);
        trimWhitespace(text, status);
        EXPECT_EQ(toUTF8(text), toUTF8(trimmed));
    }
}

TEST_F(Names, AreLeftAloneUnderAnError)
{
    tStatus2 status;
    // The name would earn a different code for its leading space, so finding -200552 without an
    // origin or items proves that no check was made.
    status.setCode(kErrorInvalidCharacterInName);
    tWideString name(u" a");
    trimWhitespace(name, status);
    checkObjectName(name, 0, status);
    EXPECT_EQ(toUTF8(name), " a");
    EXPECT_EQ(textOf(status), "-200552");
}

} // namespace
