// The external calibration of the ZAMP modules: a setup and an adjust for each point.
// `calHandle` comes from `DAQInitExtCal`.
#pragma once

#include "qovnai/types.h"

/// Prepares channels of a 5318 at one gain.
QOVNAI_API int32_t DAQZAMP5318CalSetup(uint32_t calHandle, tTextIn channels, double gain, tErrorOut errorInfo) noexcept;

/// Adjusts a 5318 from the value that is applied and the output that it causes.
QOVNAI_API int32_t DAQZAMP5318CalAdjust(uint32_t calHandle, double reference, double output,
                                        tErrorOut errorInfo) noexcept;

/// Prepares channels of a 5027, whose gain is always 100.
QOVNAI_API int32_t DAQZAMP5027CalSetup(uint32_t calHandle, tTextIn channels, tErrorOut errorInfo) noexcept;

/// Adjusts a 5027 from the value that is applied and the output that it causes.
QOVNAI_API int32_t DAQZAMP5027CalAdjust(uint32_t calHandle, double reference, double output,
                                        tErrorOut errorInfo) noexcept;

/// Prepares channels of a 5961, whose gain is always 0.1.
QOVNAI_API int32_t DAQZAMP5961CalSetup(uint32_t calHandle, tTextIn channels, tErrorOut errorInfo) noexcept;

/// Adjusts a 5961 from the value that is applied and the output that it causes.
QOVNAI_API int32_t DAQZAMP5961CalAdjust(uint32_t calHandle, double reference, double output,
                                        tErrorOut errorInfo) noexcept;

/// Prepares channels of a 5746 at one gain.
QOVNAI_API int32_t DAQZAMP5746CalSetup(uint32_t calHandle, tTextIn channels, double gain, tErrorOut errorInfo) noexcept;

/// Adjusts a 5746 from the value that is applied and the output that it causes.
QOVNAI_API int32_t DAQZAMP5746CalAdjust(uint32_t calHandle, double reference, double output,
                                        tErrorOut errorInfo) noexcept;

/// Prepares channels of a 5139 at one gain.
QOVNAI_API int32_t DAQZAMP5139CalSetup(uint32_t calHandle, tTextIn channels, double gain, tErrorOut errorInfo) noexcept;

/// Adjusts a 5139 from the value that is applied and the output that it causes.
QOVNAI_API int32_t DAQZAMP5139CalAdjust(uint32_t calHandle, double reference, double output,
                                        tErrorOut errorInfo) noexcept;

/// Prepares channels of a 5259 at one gain.
QOVNAI_API int32_t DAQZAMP5259CalSetup(uint32_t calHandle, tTextIn channels, double gain, tErrorOut errorInfo) noexcept;

/// Adjusts a 5259 from the value that is applied and the output that it causes.
QOVNAI_API int32_t DAQZAMP5259CalAdjust(uint32_t calHandle, double reference, double output,
                                        tErrorOut errorInfo) noexcept;

/// Prepares channels of a 5917, whose gain is always 42.
QOVNAI_API int32_t DAQZAMP5917CalSetup(uint32_t calHandle, tTextIn channels, tErrorOut errorInfo) noexcept;

/// Adjusts a 5917 from the value that is applied and the output that it causes.
QOVNAI_API int32_t DAQZAMP5917CalAdjust(uint32_t calHandle, double reference, double output,
                                        tErrorOut errorInfo) noexcept;

/// Prepares channels of a 5184 at one gain.
QOVNAI_API int32_t DAQZAMP5184CalSetup(uint32_t calHandle, tTextIn channels, double gain, tErrorOut errorInfo) noexcept;

/// Adjusts a 5184 from the value that is applied and the output that it causes.
QOVNAI_API int32_t DAQZAMP5184CalAdjust(uint32_t calHandle, double reference, double output,
                                        tErrorOut errorInfo) noexcept;

/// Prepares channels of a 5732 at one gain.
QOVNAI_API int32_t DAQZAMP5732CalSetup(uint32_t calHandle, tTextIn channels, double gain, tErrorOut errorInfo) noexcept;

/// Adjusts a 5732 from the value that is applied and the output that it causes.
QOVNAI_API int32_t DAQZAMP5732CalAdjust(uint32_t calHandle, double reference, double output,
                                        tErrorOut errorInfo) noexcept;

/// Adjusts the excitation of channels of a 5732 to the current that was measured.
QOVNAI_API int32_t DAQZAMP5732CurrentExcitCalAdjust(uint32_t calHandle, tTextIn channels, double measuredCurrent,
                                                    tErrorOut errorInfo) noexcept;

/// Has channels of a 5583 put out a DAC value in one range.
QOVNAI_API int32_t DAQZAMP5583CalSetup(uint32_t calHandle, tTextIn channels, int32_t range, uint32_t dacValue,
                                       tErrorOut errorInfo) noexcept;

/// Adjusts a 5583 to the output that was measured.
QOVNAI_API int32_t DAQZAMP5583CalAdjust(uint32_t calHandle, double measuredOutput, tErrorOut errorInfo) noexcept;

/// Prepares channels of a 5405 at one gain.
QOVNAI_API int32_t DAQZAMP5405CalSetup(uint32_t calHandle, tTextIn channels, double gain, tErrorOut errorInfo) noexcept;

/// Adjusts a 5405 from the value that is applied and the output that it causes.
QOVNAI_API int32_t DAQZAMP5405CalAdjust(uint32_t calHandle, double reference, double output,
                                        tErrorOut errorInfo) noexcept;

/// Prepares channels of a 5694 at one gain.
QOVNAI_API int32_t DAQZAMP5694CalSetup(uint32_t calHandle, tTextIn channels, double gain, tErrorOut errorInfo) noexcept;

/// Adjusts a 5694 from the value that is applied and the output that it causes.
QOVNAI_API int32_t DAQZAMP5694CalAdjust(uint32_t calHandle, double reference, double output,
                                        tErrorOut errorInfo) noexcept;

/// Prepares channels of a 5251 at one gain.
QOVNAI_API int32_t DAQZAMP5251CalSetup(uint32_t calHandle, tTextIn channels, double gain, tErrorOut errorInfo) noexcept;

/// Adjusts a 5251 from the value that is applied and the output that it causes.
QOVNAI_API int32_t DAQZAMP5251CalAdjust(uint32_t calHandle, double reference, double output,
                                        tErrorOut errorInfo) noexcept;

/// Prepares channels of a 546x at one gain.
QOVNAI_API int32_t DAQZAMP546xCalSetup(uint32_t calHandle, tTextIn channels, double gain, tErrorOut errorInfo) noexcept;

/// Adjusts a 546x from the value that is applied and the output that it causes.
QOVNAI_API int32_t DAQZAMP546xCalAdjust(uint32_t calHandle, double reference, double output,
                                        tErrorOut errorInfo) noexcept;

/// Prepares channels of a 5386 at one excitation.
QOVNAI_API int32_t DAQZAMP5386CalSetup(uint32_t calHandle, tTextIn channels, double excitationVoltage,
                                       double excitationFrequency, tErrorOut errorInfo) noexcept;

/// Adjusts a 5386 from the value that is applied and the output that it causes. `inputSource` is not trimmed.
QOVNAI_API int32_t DAQZAMP5386CalAdjust(uint32_t calHandle, double reference, double output, tTextIn inputSource,
                                        tErrorOut errorInfo) noexcept;

/// Prepares channels of a 5872 for frequencies up to a limit.
QOVNAI_API int32_t DAQZAMP5872CalSetup(uint32_t calHandle, tTextIn channels, double highFrequencyLimit,
                                       tErrorOut errorInfo) noexcept;

/// Adjusts a 5872 from the value that is applied and the output that was measured.
QOVNAI_API int32_t DAQZAMP5872CalAdjust(uint32_t calHandle, double reference, double measuredOutput,
                                        tErrorOut errorInfo) noexcept;
