#include "qorusk/reportItems.h"

#include <algorithm>

#include "qorusku/tGenericStatusDescription.h"

namespace nQOVNAI100 {

void addPropertyIDReportItem(int32_t key, tAttributeID id, tStatus2Description& description, tStatus2& status)
{
    description.addReportItem(key, tPropertyIDReportable(id, status), status);
}

void addEnumPropertyReportItem(int32_t key, tAttributeID id, tEnumValue value, tStatus2Description& description,
                               tStatus2& status)
{
    description.addReportItem(key, tEnumPropertyReportable(id, value, status), status);
}

void addEnumPropertyListReportItem(int32_t key, tAttributeID id, const tVector<tEnumValue>& values,
                                   tStatus2Description& description, tStatus2& status)
{
    description.addReportItem(key, tEnumPropertyReportable(id, values, status), status);
}

void setStatusWithAttributeID(tAttributeID id, int32_t code, tOrigin origin, tStatus2& status)
{
    setDescribedStatus(status, code, origin, [id](tStatus2Description& description, tStatus2& describing) {
        addPropertyIDReportItem(kReportAttributeID, id, description, describing);
    });
}

void addChannelErrorContextToStatus(tStatus2Description* description, const tWideString& channel)
{
    if (auto* generic = nQOKEL100::objectCast<nQOBRUN100::tGenericStatusDescription>(description)) {
        const auto namesChannel = [](const nQOBRUN100::tUsageAndDataType& entry) {
            return entry.usage == kReportChannel || entry.usage == kReportChannelAlternative;
        };
        if (std::ranges::none_of(generic->getUsageAndDataTypeList(), namesChannel))
            generic->setUsage(kReportChannel, channel);
    } else if (description) {
        // The failure that is being described matters more than a failure to describe it.
        tStatus2 dropped;
        uint32_t position = 0;
        if (!description->findMatchingUsageType(kReportChannelAlternative, position, dropped) &&
            !description->findMatchingUsageType(kReportChannel, position, dropped))
            addValueReportItem(kReportChannel, channel, *description, dropped);
    }
}

} // namespace nQOVNAI100
