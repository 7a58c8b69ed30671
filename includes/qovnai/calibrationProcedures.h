// The external calibration of the devices that follow a procedure of modes.
// `calHandle` comes from `DAQInitExtCal`. The array of points must exist; after an error it is as it was.
#pragma once

#include "qovnai/types.h"

/// Chooses the channels that the next steps apply to.
QOVNAI_API int32_t DAQCALPRPhysicalChannelOnlySetup(uint32_t calHandle, tTextIn channels, tErrorOut errorInfo) noexcept;

/// The same with a calibration mode: a range, a reference or another step of the procedure.
QOVNAI_API int32_t DAQCALPRSetup(uint32_t calHandle, tTextIn channels, int32_t mode, tErrorOut errorInfo) noexcept;

/// The same with a mode and a sub-mode.
QOVNAI_API int32_t DAQCALPRSetup1_10(uint32_t calHandle, tTextIn channels, int32_t mode, int32_t subMode,
                                     tErrorOut errorInfo) noexcept;

/// The points at which the present setup is adjusted.
QOVNAI_API int32_t DAQCALPRCalGetAdjustmentPointsF64(uint32_t calHandle, tArrayOut<double> points,
                                                     tErrorOut errorInfo) noexcept;

/// The same for a setup that is adjusted at integer values.
QOVNAI_API int32_t DAQCALPRCalGetAdjustmentPointsI32(uint32_t calHandle, tArrayOut<int32_t> points,
                                                     tErrorOut errorInfo) noexcept;

/// Adjusts in a step that needs no value from the caller.
QOVNAI_API int32_t DAQCALPRCalAdjust(uint32_t calHandle, tErrorOut errorInfo) noexcept;

/// Adjusts to a reference value.
QOVNAI_API int32_t DAQCALPRCalAdjustUsingValue(uint32_t calHandle, double value, tErrorOut errorInfo) noexcept;

/// Updates the present step with an integer value. Its log record has both kinds of error entry.
QOVNAI_API int32_t DAQCALPRCalUpdateI32(uint32_t calHandle, int32_t value, tErrorOut errorInfo) noexcept;
