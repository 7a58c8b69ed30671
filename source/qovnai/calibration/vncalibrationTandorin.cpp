// The external calibration of the Tandorin modules.
#include "qokrxa/channelAttributeIDs.h"
#include "qokrxfu/calibrationTandorin.h"
#include "qovnai/calibration/vncalibration.h"
#include "qovnai/calibrationTandorin.h"

using namespace nQOVNAI100;

namespace {

// The steps that several input modules have in common.

int32_t setUpRange(const char* apiName, decltype(MAPITandorin7182CalSetup)* operation, uint32_t calHandle,
                   tTextIn channels, double rangeMax, double rangeMin, tErrorOut errorInfo)
{
    return inSession(apiName, operation, calHandle, errorInfo, channelNames(channels), number("rangeMax", rangeMax),
                     number("rangeMin", rangeMin));
}

int32_t getPoints(const char* apiName, decltype(MAPITandorin7182GetAdjustmentPointsF64)* operation, uint32_t calHandle,
                  tArrayOut<double> points, tErrorOut errorInfo)
{
    return inSession(apiName, operation, calHandle, errorInfo, adjustmentPoints(points));
}

int32_t adjustToReference(const char* apiName, decltype(MAPITandorin7182CalAdjust)* operation, uint32_t calHandle,
                          double referenceVoltage, tErrorOut errorInfo)
{
    return inSession(apiName, operation, calHandle, errorInfo, number("referenceVoltage", referenceVoltage));
}

tEnumeration kindOfOutput(int32_t outputType)
{
    return enumeration("outputType", kAOOutputType, outputType);
}

} // namespace

int32_t DAQSetup751xAICal(uint32_t calHandle, tTextIn channels, double excitation, tErrorOut errorInfo) noexcept
{
    return inSession("DAQSetup751xAICal", MAPITandorin751xCalSetup, calHandle, errorInfo, channelNames(channels),
                     number("excitation", excitation));
}

int32_t DAQAdjust751xAICal(uint32_t calHandle, double referenceVoltage, double secondValue, int32_t option,
                           tErrorOut errorInfo) noexcept
{
    return inSession("DAQAdjust751xAICal", MAPITandorin751xCalAdjust, calHandle, errorInfo,
                     number("referenceVoltage", referenceVoltage), secondValue, option);
}

int32_t DAQSetup7268AICal(uint32_t calHandle, tTextIn channels, int32_t calMode, double rangeMax, double rangeMin,
                          double excitation, tErrorOut errorInfo) noexcept
{
    return inSession("DAQSetup7268AICal", MAPITandorin7268CalSetup, calHandle, errorInfo, channelNames(channels),
                     enumeration("calMode", kAIMeasurementType, calMode), number("rangeMax", rangeMax),
                     number("rangeMin", rangeMin), number("excitation", excitation));
}

int32_t DAQ7268GetAdjustmentPoints(uint32_t calHandle, tArrayOut<double> points, tErrorOut errorInfo) noexcept
{
    return getPoints("DAQ7268GetAdjustmentPoints", MAPITandorin7268GetAdjustmentPointsF64, calHandle, points,
                     errorInfo);
}

int32_t DAQAdjust7268AICal(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept
{
    return adjustToReference("DAQAdjust7268AICal", MAPITandorin7268CalAdjust, calHandle, referenceVoltage, errorInfo);
}

int32_t DAQSetup7182AICal(uint32_t calHandle, tTextIn channels, double rangeMax, double rangeMin,
                          tErrorOut errorInfo) noexcept
{
    return setUpRange("DAQSetup7182AICal", MAPITandorin7182CalSetup, calHandle, channels, rangeMax, rangeMin,
                      errorInfo);
}

int32_t DAQ7182GetAdjustmentPoints(uint32_t calHandle, tArrayOut<double> points, tErrorOut errorInfo) noexcept
{
    return getPoints("DAQ7182GetAdjustmentPoints", MAPITandorin7182GetAdjustmentPointsF64, calHandle, points,
                     errorInfo);
}

int32_t DAQAdjust7182AICal(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept
{
    return adjustToReference("DAQAdjust7182AICal", MAPITandorin7182CalAdjust, calHandle, referenceVoltage, errorInfo);
}

int32_t DAQSetup7654AICal(uint32_t calHandle, tTextIn channels, double rangeMax, double rangeMin,
                          tErrorOut errorInfo) noexcept
{
    return setUpRange("DAQSetup7654AICal", MAPITandorin7654CalSetup, calHandle, channels, rangeMax, rangeMin,
                      errorInfo);
}

int32_t DAQ7654GetAdjustmentPoints(uint32_t calHandle, tArrayOut<double> points, tErrorOut errorInfo) noexcept
{
    return getPoints("DAQ7654GetAdjustmentPoints", MAPITandorin7654GetAdjustmentPointsF64, calHandle, points,
                     errorInfo);
}

int32_t DAQAdjust7654AICal(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept
{
    return adjustToReference("DAQAdjust7654AICal", MAPITandorin7654CalAdjust, calHandle, referenceVoltage, errorInfo);
}

int32_t DAQSetup7239AICal(uint32_t calHandle, tTextIn channels, double rangeMax, double rangeMin,
                          tErrorOut errorInfo) noexcept
{
    return setUpRange("DAQSetup7239AICal", MAPITandorin7239CalSetup, calHandle, channels, rangeMax, rangeMin,
                      errorInfo);
}

int32_t DAQ7239GetAdjustmentPoints(uint32_t calHandle, tArrayOut<double> points, tErrorOut errorInfo) noexcept
{
    return getPoints("DAQ7239GetAdjustmentPoints", MAPITandorin7239GetAdjustmentPointsF64, calHandle, points,
                     errorInfo);
}

int32_t DAQAdjust7239AICal(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept
{
    return adjustToReference("DAQAdjust7239AICal", MAPITandorin7239CalAdjust, calHandle, referenceVoltage, errorInfo);
}

int32_t DAQSetup7907AICal(uint32_t calHandle, tTextIn channels, double rangeMax, double rangeMin,
                          tErrorOut errorInfo) noexcept
{
    return setUpRange("DAQSetup7907AICal", MAPITandorin7907CalSetup, calHandle, channels, rangeMax, rangeMin,
                      errorInfo);
}

int32_t DAQ7907GetAdjustmentPoints(uint32_t calHandle, tArrayOut<double> points, tErrorOut errorInfo) noexcept
{
    return getPoints("DAQ7907GetAdjustmentPoints", MAPITandorin7907GetAdjustmentPointsF64, calHandle, points,
                     errorInfo);
}

int32_t DAQAdjust7907AICal(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept
{
    return adjustToReference("DAQAdjust7907AICal", MAPITandorin7907CalAdjust, calHandle, referenceVoltage, errorInfo);
}

int32_t DAQAdjust7548AICal(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept
{
    return adjustToReference("DAQAdjust7548AICal", MAPITandorin7548CalAdjust, calHandle, referenceVoltage, errorInfo);
}

int32_t DAQAdjust7371AICal(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept
{
    return adjustToReference("DAQAdjust7371AICal", MAPITandorin7371CalAdjust, calHandle, referenceVoltage, errorInfo);
}

int32_t DAQAdjust7716AICal(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept
{
    return adjustToReference("DAQAdjust7716AICal", MAPITandorin7716CalAdjust, calHandle, referenceVoltage, errorInfo);
}

int32_t DAQAdjust7989AICal(uint32_t calHandle, tTextIn channels, double referenceVoltage, tErrorOut errorInfo) noexcept
{
    return inSession("DAQAdjust7989AICal", MAPITandorin7989CalAdjust, calHandle, errorInfo, channelNames(channels),
                     number("referenceVoltage", referenceVoltage));
}

int32_t DAQAdjust7604AICal(uint32_t calHandle, tTextIn channels, tArrayIn<double> references,
                           tErrorOut errorInfo) noexcept
{
    return inSession("DAQAdjust7604AICal", MAPITandorin7604CalAdjust, calHandle, errorInfo, channelNames(channels),
                     array("referenceValues", references));
}

int32_t DAQ7840GetAdjustmentPoints(uint32_t calHandle, int32_t outputType, tArrayOut<double> points,
                                   tErrorOut errorInfo) noexcept
{
    return inSession("DAQ7840GetAdjustmentPoints", MAPITandorin7840GetAdjustmentPointsF64, calHandle, errorInfo,
                     kindOfOutput(outputType), adjustmentPoints(points));
}

int32_t DAQSetup7840AOCal(uint32_t calHandle, tTextIn channels, int32_t outputType, double outputValue,
                          tErrorOut errorInfo) noexcept
{
    return inSession("DAQSetup7840AOCal", MAPITandorin7840CalSetup, calHandle, errorInfo, channelNames(channels),
                     kindOfOutput(outputType), number("outputValue", outputValue));
}

int32_t DAQAdjust7840AOCal(uint32_t calHandle, tTextIn channels, double referenceValue, tErrorOut errorInfo) noexcept
{
    return inSession("DAQAdjust7840AOCal", MAPITandorin7840CalAdjust, calHandle, errorInfo, channelNames(channels),
                     number("referenceValue", referenceValue));
}
