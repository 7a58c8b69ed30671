// The external calibration of the devices that follow a procedure of modes.
#include "qokrxfu/calibrationProcedures.h"
#include "qovnai/calibration/vncalibration.h"
#include "qovnai/calibrationProcedures.h"

using namespace nQOVNAI100;

namespace {

constexpr tValueName kModes[] = {
    {14724, "CalModeNeg10Vto10V"},
    {14725, "CalModeNeg60Vto60V"},
    {14726, "CalModeNeg80mVto80mV"},
    {14727, "CalModeNeg2500mVto2500mV"},
    {14728, "CalModeNeg20mAto20mA"},
    {14729, "CalMode0mAto20mA"},
    {14730, "CalModeChannelThreeFloating"},
    {14731, "CalModeWriteToDAC"},
    {14732, "CalModeActualDACValue"},
    {14733, "CalModeSingleMode"},
    {14734, "CalModeSelfCal"},
    {14744, "CalModeDCEstimation"},
    {14745, "CalModeACSineWaveGainEstimation"},
    {14746, "CalModeACSquareWaveGainEstimation"},
    {14748, "CalModeCalReferenceVoltage"},
    {14749, "CalModeCalReferenceWaveVoltage"},
    {14763, "CalModeVPSVoltage"},
    {14764, "CalModeVPSCurrentLimit"},
    {14765, "CalModeNeg100mVto100mV"},
    {14766, "CalModeNeg1Vto1V"},
    {14768, "CalMode200mVrms"},
    {14769, "CalMode2Vrms"},
    {14770, "CalMode20Vrms"},
    {14771, "CalModeNeg2Ato2A"},
    {14772, "CalMode0to5Arms"},
    {14773, "CalMode2Arms"},
    {14774, "CalMode100ohm"},
    {14775, "CalMode1kohm"},
    {14776, "CalMode10kohm"},
    {14777, "CalMode100kohm"},
    {14778, "CalMode1Mohm"},
    {14779, "CalMode10Mohm"},
    {14780, "CalMode100Mohm"},
    {14781, "CalModeFuncGenSineOffsetDACNullOffset"},
    {14782, "CalModeFuncGenSineOffsetDACGain"},
    {14783, "CalModeFuncGenSineGainDAC"},
    {14784, "CalModeFuncGenSquareOffsetDACNullOffset"},
    {14785, "CalModeFuncGenSquareOffsetDACGain"},
    {14786, "CalModeFuncGenSquareGainDAC"},
    {14787, "CalModeFuncGenSquareDutyCycleDAC"},
    {14788, "CalModeFuncGenFMGain"},
    {14789, "CalModeFuncGenAMGain"},
    {14790, "CalModeImpedanceAnalyzer64858mohm"},
    {14791, "CalModeImpedanceAnalyzer9091ohm"},
    {14792, "CalModeImpedanceAnalyzer100kohm"},
    {14793, "CalModeImpedanceAnalyzer3Wire"},
    {14814, "CalModeLeakageCorrection"},
    {14815, "CalMode0to500mArms"},
    {14817, "CalModeNeg20Vto20V"},
    {14818, "CalModeNeg5Vto5V"},
    {14819, "CalModeNeg2Vto2V"},
    {14820, "CalModeNeg200mVto200mV"},
    {14821, "CalModeNeg50mVto50mV"},
    {14822, "CalModeNeg20mVto20mV"},
    {14827, "CalModeNeg500mVto500mV"},
    {14830, "CalModeExternalCalibration"},
    {14841, "CalModeDCCoupledExternalCalibration"},
};

constexpr tValueName kSubModes[] = {
    {14823, "CalSubModeScope"},
    {14824, "CalSubModeScopeRange"},
    {14825, "CalSubModeOffsetRange"},
    {14826, "CalSubModeCompensationAtten"},
};

constexpr auto setUp = [](auto&&... arguments) { calprSetup(arguments...); };

} // namespace

int32_t DAQCALPRPhysicalChannelOnlySetup(uint32_t calHandle, tTextIn channels, tErrorOut errorInfo) noexcept
{
    return inSession("DAQCALPRPhysicalChannelOnlySetup", calprPhysicalChannelOnlySetup, calHandle, errorInfo,
                     channelNames(channels));
}

int32_t DAQCALPRSetup(uint32_t calHandle, tTextIn channels, int32_t mode, tErrorOut errorInfo) noexcept
{
    return inSession("DAQCALPRSetup", setUp, calHandle, errorInfo, channelNames(channels),
                     namedValue("calMode", kModes, mode));
}

int32_t DAQCALPRSetup1_10(uint32_t calHandle, tTextIn channels, int32_t mode, int32_t subMode,
                          tErrorOut errorInfo) noexcept
{
    return inSession("DAQCALPRSetup1_10", setUp, calHandle, errorInfo, channelNames(channels),
                     namedValue("calMode", kModes, mode), namedValue("calSubMode", kSubModes, subMode));
}

int32_t DAQCALPRCalGetAdjustmentPointsF64(uint32_t calHandle, tArrayOut<double> points, tErrorOut errorInfo) noexcept
{
    return inSession("DAQCALPRCalGetAdjustmentPointsF64", calprGetAdjustmentPointsf64, calHandle, errorInfo,
                     adjustmentPoints(points));
}

int32_t DAQCALPRCalGetAdjustmentPointsI32(uint32_t calHandle, tArrayOut<int32_t> points, tErrorOut errorInfo) noexcept
{
    return inSession("DAQCALPRCalGetAdjustmentPointsI32", calprGetAdjustmentPointsI32, calHandle, errorInfo,
                     adjustmentPoints(points));
}

int32_t DAQCALPRCalAdjust(uint32_t calHandle, tErrorOut errorInfo) noexcept
{
    return inSession("DAQCALPRCalAdjust", calprCalAdjust, calHandle, errorInfo);
}

int32_t DAQCALPRCalAdjustUsingValue(uint32_t calHandle, double value, tErrorOut errorInfo) noexcept
{
    return inSession("DAQCALPRCalAdjustUsingValue", calprCalAdjustUsingValue, calHandle, errorInfo,
                     number("value", value));
}

int32_t DAQCALPRCalUpdateI32(uint32_t calHandle, int32_t value, tErrorOut errorInfo) noexcept
{
    return inSessionWithoutReport("DAQCALPRCalUpdateI32", calprUpdateI32, calHandle, errorInfo, number("value", value),
                                  errorReport(), callersErrorText());
}
