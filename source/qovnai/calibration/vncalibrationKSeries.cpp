// The external calibration of the KSeries modules.
#include "qokrxa/channelAttributeIDs.h"
#include "qokrxfu/calibrationKSeries.h"
#include "qovnai/calibration/logNames.h"
#include "qovnai/calibration/vncalibration.h"
#include "qovnai/calibrationKSeries.h"

using namespace nQOVNAI100;

namespace {

/// The framework takes the maximum first, and the log the minimum.
template <class tOperation, class... tParameters>
int32_t setUpMeasurement(const char* apiName, tOperation operation, uint32_t calHandle, tErrorOut errorInfo,
                         tTextIn channels, double rangeMax, double rangeMin, int32_t measurementType,
                         tParameters&&... parameters)
{
    return inSession(apiName, operation, calHandle, errorInfo, channelNames(channels),
                     loggedOnly(number("rangeMin", rangeMin)), number("rangeMax", rangeMax), rangeMin,
                     enumeration("measType", kAIMeasurementType, measurementType), parameters...);
}

} // namespace

int32_t DAQKSeriesSetCalTemp(uint32_t calHandle, double temperature, tErrorOut errorInfo) noexcept
{
    return inSessionWithoutReport("DAQKSeriesSetCalTemp", MAPIKSeriesSetCalTemp, calHandle, errorInfo,
                                  number("value", temperature), callersErrorText());
}

int32_t DAQKSeriesGetAdjustmentPointsF64(uint32_t calHandle, int32_t function, tArrayOut<double> points,
                                         tErrorOut errorInfo) noexcept
{
    return inSessionWithoutReport("DAQKSeriesGetAdjustmentPointsF64", MAPIKSeriesGetAdjustmentPointsF64, calHandle,
                                  errorInfo, calFunction(function), adjustmentPoints(points), callersErrorText());
}

int32_t DAQKSeriesGetAdjustmentPointsF64WithRange(uint32_t calHandle, int32_t function, double rangeMax,
                                                  double rangeMin, tArrayOut<double> points,
                                                  tErrorOut errorInfo) noexcept
{
    return inSessionWithoutReport("DAQKSeriesGetAdjustmentPointsF64WithRange",
                                  MAPIKSeriesGetAdjustmentPointsF64WithRange, calHandle, errorInfo,
                                  calFunction(function), number("rangeMax", rangeMax), number("rangeMin", rangeMin),
                                  adjustmentPoints(points), callersErrorText());
}

int32_t DAQKSeriesGetAdjustmentPointsF64WithPhysicalChannels(uint32_t calHandle, int32_t function, tTextIn channels,
                                                             tArrayOut<double> points, tErrorOut errorInfo) noexcept
{
    return inSessionWithoutReport("DAQKSeriesGetAdjustmentPointsF64WithPhysicalChannels",
                                  MAPIKSeriesGetAdjustmentPointsF64WithPhysicalChannels, calHandle, errorInfo,
                                  calFunction(function), channelNames(channels), adjustmentPoints(points),
                                  callersErrorText());
}

int32_t DAQKSeriesGetAdjustmentPointsF64WithCoupling(uint32_t calHandle, int32_t function, int32_t coupling,
                                                     tArrayOut<double> points, tErrorOut errorInfo) noexcept
{
    return inSessionWithoutReport("DAQKSeriesGetAdjustmentPointsF64WithCoupling",
                                  MAPIKSeriesGetAdjustmentPointsF64WithCoupling, calHandle, errorInfo,
                                  calFunction(function), namedCoupling(coupling), adjustmentPoints(points));
}

int32_t DAQKSeriesGetAdjustmentPointsI32(uint32_t calHandle, int32_t function, tArrayOut<int32_t> points,
                                         tErrorOut errorInfo) noexcept
{
    return inSessionWithoutReport("DAQKSeriesGetAdjustmentPointsI32", MAPIKSeriesGetAdjustmentPointsI32, calHandle,
                                  errorInfo, calFunction(function), adjustmentPoints(points), callersErrorText());
}

int32_t DAQKSeriesCalSetupF64(uint32_t calHandle, int32_t function, tTextIn channels, double value,
                              tErrorOut errorInfo) noexcept
{
    return inSessionWithoutReport("DAQKSeriesCalSetupF64", MAPIKSeriesCalSetupF64, calHandle, errorInfo,
                                  calFunction(function), text(kChannelNamesEntry, channels), number("value", value));
}

int32_t DAQKSeriesWriteSetupCodeToPhysicalChannels(uint32_t calHandle, int32_t function, tTextIn channels, int32_t code,
                                                   tErrorOut errorInfo) noexcept
{
    return inSessionWithoutReport("DAQKSeriesWriteSetupCodeToPhysicalChannels",
                                  MAPIKSeriesWriteSetupCodeToPhysicalChannels, calHandle, errorInfo,
                                  calFunction(function), channelNames(channels), number("value", code));
}

int32_t DAQ6609Setup(uint32_t calHandle, tTextIn channels, double rangeMax, double rangeMin, int32_t measurementType,
                     tErrorOut errorInfo) noexcept
{
    return setUpMeasurement("DAQ6609Setup", MAPI6609Setup, calHandle, errorInfo, channels, rangeMax, rangeMin,
                            measurementType);
}

int32_t DAQ6472Setup(uint32_t calHandle, tTextIn channels, double rangeMax, double rangeMin, int32_t measurementType,
                     int32_t bridgeConfig, tErrorOut errorInfo) noexcept
{
    return setUpMeasurement("DAQ6472Setup", MAPI6472Setup, calHandle, errorInfo, channels, rangeMax, rangeMin,
                            measurementType, enumeration("bridgeConfig", kAIBridgeConfig, bridgeConfig));
}

int32_t DAQKSeriesAdjustPhysicalChannels(uint32_t calHandle, int32_t function, tTextIn channels, double value,
                                         tErrorOut errorInfo) noexcept
{
    return inSessionWithoutReport("DAQKSeriesAdjustPhysicalChannels", MAPIKSeriesAdjustPhysicalChannels, calHandle,
                                  errorInfo, calFunction(function), channelNames(channels), number("value", value));
}

int32_t DAQKSeriesAdjustPhysicalChannelsWithTerminalConfig(uint32_t calHandle, int32_t function, tTextIn channels,
                                                           int32_t terminalConfig, double value,
                                                           tErrorOut errorInfo) noexcept
{
    return inSessionWithoutReport("DAQKSeriesAdjustPhysicalChannelsWithTerminalConfig",
                                  MAPIKSeriesAdjustPhysicalChannelsWithTerminalConfig, calHandle, errorInfo,
                                  calFunction(function), channelNames(channels), terminalConfig, number("value", value),
                                  loggedOnly(enumeration("terminal configuration", kAITerminalConfig, terminalConfig)));
}

int32_t DAQKSeriesAdjustPhysicalChannelsWithRange(uint32_t calHandle, int32_t function, tTextIn channels,
                                                  double rangeMax, double rangeMin, double value,
                                                  tErrorOut errorInfo) noexcept
{
    return inSessionWithoutReport("DAQKSeriesAdjustPhysicalChannelsWithRange",
                                  MAPIKSeriesAdjustPhysicalChannelsWithRange, calHandle, errorInfo,
                                  calFunction(function), channelNames(channels), number("rangeMax", rangeMax),
                                  number("rangeMin", rangeMin), number("value", value), callersErrorText());
}

int32_t DAQKSeriesAdjustPhysicalChannelsF64WithCoupling(uint32_t calHandle, int32_t function, tTextIn channels,
                                                        int32_t coupling, double value, tErrorOut errorInfo) noexcept
{
    return inSessionWithoutReport("DAQKSeriesAdjustPhysicalChannelsF64WithCoupling",
                                  MAPIKSeriesAdjustPhysicalChannelsF64WithCoupling, calHandle, errorInfo,
                                  calFunction(function), channelNames(channels), namedCoupling(coupling),
                                  number("value", value), callersErrorText());
}

int32_t DAQKSeriesAdjustPhysicalChannelsWithWaveform(uint32_t calHandle, int32_t function, tTextIn channels,
                                                     double frequency, double amplitude, tErrorOut errorInfo) noexcept
{
    return inSessionWithoutReport("DAQKSeriesAdjustPhysicalChannelsWithWaveform",
                                  MAPIKSeriesAdjustPhysicalChannelsWithWaveform, calHandle, errorInfo,
                                  calFunction(function), channelNames(channels), number("frequency", frequency),
                                  number("amplitude", amplitude), callersErrorText());
}

int32_t DAQKSeriesOffsetAdjustPhysicalChannels(uint32_t calHandle, int32_t function, tTextIn channels,
                                               tErrorOut errorInfo) noexcept
{
    return inSessionWithoutReport("DAQKSeriesOffsetAdjustPhysicalChannels", MAPIKSeriesOffsetAdjustPhysicalChannels,
                                  calHandle, errorInfo, calFunction(function), channelNames(channels),
                                  callersErrorText());
}

int32_t DAQKSeriesOffsetAdjustPhysicalChannelsWithRange(uint32_t calHandle, int32_t function, tTextIn channels,
                                                        double rangeMax, double rangeMin, tErrorOut errorInfo) noexcept
{
    return inSessionWithoutReport("DAQKSeriesOffsetAdjustPhysicalChannelsWithRange",
                                  MAPIKSeriesOffsetAdjustPhysicalChannelsWithRange, calHandle, errorInfo,
                                  calFunction(function), channelNames(channels), number("rangeMax", rangeMax),
                                  number("rangeMin", rangeMin), callersErrorText());
}
