// Conversions between narrow and wide text. Each reads its input up to the first NUL, does nothing when the record
// holds an error, and leaves its output as it was when it fails.
#pragma once

#include "qorusk/status.h"
#include "qowexutils/language.h"

namespace nQOVNAI100 {

/// `storage` is the origin of the status when there is no memory for the output.
void decodeText(std::string_view text, uint32_t codePage, tWideString& wide, tOrigin storage, tStatusRecord& record);
void encodeText(std::u16string_view wide, uint32_t codePage, tString& text, tOrigin storage, tStatusRecord& record);
/// Whether `decodeText` from a code page would leave `wide` as it is and report nothing: the text holds what `wide`
/// does, in ASCII, and `wide` has no failure to forget. It may say false for some texts that decode to the same.
inline bool decodesUnchanged(std::string_view text, const tWideString& wide)
{
    // The text ends at its first NUL, or where `wide` does.
    const size_t size = wide.size();
    if (wide.storageFailed() || text.size() < size || (text.size() > size && text[size] != '\0'))
        return false;
    // Only the ASCII that `transcode` copies as it is, and no NUL: as a signed char, a unit above 0.
    // Counted up to 0 from below, so that the count's step is its test.
    const char* const textEnd = text.data() + size;
    const char16_t* const heldEnd = wide.data() + size;
    for (auto i = -static_cast<std::ptrdiff_t>(size); i != 0; ++i)
        if (const auto unit = static_cast<signed char>(textEnd[i]);
            unit <= 0 || heldEnd[i] != static_cast<char16_t>(unit))
            return false;
    return true;
}

/// From the system's ANSI code page.
void convertMultiByteToWideString(std::string_view text, tWideString& wide, tStatusRecord& record);
void convertWideToMultiByteString(std::u16string_view wide, tString& text, tLanguage language, tStatusRecord& record);

void convertUTF8ToWideString(std::string_view text, tWideString& wide, tStatusRecord& record);
void convertWideToUTF8String(std::u16string_view wide, tString& text, tStatusRecord& record);

// The system's ANSI code page, for callers that hold a status.
void convertMultiByteToWstring(std::string_view text, tWideString& wide, tStatus2& status);
void convertWstringToMultiByte(std::u16string_view wide, tString& text, tStatus2& status);

/// Holds any unsigned 64-bit number and a terminator.
inline constexpr size_t kDecimalTextSize = 21;

/// Gives the place of the terminator.
char* formatUnsignedDecimal(char (&buffer)[kDecimalTextSize], uint64_t value);

} // namespace nQOVNAI100
