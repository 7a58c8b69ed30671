// Writing samples.
//
// The timeout is in seconds. `autoStart` says whether the write starts a task that is not running; it stays in the
// task. `numSamplesWritten`, which is required, counts per channel and is set also after an error. While a write of two
// or more samples waits, stopping the host program aborts the task.
#pragma once

#include "qogant/counterPairs.h"
#include "qovnai/types.h"
#include "vnrt/waveforms.h"

// ---- Analog outputs.

/// One sample to the only channel.
QOVNAI_API int32_t DAQWrite1Chan1SampF64(tTask* task, double timeout, uint8_t autoStart, const double* data,
                                         uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

/// One sample to each channel.
QOVNAI_API int32_t DAQWriteNChan1Samp1DF64(tTask* task, double timeout, uint8_t autoStart, tArrayIn<double> data,
                                           uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

/// A row of samples to each channel.
QOVNAI_API int32_t DAQWriteNChanNSamp2DF64(tTask* task, double timeout, uint8_t autoStart, tArray2DIn<double> data,
                                           uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

/// The same as unscaled 16-bit values.
QOVNAI_API int32_t DAQWriteNChanNSamp2DI16Unscaled(tTask* task, double timeout, uint8_t autoStart,
                                                   tArray2DIn<int16_t> data, uint32_t* numSamplesWritten,
                                                   tErrorOut errorInfo) noexcept;

/// The same as unscaled 32-bit values.
QOVNAI_API int32_t DAQWriteNChanNSamp2DI32Unscaled(tTask* task, double timeout, uint8_t autoStart,
                                                   tArray2DIn<int32_t> data, uint32_t* numSamplesWritten,
                                                   tErrorOut errorInfo) noexcept;

// ---- Digital lines: one byte for each, passed on as it is.

/// The only line of the only channel.
QOVNAI_API int32_t DAQWrite1Chan1Samp1LineBool(tTask* task, double timeout, uint8_t autoStart, const uint8_t* data,
                                               uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

/// The only line of each channel.
QOVNAI_API int32_t DAQWriteNChan1Samp1Line1DBool(tTask* task, double timeout, uint8_t autoStart, tArrayIn<uint8_t> data,
                                                 uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

/// All lines of the only channel.
QOVNAI_API int32_t DAQWrite1Chan1SampNLine1DBool(tTask* task, double timeout, uint8_t autoStart, tArrayIn<uint8_t> data,
                                                 uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

/// A row of lines to each channel.
QOVNAI_API int32_t DAQWriteNChan1SampNLine2DBool(tTask* task, double timeout, uint8_t autoStart,
                                                 tArray2DIn<uint8_t> data, uint32_t* numSamplesWritten,
                                                 tErrorOut errorInfo) noexcept;

// ---- Digital ports of 8 bits.

/// One sample to the only port.
QOVNAI_API int32_t DAQWrite1Chan1SampU8Port(tTask* task, double timeout, uint8_t autoStart, const uint8_t* data,
                                            uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

/// One sample to each port.
QOVNAI_API int32_t DAQWriteNChan1Samp1DU8Port(tTask* task, double timeout, uint8_t autoStart, tArrayIn<uint8_t> data,
                                              uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

/// A row of samples to each port.
QOVNAI_API int32_t DAQWriteNChanNSamp2DU8Port(tTask* task, double timeout, uint8_t autoStart, tArray2DIn<uint8_t> data,
                                              uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

// ---- Digital ports of 16 bits.

/// One sample to the only port.
QOVNAI_API int32_t DAQWrite1Chan1SampU16Port(tTask* task, double timeout, uint8_t autoStart, const uint16_t* data,
                                             uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

/// One sample to each port.
QOVNAI_API int32_t DAQWriteNChan1Samp1DU16Port(tTask* task, double timeout, uint8_t autoStart, tArrayIn<uint16_t> data,
                                               uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

/// A row of samples to each port.
QOVNAI_API int32_t DAQWriteNChanNSamp2DU16Port(tTask* task, double timeout, uint8_t autoStart,
                                               tArray2DIn<uint16_t> data, uint32_t* numSamplesWritten,
                                               tErrorOut errorInfo) noexcept;

// ---- Digital ports of 32 bits.

/// One sample to the only port.
QOVNAI_API int32_t DAQWrite1Chan1SampU32Port(tTask* task, double timeout, uint8_t autoStart, const uint32_t* data,
                                             uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

/// One sample to each port.
QOVNAI_API int32_t DAQWriteNChan1Samp1DU32Port(tTask* task, double timeout, uint8_t autoStart, tArrayIn<uint32_t> data,
                                               uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

/// A row of samples to each port.
QOVNAI_API int32_t DAQWriteNChanNSamp2DU32Port(tTask* task, double timeout, uint8_t autoStart,
                                               tArray2DIn<uint32_t> data, uint32_t* numSamplesWritten,
                                               tErrorOut errorInfo) noexcept;

// ---- Pulses by frequency and duty cycle; in a pair the duty cycle comes first.

/// One pulse specification to the only counter.
QOVNAI_API int32_t DAQWrite1Chan1SampCtrFreq(tTask* task, double timeout, uint8_t autoStart, double frequency,
                                             double dutyCycle, uint32_t* numSamplesWritten,
                                             tErrorOut errorInfo) noexcept;

/// One to each counter.
QOVNAI_API int32_t DAQWriteNChan1SampCtrFreq(tTask* task, double timeout, uint8_t autoStart,
                                             tArrayIn<nQOGANT100::tCounterDutyCycleAndFrequencyF64> data,
                                             uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

/// A series to the only counter. Stopping the host program does not abort it.
QOVNAI_API int32_t DAQWrite1ChanNSampCtrFreq(tTask* task, double timeout, uint8_t autoStart,
                                             tArrayIn<nQOGANT100::tCounterDutyCycleAndFrequencyF64> data,
                                             uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

// ---- Pulses by high and low time.

/// One pulse specification to the only counter.
QOVNAI_API int32_t DAQWrite1Chan1SampCtrTime(tTask* task, double timeout, uint8_t autoStart, double highTime,
                                             double lowTime, uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

/// One to each counter.
QOVNAI_API int32_t DAQWriteNChan1SampCtrTime(tTask* task, double timeout, uint8_t autoStart,
                                             tArrayIn<nQOGANT100::tCounterHighAndLowTimesF64> data,
                                             uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

/// A series to the only counter. Stopping the host program does not abort it.
QOVNAI_API int32_t DAQWrite1ChanNSampCtrTime(tTask* task, double timeout, uint8_t autoStart,
                                             tArrayIn<nQOGANT100::tCounterHighAndLowTimesF64> data,
                                             uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

// ---- Pulses by high and low ticks.

/// One pulse specification to the only counter.
QOVNAI_API int32_t DAQWrite1Chan1SampCtrTicks(tTask* task, double timeout, uint8_t autoStart, uint32_t highTicks,
                                              uint32_t lowTicks, uint32_t* numSamplesWritten,
                                              tErrorOut errorInfo) noexcept;

/// One to each counter.
QOVNAI_API int32_t DAQWriteNChan1SampCtrTicks(tTask* task, double timeout, uint8_t autoStart,
                                              tArrayIn<nQOGANT100::tCounterHighAndLowTicks<uint32_t>> data,
                                              uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

/// A series to the only counter. Stopping the host program does not abort it.
QOVNAI_API int32_t DAQWrite1ChanNSampCtrTicks(tTask* task, double timeout, uint8_t autoStart,
                                              tArrayIn<nQOGANT100::tCounterHighAndLowTicks<uint32_t>> data,
                                              uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

// ---- Raw data: the bytes of all channels, scan after scan. They must make whole scans, which are what is counted.

/// As signed 8-bit elements.
QOVNAI_API int32_t DAQWriteRawI8Array(tTask* task, double timeout, uint8_t autoStart, tArrayIn<int8_t> data,
                                      uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

/// As unsigned 8-bit elements.
QOVNAI_API int32_t DAQWriteRawU8Array(tTask* task, double timeout, uint8_t autoStart, tArrayIn<uint8_t> data,
                                      uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

/// As signed 16-bit elements.
QOVNAI_API int32_t DAQWriteRawI16Array(tTask* task, double timeout, uint8_t autoStart, tArrayIn<int16_t> data,
                                       uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

/// As unsigned 16-bit elements.
QOVNAI_API int32_t DAQWriteRawU16Array(tTask* task, double timeout, uint8_t autoStart, tArrayIn<uint16_t> data,
                                       uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

/// As signed 32-bit elements.
QOVNAI_API int32_t DAQWriteRawI32Array(tTask* task, double timeout, uint8_t autoStart, tArrayIn<int32_t> data,
                                       uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

/// As unsigned 32-bit elements.
QOVNAI_API int32_t DAQWriteRawU32Array(tTask* task, double timeout, uint8_t autoStart, tArrayIn<uint32_t> data,
                                       uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept;

// ---- Waveforms, one for each channel and all of one length. If the task is set to, it takes its rate from their dt.

/// Analog waveforms.
QOVNAI_API int32_t DAQWriteNChanNSamp1DWfm(tTask* task, double timeout, uint8_t autoStart,
                                           iHostWaveformArray* waveforms, uint32_t* numSamplesWritten,
                                           tErrorOut errorInfo) noexcept;

/// Analog waveforms of at most one sample.
QOVNAI_API int32_t DAQWriteNChan1Samp1DWfm(tTask* task, double timeout, uint8_t autoStart,
                                           iHostWaveformArray* waveforms, uint32_t* numSamplesWritten,
                                           tErrorOut errorInfo) noexcept;

/// Digital waveforms.
QOVNAI_API int32_t DAQWriteNChanNSamp1DDigWfm(tTask* task, double timeout, uint8_t autoStart,
                                              iHostWaveformArray* waveforms, uint32_t* numSamplesWritten,
                                              tErrorOut errorInfo) noexcept;

/// Digital waveforms of at most one sample.
QOVNAI_API int32_t DAQWriteNChan1Samp1DDigWfm(tTask* task, double timeout, uint8_t autoStart,
                                              iHostWaveformArray* waveforms, uint32_t* numSamplesWritten,
                                              tErrorOut errorInfo) noexcept;
