// The external calibration of the dynamic-signal (YRA) devices.
// `calHandle` comes from `DAQInitExtCal`.
#pragma once

#include "qovnai/types.h"

/// Records the temperature at which the calibration is made.
QOVNAI_API int32_t DAQYRASetCalTemp(uint32_t calHandle, double temperature, tErrorOut errorInfo) noexcept;

/// Adjusts the analog inputs to the voltage that is applied, or with the inputs shorted. Logged as "DAQAdjustYRAAICal".
QOVNAI_API int32_t DAQAdjustYRAAICal1_11(uint32_t calHandle, uint8_t inputsShorted, double referenceVoltage,
                                         tErrorOut errorInfo) noexcept;

/// The same with inputs that are not shorted.
QOVNAI_API int32_t DAQAdjustYRAAICal(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept;

/// Adjusts the analog inputs at one coupling and gain.
QOVNAI_API int32_t DAQAdjustYRAAICalWithGainAndCoupling(uint32_t calHandle, int32_t coupling, double gain,
                                                        double referenceVoltage, tErrorOut errorInfo) noexcept;

/// Adjusts an analog output from what was measured at a low and a high voltage. The log omits `requestedLow`.
QOVNAI_API int32_t DAQAdjustYRAAOCal(uint32_t calHandle, uint32_t channel, double requestedLow, double actualLow,
                                     double requestedHigh, double actualHigh, double gain,
                                     tErrorOut errorInfo) noexcept;

/// Adjusts the timebase to the frequency that is applied.
QOVNAI_API int32_t DAQAdjustYRATimebaseCal(uint32_t calHandle, double referenceFrequency, tErrorOut errorInfo) noexcept;

/// Prepares the calibration of the output timebase, and gives the frequency that should be measured.
QOVNAI_API int32_t DAQSetupYRAAOTimebaseCal(uint32_t calHandle, double* expectedFrequency,
                                            tErrorOut errorInfo) noexcept;

/// Adjusts the output timebase. `isComplete` may be null; it is written even when the call fails.
QOVNAI_API int32_t DAQAdjustYRAAOTimebaseCal(uint32_t calHandle, double measuredFrequency, uint8_t* isComplete,
                                             tErrorOut errorInfo) noexcept;

/// The points at which an 8152 is adjusted. The array must exist; after an error it is as it was. Logged as
/// "DAQGetYRA8152AdjustmentPoints".
QOVNAI_API int32_t DAQGet8152AdjustmentPoints(uint32_t calHandle, int32_t terminalConfig, double gain,
                                              tArrayOut<double> points, tErrorOut errorInfo) noexcept;

/// Has channels of an 8152 put out the voltage of one point.
QOVNAI_API int32_t DAQSetup8152Cal(uint32_t calHandle, tTextIn channels, int32_t terminalConfig, double gain,
                                   double outputVoltage, tErrorOut errorInfo) noexcept;

/// Adjusts a channel of an 8152 to the voltage that was measured.
QOVNAI_API int32_t DAQAdjust8152Cal(uint32_t calHandle, tTextIn channel, double referenceVoltage,
                                    tErrorOut errorInfo) noexcept;

/// Adjusts an analog output of an 8290 by a gain and an offset.
QOVNAI_API int32_t DAQAdjust8290AOCal(uint32_t calHandle, tTextIn channel, double gain, double offset,
                                      tErrorOut errorInfo) noexcept;

/// Puts channels of an 8637 into a calibration mode.
QOVNAI_API int32_t DAQSetup8637Cal(uint32_t calHandle, tTextIn channels, int32_t calMode, tErrorOut errorInfo) noexcept;
