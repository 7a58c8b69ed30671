// The external calibration of the Moorbox devices.
// `calHandle` comes from `DAQInitExtCal`, and `function` names the model. A range's maximum comes before its
// minimum. The array of points must exist; after an error it is as it was.
#pragma once

#include "qovnai/types.h"

/// Records the temperature at which the calibration is made.
QOVNAI_API int32_t DAQMoorboxSetCalTemp(uint32_t calHandle, double temperature, tErrorOut errorInfo) noexcept;

/// Prepares the device in one range.
QOVNAI_API int32_t DAQMoorboxCalRangeSetup(uint32_t calHandle, int32_t function, double rangeMax, double rangeMin,
                                           tErrorOut errorInfo) noexcept;

/// Prepares channels for one bridge configuration and excitation.
QOVNAI_API int32_t DAQMoorboxCalBridgeSetup(uint32_t calHandle, int32_t function, tTextIn channels,
                                            int32_t bridgeConfig, double excitation, tErrorOut errorInfo) noexcept;

/// The points at which the model is adjusted.
QOVNAI_API int32_t DAQMoorboxGetAdjustmentPointsF64(uint32_t calHandle, int32_t function, tArrayOut<double> points,
                                                    tErrorOut errorInfo) noexcept;

/// Adjusts channels to a reference value.
QOVNAI_API int32_t DAQMoorboxAdjustPhysicalChannels(uint32_t calHandle, int32_t function, tTextIn channels,
                                                    double value, tErrorOut errorInfo) noexcept;

/// Adjusts the device to a reference value and gives the errors that it had before. The framework alone interprets
/// `extraLocation`. All three pointers are required; the log shows the two errors as they were handed in.
QOVNAI_API int32_t DAQMoorboxAdjustWithErrReport(uint32_t calHandle, int32_t function, double value,
                                                 double* extraLocation, double* asFoundGainError,
                                                 double* asFoundOffsetError, tErrorOut errorInfo) noexcept;
