// The boards and modules that are adjusted in one step, without a setup.
#include "qokrxfu/calibrationSingleStep.h"
#include "qovnai/calibration/vncalibration.h"
#include "qovnai/calibrationSingleStep.h"

using namespace nQOVNAI100;

namespace {

constexpr tCalFunction kAdjust7093 = 12568;
constexpr tCalFunction kAdjust7825 = 12569;
constexpr tCalFunction kAdjust7316 = 12570;

int32_t adjustModule(const char* apiName, tCalFunction function, uint32_t calHandle, tText channels, double gain,
                     double reference, tErrorOut errorInfo)
{
    return inSession(apiName, aiChanGainCalAdjust, calHandle, errorInfo, channels, number("gain", gain),
                     number("refInputValue", reference), function);
}

} // namespace

int32_t DAQWSeriesCalAdjust(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept
{
    return inSession("DAQWSeriesCalAdjust", MAPIWSeriesCalAdjust, calHandle, errorInfo,
                     number("referenceVoltage", referenceVoltage));
}

int32_t DAQTSeriesCalAdjust(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept
{
    return inSession("DAQTSeriesCalAdjust", MAPITSeriesCalAdjust, calHandle, errorInfo,
                     number("referenceVoltage", referenceVoltage));
}

int32_t DAQVSeriesCalAdjust(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept
{
    return inSession("DAQVSeriesCalAdjust", MAPIVSeriesCalAdjust, calHandle, errorInfo,
                     number("referenceVoltage", referenceVoltage));
}

int32_t DAQYSeriesCalAdjust(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept
{
    return inSession("DAQYSeriesCalAdjust", MAPIYSeriesCalAdjust, calHandle, errorInfo,
                     number("referenceVoltage", referenceVoltage));
}

int32_t DAQZRSeriesCalAdjust(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept
{
    return inSession("DAQZRSeriesCalAdjust", MAPIZRSeriesCalAdjust, calHandle, errorInfo,
                     number("referenceVoltage", referenceVoltage));
}

int32_t DAQAdjustWEPTimebaseCal(uint32_t calHandle, double referenceFrequency, tErrorOut errorInfo) noexcept
{
    return inSession("DAQAdjustWEPTimebaseCal", MAPIWEPCalTimebaseAdjust, calHandle, errorInfo,
                     number("referenceFrequency", referenceFrequency));
}

int32_t DAQ7093CalAdjust(uint32_t calHandle, tTextIn channels, double gain, double reference,
                         tErrorOut errorInfo) noexcept
{
    return adjustModule("DAQ7093CalAdjust", kAdjust7093, calHandle, channelNames(channels, 516_line), gain, reference,
                        errorInfo);
}

int32_t DAQ7825CalAdjust(uint32_t calHandle, tTextIn channels, double gain, double reference,
                         tErrorOut errorInfo) noexcept
{
    return adjustModule("DAQ7825CalAdjust", kAdjust7825, calHandle, channelNames(channels, 557_line), gain, reference,
                        errorInfo);
}

int32_t DAQ7316CalAdjust(uint32_t calHandle, tTextIn channels, double gain, double reference,
                         tErrorOut errorInfo) noexcept
{
    return adjustModule("DAQ7316CalAdjust", kAdjust7316, calHandle, channelNames(channels, 598_line), gain, reference,
                        errorInfo);
}

int32_t DAQ7461CalAdjust(uint32_t calHandle, tTextIn channels, double lowPassFrequency, uint8_t trackHoldEnabled,
                         double reference, tErrorOut errorInfo) noexcept
{
    return inSession("DAQ7461CalAdjust", module7461CalAdjust, calHandle, errorInfo, channelNames(channels, 641_line),
                     number("lowPassFreq", lowPassFrequency), boolean("trackHoldEnabled", trackHoldEnabled),
                     number("refInputValue", reference));
}
