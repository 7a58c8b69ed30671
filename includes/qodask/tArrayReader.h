#pragma once

#include <span>

#include "qokelu/iDataReader.h"
#include "qorusk/status.h"

namespace nQOVNAI100 {

/// Reads serialized data from bytes in memory: numbers with their most significant byte first, strings behind a 32-bit
/// length. The end of the data is a warning; a number then keeps the bytes that it got, a string its whole characters.
class tArrayReader final : public nQOKEL100::iDataReader {
public:
    explicit tArrayReader(std::span<const uint8_t> bytes) : _unread(bytes) {}

    tString readString(tStatus2& status) override;
    tWideString readWideString(tStatus2& status) override;
    int8_t readI8(tStatus2& status) override;
    uint8_t readU8(tStatus2& status) override;
    int16_t readI16(tStatus2& status) override;
    uint16_t readU16(tStatus2& status) override;
    int32_t readI32(tStatus2& status) override;
    uint32_t readU32(tStatus2& status) override;
    int64_t readI64(tStatus2& status) override;
    uint64_t readU64(tStatus2& status) override;
    float readF32(tStatus2& status) override;
    double readF64(tStatus2& status) override;

private:
    template <class T>
    T readInteger(tStatus2& status);
    template <class tChar>
    nQOKRXS100::tBasicString<tChar> readText(tStatus2& status);

    std::span<const uint8_t> _unread;
};

} // namespace nQOVNAI100
