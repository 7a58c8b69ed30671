// Reading samples.
//
// `numSamples` counts per channel; -1 means all that are to be read. The timeout is in seconds. A read that ends early
// gives its error together with the samples that it got, and the array's sizes say how many. While a read of two or
// more samples waits, stopping the host program aborts the task.
//
// After a negative `incomingStatus` nothing is read, the array is emptied and the result is 0.
#pragma once

#include "qogant/counterPairs.h"
#include "qovnai/types.h"
#include "vnrt/waveforms.h"

// ---- Analog inputs.

/// One sample of the only channel.
QOVNAI_API int32_t DAQRead1Chan1SampF64(tTask* task, double timeout, double* data, tErrorOut errorInfo) noexcept;

/// Samples of the only channel.
QOVNAI_API int32_t DAQRead1ChanNSamp1DF64_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                              tArrayOut<double> data, tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQRead1ChanNSamp1DF64(tTask* task, int32_t numSamples, double timeout, tArrayOut<double> data,
                                          tErrorOut errorInfo) noexcept;

/// One sample of each channel.
QOVNAI_API int32_t DAQReadNChan1Samp1DF64_130(tTask* task, double timeout, int32_t incomingStatus,
                                              tArrayOut<double> data, tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQReadNChan1Samp1DF64(tTask* task, double timeout, tArrayOut<double> data,
                                          tErrorOut errorInfo) noexcept;

/// A row of samples for each channel.
QOVNAI_API int32_t DAQReadNChanNSamp2DF64_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                              tArray2DOut<double> data, tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQReadNChanNSamp2DF64(tTask* task, int32_t numSamples, double timeout, tArray2DOut<double> data,
                                          tErrorOut errorInfo) noexcept;

/// The same as unscaled, signed 16-bit values.
QOVNAI_API int32_t DAQReadNChanNSamp2DI16Unscaled_130(tTask* task, int32_t numSamples, double timeout,
                                                      int32_t incomingStatus, tArray2DOut<int16_t> data,
                                                      tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQReadNChanNSamp2DI16Unscaled(tTask* task, int32_t numSamples, double timeout,
                                                  tArray2DOut<int16_t> data, tErrorOut errorInfo) noexcept;

/// The same as unscaled, signed 32-bit values.
QOVNAI_API int32_t DAQReadNChanNSamp2DI32Unscaled_130(tTask* task, int32_t numSamples, double timeout,
                                                      int32_t incomingStatus, tArray2DOut<int32_t> data,
                                                      tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQReadNChanNSamp2DI32Unscaled(tTask* task, int32_t numSamples, double timeout,
                                                  tArray2DOut<int32_t> data, tErrorOut errorInfo) noexcept;

/// The same as unscaled, unsigned 32-bit values.
QOVNAI_API int32_t DAQReadNChanNSamp2DU32Unscaled_130(tTask* task, int32_t numSamples, double timeout,
                                                      int32_t incomingStatus, tArray2DOut<uint32_t> data,
                                                      tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQReadNChanNSamp2DU32Unscaled(tTask* task, int32_t numSamples, double timeout,
                                                  tArray2DOut<uint32_t> data, tErrorOut errorInfo) noexcept;

// ---- Digital lines: one byte for each, 0 or 1.

/// The only line of the only channel.
QOVNAI_API int32_t DAQRead1Chan1Samp1LineBool(tTask* task, double timeout, uint8_t* data, tErrorOut errorInfo) noexcept;

/// All lines of the only channel.
QOVNAI_API int32_t DAQRead1Chan1SampNLine1DBool_130(tTask* task, double timeout, int32_t incomingStatus,
                                                    tArrayOut<uint8_t> data, tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQRead1Chan1SampNLine1DBool(tTask* task, double timeout, tArrayOut<uint8_t> data,
                                                tErrorOut errorInfo) noexcept;

/// The only line of each channel.
QOVNAI_API int32_t DAQReadNChan1Samp1Line1DBool_130(tTask* task, double timeout, int32_t incomingStatus,
                                                    tArrayOut<uint8_t> data, tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQReadNChan1Samp1Line1DBool(tTask* task, double timeout, tArrayOut<uint8_t> data,
                                                tErrorOut errorInfo) noexcept;

/// A row of lines for each channel; that of a narrower channel ends in zeros.
QOVNAI_API int32_t DAQReadNChan1SampNLine2DBool_130(tTask* task, double timeout, int32_t incomingStatus,
                                                    tArray2DOut<uint8_t> data, tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQReadNChan1SampNLine2DBool(tTask* task, double timeout, tArray2DOut<uint8_t> data,
                                                tErrorOut errorInfo) noexcept;

// ---- Digital ports of 8 bits.

/// One sample of the only port.
QOVNAI_API int32_t DAQRead1Chan1SampU8Port(tTask* task, double timeout, uint8_t* data, tErrorOut errorInfo) noexcept;

/// Samples of the only port.
QOVNAI_API int32_t DAQRead1ChanNSamp1DU8Port_130(tTask* task, int32_t numSamples, double timeout,
                                                 int32_t incomingStatus, tArrayOut<uint8_t> data,
                                                 tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQRead1ChanNSamp1DU8Port(tTask* task, int32_t numSamples, double timeout, tArrayOut<uint8_t> data,
                                             tErrorOut errorInfo) noexcept;

/// One sample of each port.
QOVNAI_API int32_t DAQReadNChan1Samp1DU8Port_130(tTask* task, double timeout, int32_t incomingStatus,
                                                 tArrayOut<uint8_t> data, tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQReadNChan1Samp1DU8Port(tTask* task, double timeout, tArrayOut<uint8_t> data,
                                             tErrorOut errorInfo) noexcept;

/// A row of samples for each port.
QOVNAI_API int32_t DAQReadNChanNSamp2DU8Port_130(tTask* task, int32_t numSamples, double timeout,
                                                 int32_t incomingStatus, tArray2DOut<uint8_t> data,
                                                 tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQReadNChanNSamp2DU8Port(tTask* task, int32_t numSamples, double timeout, tArray2DOut<uint8_t> data,
                                             tErrorOut errorInfo) noexcept;

// ---- Digital ports of 16 bits.

/// One sample of the only port.
QOVNAI_API int32_t DAQRead1Chan1SampU16Port(tTask* task, double timeout, uint16_t* data, tErrorOut errorInfo) noexcept;

/// Samples of the only port.
QOVNAI_API int32_t DAQRead1ChanNSamp1DU16Port_130(tTask* task, int32_t numSamples, double timeout,
                                                  int32_t incomingStatus, tArrayOut<uint16_t> data,
                                                  tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQRead1ChanNSamp1DU16Port(tTask* task, int32_t numSamples, double timeout, tArrayOut<uint16_t> data,
                                              tErrorOut errorInfo) noexcept;

/// One sample of each port.
QOVNAI_API int32_t DAQReadNChan1Samp1DU16Port_130(tTask* task, double timeout, int32_t incomingStatus,
                                                  tArrayOut<uint16_t> data, tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQReadNChan1Samp1DU16Port(tTask* task, double timeout, tArrayOut<uint16_t> data,
                                              tErrorOut errorInfo) noexcept;

/// A row of samples for each port.
QOVNAI_API int32_t DAQReadNChanNSamp2DU16Port_130(tTask* task, int32_t numSamples, double timeout,
                                                  int32_t incomingStatus, tArray2DOut<uint16_t> data,
                                                  tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQReadNChanNSamp2DU16Port(tTask* task, int32_t numSamples, double timeout,
                                              tArray2DOut<uint16_t> data, tErrorOut errorInfo) noexcept;

// ---- Digital ports of 32 bits.

/// One sample of the only port.
QOVNAI_API int32_t DAQRead1Chan1SampU32Port(tTask* task, double timeout, uint32_t* data, tErrorOut errorInfo) noexcept;

/// Samples of the only port.
QOVNAI_API int32_t DAQRead1ChanNSamp1DU32Port_130(tTask* task, int32_t numSamples, double timeout,
                                                  int32_t incomingStatus, tArrayOut<uint32_t> data,
                                                  tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQRead1ChanNSamp1DU32Port(tTask* task, int32_t numSamples, double timeout, tArrayOut<uint32_t> data,
                                              tErrorOut errorInfo) noexcept;

/// One sample of each port.
QOVNAI_API int32_t DAQReadNChan1Samp1DU32Port_130(tTask* task, double timeout, int32_t incomingStatus,
                                                  tArrayOut<uint32_t> data, tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQReadNChan1Samp1DU32Port(tTask* task, double timeout, tArrayOut<uint32_t> data,
                                              tErrorOut errorInfo) noexcept;

/// A row of samples for each port.
QOVNAI_API int32_t DAQReadNChanNSamp2DU32Port_130(tTask* task, int32_t numSamples, double timeout,
                                                  int32_t incomingStatus, tArray2DOut<uint32_t> data,
                                                  tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQReadNChanNSamp2DU32Port(tTask* task, int32_t numSamples, double timeout,
                                              tArray2DOut<uint32_t> data, tErrorOut errorInfo) noexcept;

// ---- Counter inputs, as scaled values.

/// One sample of the only counter.
QOVNAI_API int32_t DAQCtrRead1Chan1SampF64(tTask* task, double timeout, double* data, tErrorOut errorInfo) noexcept;

/// Samples of the only counter.
QOVNAI_API int32_t DAQCtrRead1ChanNSamp1DF64_130(tTask* task, int32_t numSamples, double timeout,
                                                 int32_t incomingStatus, tArrayOut<double> data,
                                                 tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQCtrRead1ChanNSamp1DF64(tTask* task, int32_t numSamples, double timeout, tArrayOut<double> data,
                                             tErrorOut errorInfo) noexcept;

/// One sample of each counter.
QOVNAI_API int32_t DAQCtrReadNChan1Samp1DF64(tTask* task, double timeout, tArrayOut<double> data,
                                             tErrorOut errorInfo) noexcept;

/// A row of samples for each counter.
QOVNAI_API int32_t DAQCtrReadNChanNSamp2DF64(tTask* task, int32_t numSamples, double timeout, tArray2DOut<double> data,
                                             tErrorOut errorInfo) noexcept;

// ---- Counter inputs, as counts.

/// One sample of the only counter.
QOVNAI_API int32_t DAQCtrRead1Chan1SampU32(tTask* task, double timeout, uint32_t* data, tErrorOut errorInfo) noexcept;

/// Samples of the only counter.
QOVNAI_API int32_t DAQCtrRead1ChanNSamp1DU32_130(tTask* task, int32_t numSamples, double timeout,
                                                 int32_t incomingStatus, tArrayOut<uint32_t> data,
                                                 tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQCtrRead1ChanNSamp1DU32(tTask* task, int32_t numSamples, double timeout, tArrayOut<uint32_t> data,
                                             tErrorOut errorInfo) noexcept;

/// One sample of each counter.
QOVNAI_API int32_t DAQCtrReadNChan1Samp1DU32(tTask* task, double timeout, tArrayOut<uint32_t> data,
                                             tErrorOut errorInfo) noexcept;

/// A row of samples for each counter.
QOVNAI_API int32_t DAQCtrReadNChanNSamp2DU32(tTask* task, int32_t numSamples, double timeout,
                                             tArray2DOut<uint32_t> data, tErrorOut errorInfo) noexcept;

// ---- Pulse measurements of the only counter. A single pair is given only when both pointers are; the names that end
// in _110 are the older forms, without an incoming status.

/// One pulse as frequency and duty cycle.
QOVNAI_API int32_t DAQCtrRead1Chan1SampFreq(tTask* task, double timeout, double* frequency, double* dutyCycle,
                                            tErrorOut errorInfo) noexcept;

/// Pulses as frequency and duty cycle; in a pair the duty cycle comes first.
QOVNAI_API int32_t DAQCtrRead1ChanNSamp1DFreq(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                              tArrayOut<nQOGANT100::tCounterDutyCycleAndFrequencyF64> data,
                                              tErrorOut errorInfo) noexcept;
/// The same under a later name.
QOVNAI_API int32_t DAQCtrRead1ChanNSamp1DFreq_110(tTask* task, int32_t numSamples, double timeout,
                                                  tArrayOut<nQOGANT100::tCounterDutyCycleAndFrequencyF64> data,
                                                  tErrorOut errorInfo) noexcept;

/// One pulse as high and low time.
QOVNAI_API int32_t DAQCtrRead1Chan1SampTime(tTask* task, double timeout, double* highTime, double* lowTime,
                                            tErrorOut errorInfo) noexcept;

/// Pulses as high and low time.
QOVNAI_API int32_t DAQCtrRead1ChanNSamp1DTime(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                              tArrayOut<nQOGANT100::tCounterHighAndLowTimesF64> data,
                                              tErrorOut errorInfo) noexcept;
/// The same under a later name.
QOVNAI_API int32_t DAQCtrRead1ChanNSamp1DTime_110(tTask* task, int32_t numSamples, double timeout,
                                                  tArrayOut<nQOGANT100::tCounterHighAndLowTimesF64> data,
                                                  tErrorOut errorInfo) noexcept;

/// One pulse as high and low ticks.
QOVNAI_API int32_t DAQCtrRead1Chan1SampTicks(tTask* task, double timeout, uint32_t* highTicks, uint32_t* lowTicks,
                                             tErrorOut errorInfo) noexcept;

/// Pulses as high and low ticks.
QOVNAI_API int32_t DAQCtrRead1ChanNSamp1DTicks(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                               tArrayOut<nQOGANT100::tCounterHighAndLowTicks<uint32_t>> data,
                                               tErrorOut errorInfo) noexcept;
/// The same under a later name.
QOVNAI_API int32_t DAQCtrRead1ChanNSamp1DTicks_110(tTask* task, int32_t numSamples, double timeout,
                                                   tArrayOut<nQOGANT100::tCounterHighAndLowTicks<uint32_t>> data,
                                                   tErrorOut errorInfo) noexcept;

// ---- Raw data: the bytes of all channels, scan after scan. The element type only groups them; the last element is
// filled up with zeros.

/// As signed 8-bit elements.
QOVNAI_API int32_t DAQReadRawI8Array_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                         tArrayOut<int8_t> data, tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQReadRawI8Array(tTask* task, int32_t numSamples, double timeout, tArrayOut<int8_t> data,
                                     tErrorOut errorInfo) noexcept;

/// As unsigned 8-bit elements.
QOVNAI_API int32_t DAQReadRawU8Array_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                         tArrayOut<uint8_t> data, tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQReadRawU8Array(tTask* task, int32_t numSamples, double timeout, tArrayOut<uint8_t> data,
                                     tErrorOut errorInfo) noexcept;

/// As signed 16-bit elements.
QOVNAI_API int32_t DAQReadRawI16Array_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                          tArrayOut<int16_t> data, tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQReadRawI16Array(tTask* task, int32_t numSamples, double timeout, tArrayOut<int16_t> data,
                                      tErrorOut errorInfo) noexcept;

/// As unsigned 16-bit elements.
QOVNAI_API int32_t DAQReadRawU16Array_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                          tArrayOut<uint16_t> data, tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQReadRawU16Array(tTask* task, int32_t numSamples, double timeout, tArrayOut<uint16_t> data,
                                      tErrorOut errorInfo) noexcept;

/// As signed 32-bit elements.
QOVNAI_API int32_t DAQReadRawI32Array_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                          tArrayOut<int32_t> data, tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQReadRawI32Array(tTask* task, int32_t numSamples, double timeout, tArrayOut<int32_t> data,
                                      tErrorOut errorInfo) noexcept;

/// As unsigned 32-bit elements.
QOVNAI_API int32_t DAQReadRawU32Array_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                          tArrayOut<uint32_t> data, tErrorOut errorInfo) noexcept;
/// Its older form, without an incoming status.
QOVNAI_API int32_t DAQReadRawU32Array(tTask* task, int32_t numSamples, double timeout, tArrayOut<uint32_t> data,
                                      tErrorOut errorInfo) noexcept;

// ---- Waveforms. They get t0 and dt as the task's waveform attribute mode says, and a dt of 1 when it asks for none.
// A duration, in seconds, needs a sample clock; -1 means all samples.

/// A waveform of the only analog channel.
QOVNAI_API int32_t DAQRead1ChanNSampWfm(tTask* task, int32_t numSamples, double timeout, iHostWaveform* waveform,
                                        tErrorOut errorInfo) noexcept;
/// The same for a number of seconds.
QOVNAI_API int32_t DAQRead1ChanNSampWfmDuration(tTask* task, double duration, double timeout, iHostWaveform* waveform,
                                                tErrorOut errorInfo) noexcept;

/// A waveform for each analog channel.
QOVNAI_API int32_t DAQReadNChanNSamp1DWfm(tTask* task, int32_t numSamples, double timeout,
                                          iHostWaveformArray* waveforms, tErrorOut errorInfo) noexcept;
/// The same for a number of seconds.
QOVNAI_API int32_t DAQReadNChanNSamp1DWfmDuration(tTask* task, double duration, double timeout,
                                                  iHostWaveformArray* waveforms, tErrorOut errorInfo) noexcept;

/// A waveform of the only digital channel.
QOVNAI_API int32_t DAQRead1ChanNSampDigWfm(tTask* task, int32_t numSamples, double timeout, iHostWaveform* waveform,
                                           tErrorOut errorInfo) noexcept;
/// The same for a number of seconds.
QOVNAI_API int32_t DAQRead1ChanNSampDigWfmDuration(tTask* task, double duration, double timeout,
                                                   iHostWaveform* waveform, tErrorOut errorInfo) noexcept;

/// A waveform for each digital channel.
QOVNAI_API int32_t DAQReadNChanNSamp1DDigWfm(tTask* task, int32_t numSamples, double timeout,
                                             iHostWaveformArray* waveforms, tErrorOut errorInfo) noexcept;
/// The same for a number of seconds.
QOVNAI_API int32_t DAQReadNChanNSamp1DDigWfmDuration(tTask* task, double duration, double timeout,
                                                     iHostWaveformArray* waveforms, tErrorOut errorInfo) noexcept;
