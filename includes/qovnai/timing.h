// How a task is clocked. The sample mode is 10178 (finite), 10123 (continuous) or 12522 (hardware-timed single point);
// `samplesPerChannel` is the length of a finite task and sizes the buffer of a continuous one.
#pragma once

#include "qovnai/types.h"
#include "vnrt/waveforms.h"

/// A sample clock of `rate` samples per second; an empty source is the device's own clock.
QOVNAI_API int32_t DAQCfgSampClkTiming(tTask* task, tTextIn source, double rate, int32_t activeEdge, int32_t sampleMode,
                                       uint64_t samplesPerChannel, tErrorOut errorInfo) noexcept;

/// The same, for devices that take several clock ticks to deliver a sample.
QOVNAI_API int32_t DAQCfgPipelinedSampClkTiming(tTask* task, tTextIn source, double rate, int32_t activeEdge,
                                                int32_t sampleMode, uint64_t samplesPerChannel,
                                                tErrorOut errorInfo) noexcept;

/// Each sample moves in a handshake with the peripheral.
QOVNAI_API int32_t DAQCfgHandshakingTiming(tTask* task, int32_t sampleMode, uint64_t samplesPerChannel,
                                           tErrorOut errorInfo) noexcept;

/// The measured or generated signal sets the pace.
QOVNAI_API int32_t DAQCfgImplicitTiming(tTask* task, int32_t sampleMode, uint64_t samplesPerChannel,
                                        tErrorOut errorInfo) noexcept;

/// A sample is taken whenever one of the lines changes in the given direction.
QOVNAI_API int32_t DAQCfgChangeDetectionTiming(tTask* task, tTextIn risingLines, tTextIn fallingLines,
                                               int32_t sampleMode, uint64_t samplesPerChannel,
                                               tErrorOut errorInfo) noexcept;

/// Bursts of samples on the peripheral's clock.
QOVNAI_API int32_t DAQCfgBurstHandshakingTimingImportClock(tTask* task, int32_t sampleMode, uint64_t samplesPerChannel,
                                                           double rate, tTextIn source, int32_t activeEdge,
                                                           int32_t pauseWhen, int32_t readyLevel,
                                                           tErrorOut errorInfo) noexcept;

/// Bursts of samples on the device's clock, which is put out on `terminals`.
QOVNAI_API int32_t DAQCfgBurstHandshakingTimingExportClock(tTask* task, int32_t sampleMode, uint64_t samplesPerChannel,
                                                           double rate, tTextIn terminals, int32_t pulsePolarity,
                                                           int32_t pauseWhen, int32_t readyLevel,
                                                           tErrorOut errorInfo) noexcept;

/// A sample clock at the waveform's rate, for as many samples as it holds.
QOVNAI_API int32_t DAQTimingUseWDT(tTask* task, int32_t acquisitionMode, iHostWaveform* waveform,
                                   tErrorOut errorInfo) noexcept;
