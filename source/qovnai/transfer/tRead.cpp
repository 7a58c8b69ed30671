#include "qovnai/transfer/tRead.h"

#include "qorusk/reportItems.h"

namespace nQOVNAI100 {

uint32_t tRead::resolveSamplesPerChannelToRead(tTask* task, int32_t asked, tStatus2& status)
{
    if (status.isFatal())
        return 0;
    if (asked == kAllSamples)
        return static_cast<uint32_t>(
            std::clamp<int64_t>(MAPICalculateNumberOfSamplesToRead(task, status), 0, INT32_MAX));

    const auto describe = [asked](tStatus2Description& description, tStatus2& describing) {
        addValueReportItem(kReportRequestedSampleCount, int64_t{asked}, description, describing);
    };
    setDescribedStatus(status, kErrorNegativeSampleCount, {"read", 160}, describe);
    return 0;
}

} // namespace nQOVNAI100
