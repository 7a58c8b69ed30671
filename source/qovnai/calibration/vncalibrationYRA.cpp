// The external calibration of the dynamic-signal (YRA) devices.
#include "qokrxa/channelAttributeIDs.h"
#include "qokrxfu/calibrationYRA.h"
#include "qovnai/calibration/vncalibration.h"
#include "qovnai/calibrationYRA.h"

using namespace nQOVNAI100;

namespace {

tText channelName(tTextIn channel)
{
    return trimmedText("physicalChannelName", channel);
}

tEnumeration terminalConfiguration(int32_t value)
{
    return enumeration("terminal configuration", kAOTerminalConfig, value);
}

constexpr auto adjustInputs = [](auto&&... arguments) { adjustYRAAICal(arguments...); };

} // namespace

int32_t DAQYRASetCalTemp(uint32_t calHandle, double temperature, tErrorOut errorInfo) noexcept
{
    return inSessionWithoutReport("DAQYRASetCalTemp", MAPIYRASetCalTemp, calHandle, errorInfo,
                                  number("value", temperature), callersErrorText());
}

int32_t DAQAdjustYRAAICal1_11(uint32_t calHandle, uint8_t inputsShorted, double referenceVoltage,
                              tErrorOut errorInfo) noexcept
{
    return inSession("DAQAdjustYRAAICal", adjustInputs, calHandle, errorInfo, boolean("inputsShorted", inputsShorted),
                     number("referenceVoltage", referenceVoltage));
}

int32_t DAQAdjustYRAAICal(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept
{
    return DAQAdjustYRAAICal1_11(calHandle, false, referenceVoltage, errorInfo);
}

int32_t DAQAdjustYRAAICalWithGainAndCoupling(uint32_t calHandle, int32_t coupling, double gain, double referenceVoltage,
                                             tErrorOut errorInfo) noexcept
{
    return inSession("DAQAdjustYRAAICalWithGainAndCoupling", adjustInputs, calHandle, errorInfo, coupling,
                     number("gain", gain), number("referenceVoltage", referenceVoltage),
                     loggedOnly(enumeration("coupling", kAICoupling, coupling)));
}

int32_t DAQAdjustYRAAOCal(uint32_t calHandle, uint32_t channel, double requestedLow, double actualLow,
                          double requestedHigh, double actualHigh, double gain, tErrorOut errorInfo) noexcept
{
    return inSession("DAQAdjustYRAAOCal", adjustYRAAOCal, calHandle, errorInfo, number("channel", channel),
                     requestedLow, number("actualLowVoltage", actualLow), number("requestedHighVoltage", requestedHigh),
                     number("actualHighVoltage", actualHigh), number("gainSetting", gain));
}

int32_t DAQAdjustYRATimebaseCal(uint32_t calHandle, double referenceFrequency, tErrorOut errorInfo) noexcept
{
    return inSession("DAQAdjustYRATimebaseCal", adjustYRATimebaseCal, calHandle, errorInfo,
                     number("referenceFrequency", referenceFrequency));
}

int32_t DAQSetupYRAAOTimebaseCal(uint32_t calHandle, double* expectedFrequency, tErrorOut errorInfo) noexcept
{
    return inSessionWithoutReport("DAQSetupYRAAOTimebaseCal", setupYRAAOTimebaseCal, calHandle, errorInfo,
                                  handedThrough("*expectedFrequency", expectedFrequency));
}

int32_t DAQAdjustYRAAOTimebaseCal(uint32_t calHandle, double measuredFrequency, uint8_t* isComplete,
                                  tErrorOut errorInfo) noexcept
{
    return inSession("DAQAdjustYRAAOTimebaseCal", adjustYRAAOTimebaseCal, calHandle, errorInfo,
                     number("measuredFrequency", measuredFrequency),
                     lowByte("*calComplete", isComplete, tLogType::boolean));
}

int32_t DAQGet8152AdjustmentPoints(uint32_t calHandle, int32_t terminalConfig, double gain, tArrayOut<double> points,
                                   tErrorOut errorInfo) noexcept
{
    return inSession("DAQGetYRA8152AdjustmentPoints", getYRA8152CalAdjustmentPoints, calHandle, errorInfo,
                     terminalConfiguration(terminalConfig), number("gain", gain), adjustmentPoints(points));
}

int32_t DAQSetup8152Cal(uint32_t calHandle, tTextIn channels, int32_t terminalConfig, double gain, double outputVoltage,
                        tErrorOut errorInfo) noexcept
{
    return inSession("DAQSetup8152Cal", setupYRA8152Cal, calHandle, errorInfo, channelNames(channels),
                     terminalConfiguration(terminalConfig), number("gain", gain),
                     number("outputVoltage", outputVoltage));
}

int32_t DAQAdjust8152Cal(uint32_t calHandle, tTextIn channel, double referenceVoltage, tErrorOut errorInfo) noexcept
{
    return inSession("DAQAdjust8152Cal", adjustYRA8152Cal, calHandle, errorInfo, channelName(channel),
                     number("referenceVoltage", referenceVoltage));
}

int32_t DAQAdjust8290AOCal(uint32_t calHandle, tTextIn channel, double gain, double offset,
                           tErrorOut errorInfo) noexcept
{
    return inSession("DAQAdjust8290AOCal", adjustYRA8290Cal, calHandle, errorInfo, channelName(channel),
                     number("gain", gain), number("offset", offset));
}

int32_t DAQSetup8637Cal(uint32_t calHandle, tTextIn channels, int32_t calMode, tErrorOut errorInfo) noexcept
{
    return inSession("DAQSetup8637Cal", setupYRA8637Cal, calHandle, errorInfo, channelNames(channels),
                     enumeration("calMode", kAIMeasurementType, calMode));
}
