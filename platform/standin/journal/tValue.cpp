/*
 * Converts text between UTF-16 and UTF-8, one code point at a time, and builds list values whose
 * text is joined from that of their elements.
 */
#include "standin/journal/tValue.h"

#include <bit>

namespace nStandIn {

std::string toUTF8(std::u16string_view text)
{
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t point = text[i];
        if ((point & 0xFC00) == 0xD800 && i + 1 < text.size())
            point = 0x10000 + ((point & 0x3FF) << 10) + (text[++i] & 0x3FFu);
        const int trailing = (point >= 0x80) + (point >= 0x800) + (point >= 0x10000);
        // For U+20AC trailing is 2, so the low byte of lead is 0xE0 and the bytes come out as E2
        // 82 AC.
        const uint32_t lead = trailing ? 0xFF80u >> trailing : 0;
        bytes += static_cast<char>(lead | point >> 6 * trailing);
        for (int shift = 6 * (trailing - 1); shift >= 0; shift -= 6)
            bytes += static_cast<char>(0x80 | (point >> shift & 0x3F));
    }
    return bytes;
}

std::u16string fromUTF8(std::string_view text)
{
    std::u16string units;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i++]);
        // The count of leading ones is 0 for ASCII and 3 for 0xE2, whose payload mask is then
        // 0x0F.
        const int length = std::countl_one(lead);
        uint32_t point = lead & (0x7Fu >> length);
        for (int taken = 1; taken < length && i < text.size(); ++taken)
            point = point << 6 | (text[i++] & 0x3Fu);
        if (point >= 0x10000) {
            units += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            point = 0xDC00 + (point & 0x3FF);
        }
        units += static_cast<char16_t>(point);
    }
    return units;
}

tValue listOf(std::vector<tValue> items)
{
    tValue list("[");
    for (const tValue& item : items)
        list.text += (&item == items.data() ? "" : ", ") + item.text;
    list.text += ']';
    // Moved only after the loop, which still reads the elements and finds the first by its
    // address.
    list.items = std::move(items);
    return list;
}

} // namespace nStandIn
