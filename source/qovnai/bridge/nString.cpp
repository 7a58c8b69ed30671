#include "qomarlock/nString.h"

#include <algorithm>
#include <charconv>

#include "os/os.h"

namespace nQOVNAI100 {

namespace {

constexpr tOrigin kToWide{"nString", 60};
constexpr tOrigin kToMultiByte{"nString", 120};

template <class tChar>
bool isASCII(std::basic_string_view<tChar> text)
{
    return std::ranges::all_of(text, [](tChar unit) { return static_cast<std::make_unsigned_t<tChar>>(unit) < 0x80; });
}

/// Gives 0 or the error; `refusal` when the platform cannot convert the text.
template <class tFrom, class tTo>
int32_t transcode(std::basic_string_view<tFrom> text, uint32_t codePage, nQOKRXS100::tBasicString<tTo>& output,
                  size_t (*convert)(uint32_t, std::basic_string_view<tFrom>, std::span<tTo>), int32_t refusal)
{
    text = text.substr(0, text.find(tFrom{}));

    // Nearly all names are ASCII, which every code page here holds unchanged.
    if (text.empty() || (codePage != kNoCodePage && isASCII(text))) {
        if (!output.resize(text.size()))
            return kErrorOutOfMemory;
        std::ranges::transform(text, output.begin(), [](tFrom unit) { return static_cast<tTo>(unit); });
        return 0;
    }

    const size_t length = convert(codePage, text, {});
    if (length == 0)
        return refusal;
    nQOKRXS100::tBasicString<tTo> converted;
    if (!converted.resize(length))
        return kErrorOutOfMemory;
    if (convert(codePage, text, {converted.data(), length}) != length)
        return refusal;
    output = std::move(converted);
    return 0;
}

} // namespace

void decodeText(std::string_view text, uint32_t codePage, tWideString& wide, tOrigin storage, tStatusRecord& record)
{
    if (record.isFatal())
        return;
    if (const int32_t code = transcode(text, codePage, wide, nOS::convertToWide, kErrorConversionToWideFailed))
        setStatusRecord(record, code, code == kErrorOutOfMemory ? storage : kToWide);
}

void encodeText(std::u16string_view wide, uint32_t codePage, tString& text, tOrigin storage, tStatusRecord& record)
{
    if (record.isFatal())
        return;
    if (const int32_t code =
            transcode(wide, codePage, text, nOS::convertToMultiByte, kErrorConversionToMultiByteFailed))
        setStatusRecord(record, code, code == kErrorOutOfMemory ? storage : kToMultiByte);
}

void convertMultiByteToWideString(std::string_view text, tWideString& wide, tStatusRecord& record)
{
    decodeText(text, nOS::kSystemCodePage, wide, kToWide, record);
}

void convertWideToMultiByteString(std::u16string_view wide, tString& text, tLanguage language, tStatusRecord& record)
{
    encodeText(wide, LanguageCodePage(language), text, kToMultiByte, record);
}

void convertUTF8ToWideString(std::string_view text, tWideString& wide, tStatusRecord& record)
{
    decodeText(text, nOS::kUTF8CodePage, wide, kToWide, record);
}

void convertWideToUTF8String(std::u16string_view wide, tString& text, tStatusRecord& record)
{
    encodeText(wide, nOS::kUTF8CodePage, text, kToMultiByte, record);
}

void convertMultiByteToWstring(std::string_view text, tWideString& wide, tStatus2& status)
{
    convertMultiByteToWideString(text, wide, tScopedRecord(status));
}

void convertWstringToMultiByte(std::u16string_view wide, tString& text, tStatus2& status)
{
    convertWideToMultiByteString(wide, text, tLanguage::system, tScopedRecord(status));
}

char* formatUnsignedDecimal(char (&buffer)[kDecimalTextSize], uint64_t value)
{
    char* end = std::to_chars(buffer, buffer + kDecimalTextSize - 1, value).ptr;
    *end = '\0';
    return end;
}

} // namespace nQOVNAI100
