// Reading what the object system has serialized.
#pragma once

#include "qorusku/tStatus2.h"
#include "qozubu/containers.h"

namespace nQOKEL100 {

/// Under an error, every operation takes nothing and gives zero or an empty string.
class iDataReader {
public:
    using tStatus2 = nQORUSK100::tStatus2;

    virtual ~iDataReader() = default;

    virtual nQOKRXS100::tString readString(tStatus2& status) = 0;
    virtual nQOKRXS100::tWideString readWideString(tStatus2& status) = 0;
    virtual int8_t readI8(tStatus2& status) = 0;
    virtual uint8_t readU8(tStatus2& status) = 0;
    virtual int16_t readI16(tStatus2& status) = 0;
    virtual uint16_t readU16(tStatus2& status) = 0;
    virtual int32_t readI32(tStatus2& status) = 0;
    virtual uint32_t readU32(tStatus2& status) = 0;
    virtual int64_t readI64(tStatus2& status) = 0;
    virtual uint64_t readU64(tStatus2& status) = 0;
    virtual float readF32(tStatus2& status) = 0;
    virtual double readF64(tStatus2& status) = 0;
};

/// What an object reads itself from.
struct tObjectReader {
    iDataReader& data;
};

} // namespace nQOKEL100
