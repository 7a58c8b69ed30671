// How a reader tells of each channel's start time, sample interval and named attributes.
#pragma once

#include "qokrxfu/types.h"
#include "qozubu/tZJTimeAbsolute.h"

/// A span of time: a signed 128-bit count of 2^-64 s.
struct tZJTimeRelative {
    uint64_t fraction = 0;
    int64_t seconds = 0;
};

namespace nQOPIVA200 {

using namespace nQOVOTA100;

enum class tTextEncoding { system, utf8 };

template <tTextEncoding>
class iMultiChannelStreamAttributes {
public:
    virtual void setT0(uint32_t channel, const tZJTimeAbsolute& t0, tStatus2& status) = 0;
    virtual void setDt(uint32_t channel, const tZJTimeRelative& dt, tStatus2& status) = 0;
    virtual void setStringAttribute(uint32_t channel, const tString& name, const tString& value, tStatus2& status) = 0;
    virtual void setF64Attribute(uint32_t channel, const tString& name, const double& value, tStatus2& status) = 0;
    virtual void setInt32AttributeA(uint32_t channel, const tString& name, int32_t value, tStatus2& status) = 0;
    virtual void setInt32AttributeB(uint32_t channel, const tString& name, int32_t value, tStatus2& status) = 0;

protected:
    ~iMultiChannelStreamAttributes() = default;
};

using iMultiChannelStreamAttributes2 = iMultiChannelStreamAttributes<tTextEncoding::system>;
using iMultiChannelStreamAttributesUtf8 = iMultiChannelStreamAttributes<tTextEncoding::utf8>;

} // namespace nQOPIVA200
