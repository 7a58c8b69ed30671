#include "qokrxfu/timing.h"

#include "standin/qokrxfu/attributes.h"

using namespace nStandIn;

void nQOVOTA100::MAPICfgSampClkTiming(tTask* task, const tWideString& source, double rate, tEdge activeEdge,
                                      tAcquisitionType sampleMode, uint64_t samplesPerChannel, tStatus2& status)
{
    constexpr tEnumValue kSampleClock = 10388;
    if (!recordOperation(__func__, task, source, rate, activeEdge, sampleMode, samplesPerChannel, status))
        return;
    defineAttribute<tI32Attribute>(task, onTiming(), kStandInSampleTimingType, kSampleClock);
    defineAttribute<tF64Attribute>(task, onTiming(), kStandInSampleClockRate, rate).state = tAttributeState::setByUser;
}
