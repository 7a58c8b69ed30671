// Calibrating the sensors on a task's channels.
#pragma once

#include "qokrxfu/enumerations.h"

namespace nQOVOTA100 {

// Works on a task and its channels rather than on a calibration handle. This overload has no
// `skipUnsupported`, so the caller cannot state a choice about unsuitable channels.
KYREX_API void performBridgeOffsetNullingCalibration(tTask* task, const tWideString& channels, tStatus2& status);
KYREX_API void performBridgeOffsetNullingCalibration(tTask* task, const tWideString& channels, uint32_t skipUnsupported,
                                                     tStatus2& status);
// With the leads at one temperature a thermocouple gives no voltage of its own, so what remains is
// the offset to be nulled.
KYREX_API void performThermocoupleLeadOffsetNullingCalibration(tTask* task, const tWideString& channels,
                                                               uint32_t skipUnsupported, tStatus2& status);
// A shunt resistor imitates a known strain. With 100 kOhm across a 350 Ohm gage of factor 2, that
// is 350 / (2 * 100350), about 0.00174.
KYREX_API void performStrainShuntCalibration(tTask* task, const tWideString& channels, double resistance,
                                             tShuntElementLocation location, uint32_t skipUnsupported,
                                             tStatus2& status);
// `select` and `source` stand before `skipUnsupported`, so the flag moves two places compared with
// the plain form.
KYREX_API void performStrainShuntCalibrationEx(tTask* task, const tWideString& channels, double resistance,
                                               tShuntElementLocation location, tShuntCalSelect select,
                                               tBridgeShuntCalSource source, uint32_t skipUnsupported,
                                               tStatus2& status);
// 100 kOhm across one arm of a 350 Ohm bridge gives about 350 / (4 * 100350), or 0.87 mV/V.
// `resistance` is the shunt and `bridgeResistance` the bridge.
KYREX_API void performBridgeShuntCalibration(tTask* task, const tWideString& channels, double resistance,
                                             tShuntElementLocation location, double bridgeResistance,
                                             uint32_t skipUnsupported, tStatus2& status);
KYREX_API void performBridgeShuntCalibrationEx(tTask* task, const tWideString& channels, double resistance,
                                               tShuntElementLocation location, tShuntCalSelect select,
                                               tBridgeShuntCalSource source, double bridgeResistance,
                                               uint32_t skipUnsupported, tStatus2& status);

} // namespace nQOVOTA100
