/*
 * Reads numbers and texts from the front of a byte range, most significant byte first. Each read
 * takes its bytes off _unread, so calls must follow the order in which the data was laid out.
 * Every read comes down to readInteger, which consumes nothing and gives 0 once the status is
 * fatal.
 */
#include "qodask/tArrayReader.h"

#include <algorithm>
#include <bit>

namespace nQOVNAI100 {

namespace {

constexpr tOrigin kEndOfData{"tArrayReader", 146};

} // namespace

template <class T>
T tArrayReader::readInteger(tStatus2& status)
{
    if (status.isFatal())
        return 0;
    const size_t available = std::min(sizeof(T), _unread.size());
    uint64_t value = 0;
    // Missing bytes count as zeros at the low end: if only 12 34 (hex) is left, a 32-bit read
    // gives 12340000.
    for (size_t i = 0; i < sizeof(T); ++i)
        value = value << 8 | (i < available ? _unread[i] : 0u);
    _unread = _unread.subspan(available);

    if (available < sizeof(T))
        setStatus(status, kWarningEndOfData, kEndOfData);
    return static_cast<T>(value);
}

template <class tChar>
nQOKRXS100::tBasicString<tChar> tArrayReader::readText(tStatus2& status)
{
    // The length counts characters, not bytes. After an error it is 0, which makes the text empty.
    const size_t length = readU32(status);

    // The length comes from outside, so the bytes that are there limit what is allocated.
    nQOKRXS100::tBasicString<tChar> text;
    // With a length of 10 and 7 bytes left, a wide text gets 3 characters.
    if (!text.resize(std::min(length, _unread.size() / sizeof(tChar)))) {
        status.setCode(kErrorOutOfMemory);
        return {};
    }
    for (tChar& unit : text)
        unit = readInteger<tChar>(status);

    // A cut text may leave an odd byte behind, as in 7 bytes for 2-byte characters. Dropping it
    // keeps later reads from taking it for a value.
    if (text.size() < length) {
        _unread = {};
        setStatus(status, kWarningEndOfData, kEndOfData);
    }
    return text;
}

tString tArrayReader::readString(tStatus2& status)
{
    return readText<char>(status);
}

tWideString tArrayReader::readWideString(tStatus2& status)
{
    return readText<char16_t>(status);
}

int8_t tArrayReader::readI8(tStatus2& status)
{
    return readInteger<int8_t>(status);
}

uint8_t tArrayReader::readU8(tStatus2& status)
{
    return readInteger<uint8_t>(status);
}

int16_t tArrayReader::readI16(tStatus2& status)
{
    return readInteger<int16_t>(status);
}

uint16_t tArrayReader::readU16(tStatus2& status)
{
    return readInteger<uint16_t>(status);
}

int32_t tArrayReader::readI32(tStatus2& status)
{
    return readInteger<int32_t>(status);
}

uint32_t tArrayReader::readU32(tStatus2& status)
{
    return readInteger<uint32_t>(status);
}

int64_t tArrayReader::readI64(tStatus2& status)
{
    return readInteger<int64_t>(status);
}

uint64_t tArrayReader::readU64(tStatus2& status)
{
    return readInteger<uint64_t>(status);
}

float tArrayReader::readF32(tStatus2& status)
{
    // The bits are taken over unchanged, not converted as a number.
    return std::bit_cast<float>(readU32(status));
}

double tArrayReader::readF64(tStatus2& status)
{
    return std::bit_cast<double>(readU64(status));
}

} // namespace nQOVNAI100
