// The two bodies of the OS layer must agree.
#include "qoteph/library.h"
#include "support/tHostTest.h"

namespace nTest {

namespace {

using namespace nQOVNAI100;

template <class tFrom, class tTo>
std::basic_string<tTo> convert(size_t (*routine)(uint32_t, std::basic_string_view<tFrom>, std::span<tTo>),
                               uint32_t codePage, const std::basic_string<tFrom>& text)
{
    std::basic_string<tTo> result(routine(codePage, text, {}), tTo{});
    EXPECT_EQ(routine(codePage, text, result), result.size());
    return result;
}

using OS = tHostTest;

TEST_F(OS, ConvertsInEveryCodePage)
{
    const struct {
        uint32_t codePage;
        std::string bytes;
        std::u16string wide;
    } cases[] = {
        {nOS::kSystemCodePage, "\x80\xB5", u"\u20AC\u00B5"},
        {932, "\x93\xFA", u"\u65E5"},
        {949, "\xC7\xD1", u"\uD55C"},
        {936, "\xD6\xD0", u"\u4E2D"},
        {nOS::kUTF8CodePage, "\xF0\x9F\x98\x80", u"\U0001F600"},
        {1252, std::string(1000, '\xE9'), std::u16string(1000, u'\u00E9')},
    };
    for (const auto& [codePage, bytes, wide] : cases) {
        EXPECT_EQ(convert(nOS::convertToWide, codePage, bytes), wide) << codePage;
        EXPECT_EQ(convert(nOS::convertToMultiByte, codePage, wide), bytes) << codePage;
    }
}

TEST_F(OS, ReplacesWhatCannotBeConvertedAndRefusesWhatDoesNotFit)
{
    EXPECT_EQ(convert(nOS::convertToMultiByte, 1252, std::u16string(u"a\u65E5z")), "a?z");
    EXPECT_EQ(convert(nOS::convertToMultiByte, nOS::kUTF8CodePage, std::u16string{u'a', 0xD800}), "a\xEF\xBF\xBD");
    EXPECT_EQ(convert(nOS::convertToWide, nOS::kUTF8CodePage, std::string("a\xFFz")), u"a\uFFFDz");

    char16_t twoUnits[2];
    EXPECT_EQ(nOS::convertToWide(1252, "abc", twoUnits), 0u);
    EXPECT_EQ(nOS::convertToWide(65535, "abc", {}), 0u);
}

TEST_F(OS, LoadsALibraryOnlyWhileThereIsNoError)
{
    tStatusRecord record;
    tLibrary present;
    loadLibraryWithStatus("vnrt", present, record);
    EXPECT_TRUE(present.loaded);
    EXPECT_EQ(present.handle, nHost::runtimeModule());

    for (const char* name : {"noSuchModule", "vnrt"}) {
        tLibrary library;
        loadLibraryWithStatus(name, library, record);
        EXPECT_EQ(record.code, -52005);
        EXPECT_FALSE(library.loaded);
        EXPECT_EQ(library.handle, nullptr);
    }
}

} // namespace

} // namespace nTest
