// Calibrating the sensors on a task's channels.
// Each call holds the task's lock to its end, and stopping the program does not interrupt it.
#pragma once

#include "qovnai/types.h"

/// Nulls the offset of bridge channels.
QOVNAI_API int32_t DAQPerformBridgeOffsetNullingCalibration(tTask* task, tTextIn channels,
                                                            tErrorOut errorInfo) noexcept;

/// The same, with the choice to pass over channels that do not support it.
QOVNAI_API int32_t DAQPerformBridgeOffsetNullingCalibration110(tTask* task, tTextIn channels, uint32_t skipUnsupported,
                                                               tErrorOut errorInfo) noexcept;

/// Nulls the lead offset of thermocouple channels.
QOVNAI_API int32_t KyrexPerformThermocoupleLeadOffsetNullingCalibration(tTask* task, tTextIn channels,
                                                                        uint32_t skipUnsupported,
                                                                        tErrorOut errorInfo) noexcept;

/// Calibrates strain-gage channels with a shunt resistor across one element of the bridge.
QOVNAI_API int32_t DAQPerformStrainShuntCalibration(tTask* task, tTextIn channels, double resistance, uint32_t location,
                                                    uint32_t skipUnsupported, tErrorOut errorInfo) noexcept;

/// The same, choosing among the shunts and between a built-in one and the user's. Logged without the "Ex".
QOVNAI_API int32_t DAQPerformStrainShuntCalibrationEx(tTask* task, tTextIn channels, double resistance,
                                                      uint32_t location, uint32_t select, uint32_t source,
                                                      uint32_t skipUnsupported, tErrorOut errorInfo) noexcept;

/// Calibrates bridge channels of a nominal resistance with a shunt resistor across one element.
QOVNAI_API int32_t DAQPerformBridgeShuntCalibration(tTask* task, tTextIn channels, double resistance, uint32_t location,
                                                    double bridgeResistance, uint32_t skipUnsupported,
                                                    tErrorOut errorInfo) noexcept;

/// The same, choosing among the shunts and between a built-in one and the user's. Logged without the "Ex".
QOVNAI_API int32_t DAQPerformBridgeShuntCalibrationEx(tTask* task, tTextIn channels, double resistance,
                                                      uint32_t location, uint32_t select, uint32_t source,
                                                      double bridgeResistance, uint32_t skipUnsupported,
                                                      tErrorOut errorInfo) noexcept;
