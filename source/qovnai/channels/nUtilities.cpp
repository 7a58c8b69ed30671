#include "qokrxa/nUtilities.h"

#include "qokrxa/channelAttributeIDs.h"
#include "qorusk/reportItems.h"

namespace nQOVNAI100 {

namespace {

enum : tEnumValue {
    kAnalogInput = 10100,
    kAnalogOutput = 10102,
    kCounterInput = 10131,
    kCounterOutput = 10132,
    kDigitalInput = 10151,
    kDigitalOutput = 10153,
    kAuxiliary = 15985,
};

} // namespace

tAttributeID getUsageAttributeForChannelType(tEnumValue channelType, tStatus2& status)
{
    if (status.isFatal())
        return 0;
    switch (channelType) {
    case kAnalogInput: return kAIMeasurementType;
    case kAnalogOutput: return kAOOutputType;
    case kCounterInput: return kCIMeasurementType;
    case kCounterOutput: return kCOOutputType;
    case kDigitalInput:
    case kDigitalOutput: return 0;
    case kAuxiliary: return kAuxiliaryUsageType;
    default: break;
    }

    const auto describe = [&](tStatus2Description& description, tStatus2& describing) {
        addEnumPropertyReportItem(kReportAttributeID, kChannelType, channelType, description, describing);
    };
    setDescribedStatus(status, kErrorInvalidAttributeValue, {"nUtilities", 60}, describe);
    return 0;
}

} // namespace nQOVNAI100
