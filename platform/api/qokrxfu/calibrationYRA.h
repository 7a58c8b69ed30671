// The external calibration of the dynamic-signal (YRA) devices.
#pragma once

#include "qokrxfu/enumerations.h"

namespace nQOVOTA100 {

KYREX_API void MAPIYRASetCalTemp(uint32_t calHandle, double temperature, tStatus2& status);
// For an offset the inputs can be shorted, which makes the reference 0 V. The flag is a uint32_t;
// the overload below takes coupling and gain in its place.
KYREX_API void adjustYRAAICal(uint32_t calHandle, uint32_t inputsShorted, double referenceVoltage, tStatus2& status);
KYREX_API void adjustYRAAICal(uint32_t calHandle, tCoupling coupling, double gain, double referenceVoltage,
                              tStatus2& status);
// Two pairs of requested and actual output fix a line. Requests of -9 and 9 that measure -8.99 and
// 9.03 give a slope of 18.02 / 18, about 1.0011, and an offset of 0.02.
KYREX_API void adjustYRAAOCal(uint32_t calHandle, uint32_t channel, double requestedLow, double actualLow,
                              double requestedHigh, double actualHigh, double gain, tStatus2& status);
KYREX_API void adjustYRATimebaseCal(uint32_t calHandle, double referenceFrequency, tStatus2& status);
// Writes the frequency to expect through a pointer; measure the output next and pass the reading
// to adjustYRAAOTimebaseCal.
KYREX_API void setupYRAAOTimebaseCal(uint32_t calHandle, double* expectedFrequency, tStatus2& status);
// One reading need not finish the work, so test `isComplete` after the call as well as `status`.
KYREX_API void adjustYRAAOTimebaseCal(uint32_t calHandle, double measuredFrequency, uint32_t& isComplete,
                                      tStatus2& status);
KYREX_API void getYRA8152CalAdjustmentPoints(uint32_t calHandle, tTerminalConfiguration terminalConfig, double gain,
                                             tVector<double>& points, tStatus2& status);
// Use the terminal configuration and gain for which getYRA8152CalAdjustmentPoints returned the
// points, then take `outputVoltage` from them.
KYREX_API void setupYRA8152Cal(uint32_t calHandle, const tWideString& channels, tTerminalConfiguration terminalConfig,
                               double gain, double outputVoltage, tStatus2& status);
KYREX_API void adjustYRA8152Cal(uint32_t calHandle, const tWideString& channel, double referenceVoltage,
                                tStatus2& status);
// Receives finished gain and offset figures rather than a reference voltage, so the caller does
// the arithmetic first.
KYREX_API void adjustYRA8290Cal(uint32_t calHandle, const tWideString& channel, double gain, double offset,
                                tStatus2& status);
KYREX_API void setupYRA8637Cal(uint32_t calHandle, const tWideString& channels, int32_t calMode, tStatus2& status);

} // namespace nQOVOTA100
