// Code pages on top of iconv. The system's code page is 1252, as on a western Windows.
#include "os/os.h"

#include <algorithm>
#include <cerrno>

#include <iconv.h>

namespace nQOVNAI100::nOS {

namespace {

constexpr char kWideEncoding[] = "UTF-16LE";

const char* getEncoding(uint32_t codePage)
{
    switch (codePage) {
    case kSystemCodePage:
    case 1252: return "CP1252";
    case 932: return "CP932";
    case 936: return "CP936";
    case 949: return "CP949";
    case kUTF8CodePage: return "UTF-8";
    default: return nullptr;
    }
}

class tConverter {
public:
    tConverter(const char* from, const char* to) : _handle(from && to ? iconv_open(to, from) : invalidHandle()) {}
    ~tConverter()
    {
        if (_handle != invalidHandle())
            iconv_close(_handle);
    }
    tConverter(const tConverter&) = delete;
    tConverter& operator=(const tConverter&) = delete;

    /// Each unit that cannot be converted becomes the replacement.
    template <class tFrom, class tTo>
    size_t convert(std::basic_string_view<tFrom> text, std::span<tTo> buffer, std::basic_string_view<tTo> replacement)
    {
        if (_handle == invalidHandle())
            return 0;

        size_t length = 0;
        const auto append = [&](std::basic_string_view<tTo> piece) {
            if (length + piece.size() <= buffer.size())
                std::ranges::copy(piece, buffer.data() + length);
            length += piece.size();
        };

        char* input = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
        size_t inputLeft = text.size() * sizeof(tFrom);
        while (inputLeft > 0) {
            tTo chunk[256];
            char* output = reinterpret_cast<char*>(chunk);
            size_t outputLeft = sizeof(chunk);
            const bool stuck = iconv(_handle, &input, &inputLeft, &output, &outputLeft) == SIZE_MAX && errno != E2BIG;
            append({chunk, (sizeof(chunk) - outputLeft) / sizeof(tTo)});
            if (stuck) {
                append(replacement);
                // Some decoders have passed over the unit already.
                const size_t skipped = std::min(sizeof(tFrom), inputLeft);
                input += skipped;
                inputLeft -= skipped;
            }
        }
        return buffer.empty() || length <= buffer.size() ? length : 0;
    }

private:
    static iconv_t invalidHandle() { return reinterpret_cast<iconv_t>(-1); } // NOLINT(performance-no-int-to-ptr)

    iconv_t _handle;
};

} // namespace

size_t convertToWide(uint32_t codePage, std::string_view text, std::span<char16_t> buffer)
{
    return tConverter(getEncoding(codePage), kWideEncoding).convert(text, buffer, std::u16string_view(u"\uFFFD"));
}

size_t convertToMultiByte(uint32_t codePage, std::u16string_view text, std::span<char> buffer)
{
    const std::string_view replacement = codePage == kUTF8CodePage ? "\xEF\xBF\xBD" : "?";
    return tConverter(kWideEncoding, getEncoding(codePage)).convert(text, buffer, replacement);
}

} // namespace nQOVNAI100::nOS
