// The external calibration of the KSeries modules.
// `calHandle` comes from `DAQInitExtCal`, and `function` names the model. A range's maximum comes before its
// minimum. The array of points must exist; after an error it is as it was.
#pragma once

#include "qovnai/types.h"

/// Records the temperature at which the calibration is made.
QOVNAI_API int32_t DAQKSeriesSetCalTemp(uint32_t calHandle, double temperature, tErrorOut errorInfo) noexcept;

/// The points at which the model is adjusted.
QOVNAI_API int32_t DAQKSeriesGetAdjustmentPointsF64(uint32_t calHandle, int32_t function, tArrayOut<double> points,
                                                    tErrorOut errorInfo) noexcept;

/// The same for one range.
QOVNAI_API int32_t DAQKSeriesGetAdjustmentPointsF64WithRange(uint32_t calHandle, int32_t function, double rangeMax,
                                                             double rangeMin, tArrayOut<double> points,
                                                             tErrorOut errorInfo) noexcept;

/// The same for certain channels.
QOVNAI_API int32_t DAQKSeriesGetAdjustmentPointsF64WithPhysicalChannels(uint32_t calHandle, int32_t function,
                                                                        tTextIn channels, tArrayOut<double> points,
                                                                        tErrorOut errorInfo) noexcept;

/// The same for one coupling.
QOVNAI_API int32_t DAQKSeriesGetAdjustmentPointsF64WithCoupling(uint32_t calHandle, int32_t function, int32_t coupling,
                                                                tArrayOut<double> points, tErrorOut errorInfo) noexcept;

/// The points of a model that is adjusted at integer values.
QOVNAI_API int32_t DAQKSeriesGetAdjustmentPointsI32(uint32_t calHandle, int32_t function, tArrayOut<int32_t> points,
                                                    tErrorOut errorInfo) noexcept;

/// Prepares channels for the value of one point. Here alone, `channels` is not trimmed.
QOVNAI_API int32_t DAQKSeriesCalSetupF64(uint32_t calHandle, int32_t function, tTextIn channels, double value,
                                         tErrorOut errorInfo) noexcept;

/// Prepares channels by writing a code to them.
QOVNAI_API int32_t DAQKSeriesWriteSetupCodeToPhysicalChannels(uint32_t calHandle, int32_t function, tTextIn channels,
                                                              int32_t code, tErrorOut errorInfo) noexcept;

/// Prepares channels of a 6609 for one range and measurement type.
QOVNAI_API int32_t DAQ6609Setup(uint32_t calHandle, tTextIn channels, double rangeMax, double rangeMin,
                                int32_t measurementType, tErrorOut errorInfo) noexcept;

/// Prepares channels of a 6472 for one range, measurement type and bridge configuration.
QOVNAI_API int32_t DAQ6472Setup(uint32_t calHandle, tTextIn channels, double rangeMax, double rangeMin,
                                int32_t measurementType, int32_t bridgeConfig, tErrorOut errorInfo) noexcept;

/// Adjusts channels to a reference value.
QOVNAI_API int32_t DAQKSeriesAdjustPhysicalChannels(uint32_t calHandle, int32_t function, tTextIn channels,
                                                    double value, tErrorOut errorInfo) noexcept;

/// The same in one terminal configuration.
QOVNAI_API int32_t DAQKSeriesAdjustPhysicalChannelsWithTerminalConfig(uint32_t calHandle, int32_t function,
                                                                      tTextIn channels, int32_t terminalConfig,
                                                                      double value, tErrorOut errorInfo) noexcept;

/// The same in one range.
QOVNAI_API int32_t DAQKSeriesAdjustPhysicalChannelsWithRange(uint32_t calHandle, int32_t function, tTextIn channels,
                                                             double rangeMax, double rangeMin, double value,
                                                             tErrorOut errorInfo) noexcept;

/// The same at one coupling.
QOVNAI_API int32_t DAQKSeriesAdjustPhysicalChannelsF64WithCoupling(uint32_t calHandle, int32_t function,
                                                                   tTextIn channels, int32_t coupling, double value,
                                                                   tErrorOut errorInfo) noexcept;

/// Adjusts channels to a reference waveform.
QOVNAI_API int32_t DAQKSeriesAdjustPhysicalChannelsWithWaveform(uint32_t calHandle, int32_t function, tTextIn channels,
                                                                double frequency, double amplitude,
                                                                tErrorOut errorInfo) noexcept;

/// Adjusts the offset of channels.
QOVNAI_API int32_t DAQKSeriesOffsetAdjustPhysicalChannels(uint32_t calHandle, int32_t function, tTextIn channels,
                                                          tErrorOut errorInfo) noexcept;

/// The same in one range.
QOVNAI_API int32_t DAQKSeriesOffsetAdjustPhysicalChannelsWithRange(uint32_t calHandle, int32_t function,
                                                                   tTextIn channels, double rangeMax, double rangeMin,
                                                                   tErrorOut errorInfo) noexcept;
