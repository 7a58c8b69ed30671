// The external calibration of the Tandorin modules.
// `calHandle` comes from `DAQInitExtCal`. A range's maximum comes before its minimum.
// The array of points must exist; after an error it is as it was.
#pragma once

#include "qovnai/types.h"

/// Prepares channels of a 751x at one excitation.
QOVNAI_API int32_t DAQSetup751xAICal(uint32_t calHandle, tTextIn channels, double excitation,
                                     tErrorOut errorInfo) noexcept;

/// Adjusts a 751x to the voltage that is applied. The framework alone interprets `secondValue` and `option`, which are
/// not logged.
QOVNAI_API int32_t DAQAdjust751xAICal(uint32_t calHandle, double referenceVoltage, double secondValue, int32_t option,
                                      tErrorOut errorInfo) noexcept;

/// Prepares channels of a 7268 in one mode, range and excitation.
QOVNAI_API int32_t DAQSetup7268AICal(uint32_t calHandle, tTextIn channels, int32_t calMode, double rangeMax,
                                     double rangeMin, double excitation, tErrorOut errorInfo) noexcept;

/// The points at which a 7268 is adjusted in its present setup.
QOVNAI_API int32_t DAQ7268GetAdjustmentPoints(uint32_t calHandle, tArrayOut<double> points,
                                              tErrorOut errorInfo) noexcept;

/// Adjusts a 7268 to the voltage that is applied.
QOVNAI_API int32_t DAQAdjust7268AICal(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept;

/// Prepares channels of a 7182 in one range.
QOVNAI_API int32_t DAQSetup7182AICal(uint32_t calHandle, tTextIn channels, double rangeMax, double rangeMin,
                                     tErrorOut errorInfo) noexcept;

/// The points at which a 7182 is adjusted in its present setup.
QOVNAI_API int32_t DAQ7182GetAdjustmentPoints(uint32_t calHandle, tArrayOut<double> points,
                                              tErrorOut errorInfo) noexcept;

/// Adjusts a 7182 to the voltage that is applied.
QOVNAI_API int32_t DAQAdjust7182AICal(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept;

/// Prepares channels of a 7654 in one range.
QOVNAI_API int32_t DAQSetup7654AICal(uint32_t calHandle, tTextIn channels, double rangeMax, double rangeMin,
                                     tErrorOut errorInfo) noexcept;

/// The points at which a 7654 is adjusted in its present setup.
QOVNAI_API int32_t DAQ7654GetAdjustmentPoints(uint32_t calHandle, tArrayOut<double> points,
                                              tErrorOut errorInfo) noexcept;

/// Adjusts a 7654 to the voltage that is applied.
QOVNAI_API int32_t DAQAdjust7654AICal(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept;

/// Prepares channels of a 7239 in one range.
QOVNAI_API int32_t DAQSetup7239AICal(uint32_t calHandle, tTextIn channels, double rangeMax, double rangeMin,
                                     tErrorOut errorInfo) noexcept;

/// The points at which a 7239 is adjusted in its present setup.
QOVNAI_API int32_t DAQ7239GetAdjustmentPoints(uint32_t calHandle, tArrayOut<double> points,
                                              tErrorOut errorInfo) noexcept;

/// Adjusts a 7239 to the voltage that is applied.
QOVNAI_API int32_t DAQAdjust7239AICal(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept;

/// Prepares channels of a 7907 in one range.
QOVNAI_API int32_t DAQSetup7907AICal(uint32_t calHandle, tTextIn channels, double rangeMax, double rangeMin,
                                     tErrorOut errorInfo) noexcept;

/// The points at which a 7907 is adjusted in its present setup.
QOVNAI_API int32_t DAQ7907GetAdjustmentPoints(uint32_t calHandle, tArrayOut<double> points,
                                              tErrorOut errorInfo) noexcept;

/// Adjusts a 7907 to the voltage that is applied.
QOVNAI_API int32_t DAQAdjust7907AICal(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept;

/// Adjusts a 7548 to the voltage that is applied.
QOVNAI_API int32_t DAQAdjust7548AICal(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept;

/// Adjusts a 7371 to the voltage that is applied.
QOVNAI_API int32_t DAQAdjust7371AICal(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept;

/// Adjusts a 7716 to the voltage that is applied.
QOVNAI_API int32_t DAQAdjust7716AICal(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept;

/// Adjusts channels of a 7989 to the voltage that is applied.
QOVNAI_API int32_t DAQAdjust7989AICal(uint32_t calHandle, tTextIn channels, double referenceVoltage,
                                      tErrorOut errorInfo) noexcept;

/// Adjusts channels of a 7604 to several reference values.
QOVNAI_API int32_t DAQAdjust7604AICal(uint32_t calHandle, tTextIn channels, tArrayIn<double> references,
                                      tErrorOut errorInfo) noexcept;

/// The points at which one kind of output of a 7840 is adjusted.
QOVNAI_API int32_t DAQ7840GetAdjustmentPoints(uint32_t calHandle, int32_t outputType, tArrayOut<double> points,
                                              tErrorOut errorInfo) noexcept;

/// Has channels of a 7840 put out the value of one point.
QOVNAI_API int32_t DAQSetup7840AOCal(uint32_t calHandle, tTextIn channels, int32_t outputType, double outputValue,
                                     tErrorOut errorInfo) noexcept;

/// Adjusts channels of a 7840 to the value that was measured.
QOVNAI_API int32_t DAQAdjust7840AOCal(uint32_t calHandle, tTextIn channels, double referenceValue,
                                      tErrorOut errorInfo) noexcept;
