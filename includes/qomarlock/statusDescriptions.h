// The library's own classes of status descriptions.
#pragma once

#include "qorusk/reportItems.h"

namespace nQOVNAI100 {
inline namespace nQOMARLOCK_1_0 {

class tGenericStatusDescription : public tStatus2Description {
protected:
    struct tReleaser {
        void operator()(tStatus2Description* description) const { description->release(); }
    };

    // Room for what a derived description has beside its report items.
    std::unique_ptr<tStatus2Description, tReleaser> _detail;
    uint32_t _detailCode = 0;
};

/// A value that is none of those which an enumerated attribute allows.
template <std::same_as<tEnumValue> T>
class tDiscreteRangeErrorDescription : public tGenericStatusDescription {
public:
    tDiscreteRangeErrorDescription(T refused, tAttributeID id, const tVector<T>& allowed, tStatus2& status)
    {
        addPropertyIDReportItem(kReportAttributeID, id, *this, status);
        addEnumPropertyReportItem(kReportRefusedValue, id, refused, *this, status);
        addEnumPropertyListReportItem(kReportAllowedValues, id, allowed, *this, status);
    }
};

} // namespace nQOMARLOCK_1_0
} // namespace nQOVNAI100
