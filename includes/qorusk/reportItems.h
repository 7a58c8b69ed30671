// The facts that an error carries beside its code: which attribute, which value, which channel. The error reporter
// turns them into the extended error text.
#pragma once

#include "qorusk/tIntrinsicTypeReportable.h"

namespace nQOVNAI100 {

using nQORUSK100::tEnumPropertyReportable;
using nQORUSK100::tPropertyIDReportable;

/// What a report item means.
enum tReportKey : int32_t {
    kReportChannel = 0,
    /// Only the framework attaches this one.
    kReportChannelAlternative = 1,
    kReportAllowedValues = 19,
    kReportRefusedValue = 36,
    kReportAttributeID = 43,
    kReportRequestedValue = 44,
    kReportRequestedSampleCount = 48,
    kReportCount = 49,
    kReportAttributeValue = 83,
    kReportRefusedName = 177,
    kReportCharacterPosition = 194,
};

/// The type of the value is the type of the item.
template <tIntrinsicType T>
void addValueReportItem(int32_t key, const T& value, tStatus2Description& description, tStatus2& status)
{
    description.addReportItem(key, tIntrinsicTypeReportable<T>(value, status), status);
}

void addPropertyIDReportItem(int32_t key, tAttributeID id, tStatus2Description& description, tStatus2& status);
void addEnumPropertyReportItem(int32_t key, tAttributeID id, tEnumValue value, tStatus2Description& description,
                               tStatus2& status);
void addEnumPropertyListReportItem(int32_t key, tAttributeID id, const tVector<tEnumValue>& values,
                                   tStatus2Description& description, tStatus2& status);

/// Merges a status whose items `describe(description, status)` adds. When that fails, its failure is merged instead.
template <class tDescribe>
void setDescribedStatus(tStatus2& status, int32_t code, tOrigin origin, tDescribe describe)
{
    if (status.isFatal())
        return;
    tStatus2 describing;
    tStatus2Description description;
    describe(description, describing);
    if (describing.isFatal())
        status.merge(describing);
    else
        setStatus(status, code, origin, &description);
}

/// Merges a status that names the attribute which it concerns.
[[gnu::cold]] void setStatusWithAttributeID(tAttributeID id, int32_t code, tOrigin origin, tStatus2& status);

/// Names the channel in the description of a failure, unless it names one already. A bare code has no description.
void addChannelErrorContextToStatus(tStatus2Description* description, const tWideString& channel);

} // namespace nQOVNAI100
