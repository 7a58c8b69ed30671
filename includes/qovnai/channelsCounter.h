// Counter inputs and outputs.
// The parameters that all channel exports share are explained in channels.h.
#pragma once

#include "qovnai/types.h"

/// Measures a frequency; `measTime` and `divisor` serve the two-counter methods.
QOVNAI_API int32_t DAQCreateCIFreqChan(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name,
                                       double minVal, double maxVal, uint32_t units, uint32_t startingEdge,
                                       uint32_t measMethod, double measTime, uint32_t divisor, tTextIn customScale,
                                       tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Measures a period, likewise.
QOVNAI_API int32_t DAQCreateCIPeriodChan(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name,
                                         double minVal, double maxVal, uint32_t units, uint32_t startingEdge,
                                         uint32_t measMethod, double measTime, uint32_t divisor, tTextIn customScale,
                                         tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Counts edges.
QOVNAI_API int32_t DAQCreateCICountEdgesChan(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name,
                                             uint32_t edge, uint32_t initialCount, uint32_t countDirection,
                                             tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Measures the frequency and duty cycle of pulses.
QOVNAI_API int32_t DAQCreateCIDutyCycleChan(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name,
                                            double minFreq, double maxFreq, uint32_t startingEdge, tTextIn customScale,
                                            tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Measures the width of a pulse that begins with `startingEdge`.
QOVNAI_API int32_t DAQCreateCIPulseWidthChan(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name,
                                             double minVal, double maxVal, uint32_t units, uint32_t startingEdge,
                                             tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Measures the time from each edge to the next.
QOVNAI_API int32_t DAQCreateCISemiPeriodChan(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name,
                                             double minVal, double maxVal, uint32_t units, tTextIn customScale,
                                             tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Measures the time from an edge of one signal to an edge of another.
QOVNAI_API int32_t DAQCreateCITwoEdgeSepChan(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name,
                                             double minVal, double maxVal, uint32_t units, uint32_t firstEdge,
                                             uint32_t secondEdge, tTextIn customScale, tTextOut namesOut,
                                             tErrorOut errorInfo) noexcept;

/// Measures linear position with an encoder; its Z index can reset the position to `zIndexValue`.
QOVNAI_API int32_t DAQCreateCILinEncoderChan(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name,
                                             uint32_t decodingType, uint32_t zIndexEnable, double zIndexValue,
                                             uint32_t zIndexPhase, uint32_t units, double distPerPulse,
                                             double initialPos, tTextIn customScale, tTextOut namesOut,
                                             tErrorOut errorInfo) noexcept;

/// Measures angular position, likewise.
QOVNAI_API int32_t DAQCreateCIAngEncoderChan(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name,
                                             uint32_t decodingType, uint32_t zIndexEnable, double zIndexValue,
                                             uint32_t zIndexPhase, uint32_t units, uint32_t pulsesPerRev,
                                             double initialAngle, tTextIn customScale, tTextOut namesOut,
                                             tErrorOut errorInfo) noexcept;

/// Measures linear velocity with an encoder.
QOVNAI_API int32_t DAQCreateCILinVelocityChan(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name,
                                              double minVal, double maxVal, uint32_t decodingType, uint32_t units,
                                              double distPerPulse, tTextIn customScale, tTextOut namesOut,
                                              tErrorOut errorInfo) noexcept;

/// Measures angular velocity with an encoder.
QOVNAI_API int32_t DAQCreateCIAngVelocityChan(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name,
                                              double minVal, double maxVal, uint32_t decodingType, uint32_t units,
                                              uint32_t pulsesPerRev, tTextIn customScale, tTextOut namesOut,
                                              tErrorOut errorInfo) noexcept;

/// Takes timestamps from a counter that follows a GPS receiver.
QOVNAI_API int32_t DAQCreateCIGPSTimestampChan(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name,
                                               uint32_t units, uint32_t syncMethod, tTextIn customScale,
                                               tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Measures pulses as pairs of frequency and duty cycle.
QOVNAI_API int32_t DAQCreateCIPulseChanFreq(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name,
                                            double minVal, double maxVal, uint32_t units, tTextOut namesOut,
                                            tErrorOut errorInfo) noexcept;

/// Measures pulses as pairs of high and low time.
QOVNAI_API int32_t DAQCreateCIPulseChanTime(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name,
                                            double minVal, double maxVal, uint32_t units, tTextOut namesOut,
                                            tErrorOut errorInfo) noexcept;

/// Measures pulses as pairs of high and low ticks of `sourceTerminal`, which must name at most one terminal.
QOVNAI_API int32_t DAQCreateCIPulseChanTicks(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name,
                                             tTextIn sourceTerminal, double minVal, double maxVal, tTextOut namesOut,
                                             tErrorOut errorInfo) noexcept;

/// Generates pulses of a frequency and duty cycle.
QOVNAI_API int32_t DAQCreateCOPulseChanFreq(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name,
                                            uint32_t units, uint32_t idleState, double initialDelay, double freq,
                                            double dutyCycle, tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Generates pulses of a low and a high time.
QOVNAI_API int32_t DAQCreateCOPulseChanTime(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name,
                                            uint32_t units, uint32_t idleState, double initialDelay, double lowTime,
                                            double highTime, tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Generates pulses counted in ticks of `sourceTerminal`, which must name at most one terminal.
QOVNAI_API int32_t DAQCreateCOPulseChanTicks(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name,
                                             tTextIn sourceTerminal, uint32_t idleState, uint32_t initialDelay,
                                             uint32_t lowTicks, uint32_t highTicks, tTextOut namesOut,
                                             tErrorOut errorInfo) noexcept;
