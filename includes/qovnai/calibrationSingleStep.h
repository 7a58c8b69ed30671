// The boards and modules that are adjusted in one step, without a setup.
// `calHandle` comes from `DAQInitExtCal`.
#pragma once

#include "qovnai/types.h"

/// Adjusts a board of the W series to the voltage that is applied.
QOVNAI_API int32_t DAQWSeriesCalAdjust(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept;

/// Adjusts a board of the T series to the voltage that is applied.
QOVNAI_API int32_t DAQTSeriesCalAdjust(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept;

/// Adjusts a board of the V series to the voltage that is applied.
QOVNAI_API int32_t DAQVSeriesCalAdjust(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept;

/// Adjusts a board of the Y series to the voltage that is applied.
QOVNAI_API int32_t DAQYSeriesCalAdjust(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept;

/// Adjusts a board of the ZR series to the voltage that is applied.
QOVNAI_API int32_t DAQZRSeriesCalAdjust(uint32_t calHandle, double referenceVoltage, tErrorOut errorInfo) noexcept;

/// Adjusts the timing chip to the frequency that is applied.
QOVNAI_API int32_t DAQAdjustWEPTimebaseCal(uint32_t calHandle, double referenceFrequency, tErrorOut errorInfo) noexcept;

/// Adjusts channels of a 7093 module at one gain to the value that is applied.
QOVNAI_API int32_t DAQ7093CalAdjust(uint32_t calHandle, tTextIn channels, double gain, double reference,
                                    tErrorOut errorInfo) noexcept;

/// Adjusts channels of a 7825 module at one gain to the value that is applied.
QOVNAI_API int32_t DAQ7825CalAdjust(uint32_t calHandle, tTextIn channels, double gain, double reference,
                                    tErrorOut errorInfo) noexcept;

/// Adjusts channels of a 7316 module at one gain to the value that is applied.
QOVNAI_API int32_t DAQ7316CalAdjust(uint32_t calHandle, tTextIn channels, double gain, double reference,
                                    tErrorOut errorInfo) noexcept;

/// Adjusts channels of a 7461 module, at one setting of its filter and track-and-hold, to the value that is applied.
QOVNAI_API int32_t DAQ7461CalAdjust(uint32_t calHandle, tTextIn channels, double lowPassFrequency,
                                    uint8_t trackHoldEnabled, double reference, tErrorOut errorInfo) noexcept;
