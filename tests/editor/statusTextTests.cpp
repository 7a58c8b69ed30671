#include "qovnai/statusTexts.h"
#include "standin/qokrxfu/editor.h"
#include "support/tHostTest.h"

namespace nTest {

namespace {

using StatusTexts = tHostTest;

TEST_F(StatusTexts, ComeInTheCodePageOfTheCallersLanguageOrInUTF8)
{
    // The last is for a language that the library does not know.
    const char* const expected[] = {
        "Timeout of 5 \265s",
        "D\351lai d\351pass\351",
        "Zeit\374berschreitung",
        "\216\236\212\324\220\330\202\352",
        "\275\303\260\243 \303\312\260\372",
        "\263\254\312\261",
        "Timeout of 5 \265s",
    };
    nHost::setLanguage("Korean");
    tHostText text;
    for (uint32_t language = 0; language < std::size(expected); ++language) {
        EXPECT_EQ(DAQGetStatusString(-5, language, text, {}), 0);
        EXPECT_EQ(text.text(), expected[language]);
        EXPECT_EQ(DAQGetStatusStringUTF8(-5, language, text, {}), 0);
        EXPECT_EQ(text.text(), toUTF8(kStatusTexts[language % std::size(kStatusTexts)]));
    }
    EXPECT_EQ(operations().back(), "MAPIGetStatusString(-5, 6)");
}

TEST_F(StatusTexts, LeaveTheOutputAloneWithoutAText)
{
    tHostText text("kept");
    EXPECT_EQ(DAQGetStatusString(0, 0, text, {}), 0);
    script("MAPIGetStatusString", {.code = kSomeError});
    EXPECT_EQ(DAQGetStatusString(-5, 0, text, {}), kSomeError);
    EXPECT_EQ(text.text(), "kept");
}

TEST_F(StatusTexts, HostTextBecomesUTF8UpToItsFirstZero)
{
    const std::pair<std::string_view, const char*> cases[] = {{"", ""}, {"\351", "\303\251"}, {{"ab\0cd", 5}, "ab"}};
    for (const auto& [given, expected] : cases) {
        tHostText converted("stale");
        EXPECT_EQ(ConvertCpmbStringToUTF8(tHostText(given), converted), 0);
        EXPECT_EQ(converted.text(), expected);
    }
}

} // namespace

} // namespace nTest
