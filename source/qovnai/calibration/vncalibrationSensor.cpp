// Calibrating the sensors on a task's channels.
#include "qokrxfu/calibrationSensor.h"
#include "qovnai/calibration/vncalibration.h"
#include "qovnai/calibrationSensor.h"

using namespace nQOVNAI100;

namespace {

/// The offset calibrations log it as a Boolean, the shunt calibrations as a number.
constexpr char kSkipEntry[] = "skipUnsupportedChannels";

template <class tOperation, class... tParameters>
int32_t calibrateSensors(const char* apiName, tOperation operation, tTask* task, tTextIn channels, tLine line,
                         tErrorOut errorInfo, tParameters&&... parameters)
{
    return forwardToTask<tAfterError::skip>({apiName, kCalibrationSource}, task, errorInfo, operation,
                                            trimmedText("channels", channels, line), parameters..., errorReport());
}

tNumber<double> shuntResistor(double resistance)
{
    return number("shuntResistorValue", resistance);
}

tNumber<double> nominalResistance(double resistance)
{
    return number("nominalBridgeResistance", resistance);
}

tNamedValue shuntLocation(uint32_t location)
{
    static constexpr tValueName kLocations[] = {
        {10230, "ShuntElementLocationNone"}, {12465, "ShuntElementLocationR1"}, {12466, "ShuntElementLocationR2"},
        {12467, "ShuntElementLocationR3"},   {14813, "ShuntElementLocationR4"},
    };
    return namedValue("shuntElementLocation", kLocations, location);
}

tNamedValue shuntSelect(uint32_t select)
{
    static constexpr tValueName kShunts[] = {
        {12513, "ShuntCalibrationSelectA"},
        {12514, "ShuntCalibrationSelectB"},
        {12515, "ShuntCalibrationSelectAandB"},
    };
    return namedValue("shuntSelection", kShunts, select);
}

tNamedValue shuntSource(uint32_t source)
{
    static constexpr tValueName kSources[] = {
        {10167, "ShuntCalibrationSourceUserProvided"},
        {10200, "ShuntCalibrationSourceBuiltIn"},
    };
    // Readers of the log know the entry by this spelling.
    return namedValue("shuntSourcer", kSources, source, "Default");
}

constexpr auto nullBridgeOffset = [](auto&&... arguments) { performBridgeOffsetNullingCalibration(arguments...); };

} // namespace

int32_t DAQPerformBridgeOffsetNullingCalibration(tTask* task, tTextIn channels, tErrorOut errorInfo) noexcept
{
    return calibrateSensors("DAQPerformBridgeOffsetNullingCalibration", nullBridgeOffset, task, channels, 58_line,
                            errorInfo);
}

int32_t DAQPerformBridgeOffsetNullingCalibration110(tTask* task, tTextIn channels, uint32_t skipUnsupported,
                                                    tErrorOut errorInfo) noexcept
{
    return calibrateSensors("DAQPerformBridgeOffsetNullingCalibration110", nullBridgeOffset, task, channels, 97_line,
                            errorInfo, boolean(kSkipEntry, skipUnsupported));
}

int32_t KyrexPerformThermocoupleLeadOffsetNullingCalibration(tTask* task, tTextIn channels, uint32_t skipUnsupported,
                                                             tErrorOut errorInfo) noexcept
{
    return calibrateSensors("KyrexPerformThermocoupleLeadOffsetNullingCalibration",
                            performThermocoupleLeadOffsetNullingCalibration, task, channels, 136_line, errorInfo,
                            boolean(kSkipEntry, skipUnsupported));
}

int32_t DAQPerformStrainShuntCalibration(tTask* task, tTextIn channels, double resistance, uint32_t location,
                                         uint32_t skipUnsupported, tErrorOut errorInfo) noexcept
{
    return calibrateSensors("DAQPerformStrainShuntCalibration", performStrainShuntCalibration, task, channels, 180_line,
                            errorInfo, shuntResistor(resistance), shuntLocation(location),
                            number(kSkipEntry, skipUnsupported));
}

int32_t DAQPerformStrainShuntCalibrationEx(tTask* task, tTextIn channels, double resistance, uint32_t location,
                                           uint32_t select, uint32_t source, uint32_t skipUnsupported,
                                           tErrorOut errorInfo) noexcept
{
    return calibrateSensors("DAQPerformStrainShuntCalibration", performStrainShuntCalibrationEx, task, channels,
                            234_line, errorInfo, shuntResistor(resistance), shuntLocation(location),
                            shuntSelect(select), shuntSource(source), number(kSkipEntry, skipUnsupported));
}

int32_t DAQPerformBridgeShuntCalibration(tTask* task, tTextIn channels, double resistance, uint32_t location,
                                         double bridgeResistance, uint32_t skipUnsupported,
                                         tErrorOut errorInfo) noexcept
{
    return calibrateSensors("DAQPerformBridgeShuntCalibration", performBridgeShuntCalibration, task, channels, 288_line,
                            errorInfo, shuntResistor(resistance), shuntLocation(location),
                            nominalResistance(bridgeResistance), number(kSkipEntry, skipUnsupported));
}

int32_t DAQPerformBridgeShuntCalibrationEx(tTask* task, tTextIn channels, double resistance, uint32_t location,
                                           uint32_t select, uint32_t source, double bridgeResistance,
                                           uint32_t skipUnsupported, tErrorOut errorInfo) noexcept
{
    return calibrateSensors("DAQPerformBridgeShuntCalibration", performBridgeShuntCalibrationEx, task, channels,
                            345_line, errorInfo, shuntResistor(resistance), shuntLocation(location),
                            shuntSelect(select), shuntSource(source), nominalResistance(bridgeResistance),
                            number(kSkipEntry, skipUnsupported));
}
