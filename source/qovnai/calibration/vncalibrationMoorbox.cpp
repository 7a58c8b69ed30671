// The external calibration of the Moorbox devices.
#include "qokrxa/channelAttributeIDs.h"
#include "qokrxfu/calibrationMoorbox.h"
#include "qovnai/calibration/logNames.h"
#include "qovnai/calibration/vncalibration.h"
#include "qovnai/calibrationMoorbox.h"

using namespace nQOVNAI100;

int32_t DAQMoorboxSetCalTemp(uint32_t calHandle, double temperature, tErrorOut errorInfo) noexcept
{
    return inSessionWithoutReport("DAQMoorboxSetCalTemp", MAPIMoorboxSetCalTemp, calHandle, errorInfo,
                                  number("value", temperature), callersErrorText());
}

int32_t DAQMoorboxCalRangeSetup(uint32_t calHandle, int32_t function, double rangeMax, double rangeMin,
                                tErrorOut errorInfo) noexcept
{
    return inSession("DAQMoorboxCalRangeSetup", MAPIMoorboxCalRangeSetup, calHandle, errorInfo, calFunction(function),
                     number("rangeMax", rangeMax), number("rangeMin", rangeMin));
}

int32_t DAQMoorboxCalBridgeSetup(uint32_t calHandle, int32_t function, tTextIn channels, int32_t bridgeConfig,
                                 double excitation, tErrorOut errorInfo) noexcept
{
    return inSession("DAQMoorboxCalBridgeSetup", MAPIMoorboxCalBridgeSetup, calHandle, errorInfo, calFunction(function),
                     channelNames(channels), enumeration("bridgeConfig", kAIBridgeConfig, bridgeConfig),
                     number("excitationValue", excitation));
}

int32_t DAQMoorboxGetAdjustmentPointsF64(uint32_t calHandle, int32_t function, tArrayOut<double> points,
                                         tErrorOut errorInfo) noexcept
{
    return inSessionWithoutReport("DAQMoorboxGetAdjustmentPointsF64", MAPIMoorboxGetAdjustmentPointsF64, calHandle,
                                  errorInfo, calFunction(function), adjustmentPoints(points), callersErrorText());
}

int32_t DAQMoorboxAdjustPhysicalChannels(uint32_t calHandle, int32_t function, tTextIn channels, double value,
                                         tErrorOut errorInfo) noexcept
{
    return inSessionWithoutReport("DAQMoorboxAdjustPhysicalChannels", MAPIMoorboxAdjustPhysicalChannels, calHandle,
                                  errorInfo, calFunction(function), channelNames(channels), number("value", value));
}

int32_t DAQMoorboxAdjustWithErrReport(uint32_t calHandle, int32_t function, double value, double* extraLocation,
                                      double* asFoundGainError, double* asFoundOffsetError,
                                      tErrorOut errorInfo) noexcept
{
    return inSessionWithoutReport("DAQMoorboxAdjustWithErrReport", MAPIMoorboxAdjustWithErrorReporting, calHandle,
                                  errorInfo, calFunction(function), number("value", value),
                                  pointee(kUnlogged, extraLocation), pointee("*asFoundGainError", asFoundGainError),
                                  pointee("*asFoundOffsetError", asFoundOffsetError));
}
