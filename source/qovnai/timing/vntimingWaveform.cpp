// A sample clock that is taken from a waveform.
#include "qokrxa/attributeIDs.h"
#include "qokrxfu/tConstCache.h"
#include "qovnai/timing.h"
#include "qovnai/timing/configureTask.h"
#include "qovota/genericAttributes.h"
#include "qowexutils/tWaveformView.h"

using namespace nQOVNAI100;

namespace {

constexpr tValueName kAcquisitionModes[] = {{10123, "Continuous"}, {10178, "Finite"}, {12522, "HWTimedSinglePoint"}};

struct tModelWaveform : tDescriptor {
    iHostWaveform* waveform;

    void logParameter(tCall& call) const
    {
        if (!waveform)
            return;
        if (const tWaveformView view(*waveform); view.isFilled()) {
            call.log.value("hWaveform.Deltax", view->dt, tLogType::specialF64);
            call.log.value("hWaveform.Samples", view->sampleCount);
        }
    }
    bool check(tCall& call) const { return call.checkPointer(waveform); }
    iHostWaveform& argument() const { return *waveform; }
};

void setTimingFromWaveform(tTask* task, tEnumValue acquisitionMode, iHostWaveform& waveform, tStatus2& status)
{
    const tWaveformView view(waveform);
    setStatus(status, view.result(), {kTimingSourceName, 76});
    // Written so that a NaN is refused too.
    if (!(view->dt > 0))
        setStatus(status, kErrorDtNotPositive, {kTimingSourceName, 119});
    if (status.isFatal())
        return;

    const tNameList& all = tConstCache::emptyListW;
    setTimingAttribute<tI32Attribute>(task, all, kSampleTimingType, kSampleClockTiming, status);
    setTimingAttribute<tF64Attribute>(task, all, kSampleClockRate, 1 / view->dt, status);
    setTimingAttribute<tU64Attribute>(task, all, kSamplesPerChannel, view->sampleCount, status);
    setTimingAttribute<tI32Attribute>(task, all, kSampleMode, acquisitionMode, status);
}

} // namespace

int32_t DAQTimingUseWDT(tTask* task, int32_t acquisitionMode, iHostWaveform* waveform, tErrorOut errorInfo) noexcept
{
    return forwardToTask<tAfterError::skip>(
        {"DAQTimingUseWDT", kTimingSourceName}, task, errorInfo, setTimingFromWaveform,
        namedValue("acquisitionMode", kAcquisitionModes, acquisitionMode), tModelWaveform{{}, waveform}, errorReport());
}
