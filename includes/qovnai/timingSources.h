// A task as the clock of the host's timed loops.
//
// The creating exports register a timing source with the host, which owns it from then on. An empty `name` stands for
// the task's name, and `nameOut` receives the name that was registered. `app` is the caller's application context, or
// null. A running task cannot become a source, nor can one whose signal event is taken.
#pragma once

#include "qovnai/types.h"

// ---- Sources on the refnum's task, which is created if need be.

/// Ticks at a signal of the task. `name` is read and then receives the name that was registered. With `autoCleanup`
/// the task is destroyed with the source, also when the host refuses the source.
QOVNAI_API int32_t DAQCreateTimingSourceSignal_150(const uint32_t* app, tRefnum refnum, int32_t signal, tTextOut name,
                                                   uint32_t autoCleanup, tErrorOut errorInfo) noexcept;

/// The same without an application context.
QOVNAI_API int32_t DAQCreateTimingSourceSignal(tRefnum refnum, int32_t signal, tTextOut name, uint32_t autoCleanup,
                                               tErrorOut errorInfo) noexcept;

/// As `DAQCreateTimingSourceSignal_150`, and sets the source's sleep time.
QOVNAI_API int32_t DAQCreateTimingSourceSignal_160(const uint32_t* app, tRefnum refnum, int32_t signal,
                                                   double sleepTime, tTextOut name, uint32_t autoCleanup,
                                                   tErrorOut errorInfo) noexcept;

/// The same without an application context.
QOVNAI_API int32_t DAQCreateTimingSourceSignal_140(tRefnum refnum, int32_t signal, double sleepTime, tTextOut name,
                                                   uint32_t autoCleanup, tErrorOut errorInfo) noexcept;

/// Ticks at a signal of the task, which outlives the source.
QOVNAI_API int32_t DAQCreateTimingSourceSignalFromTask(const uint32_t* app, tRefnum refnum, int32_t signal,
                                                       tTextIn name, tTextOut nameOut, tErrorOut errorInfo) noexcept;

/// Ticks with the task's sample clock, and sets its devices up for a control loop. The task outlives the source.
QOVNAI_API int32_t DAQCreateTimingSourceControlLoopFromTask(const uint32_t* app, tRefnum refnum, double sleepTime,
                                                            tTextIn name, tTextOut nameOut,
                                                            tErrorOut errorInfo) noexcept;

// ---- Sources that make a task of their own. It is registered under the refnum and destroyed with the source; when no
// source comes to be made, it stays with the refnum.

/// A counter ticks `frequency` times a second.
QOVNAI_API int32_t DAQCreateTimingSourceFrequency(const uint32_t* app, tRefnum refnum, tTextIn counter,
                                                  double frequency, tTextIn name, tTextOut nameOut,
                                                  tErrorOut errorInfo) noexcept;

/// A counter ticks once for every `edgeCount` edges at a terminal; 0 counts as 1.
QOVNAI_API int32_t DAQCreateTimingSourceDigitalEdgeUsingCounter(const uint32_t* app, tRefnum refnum, tTextIn counter,
                                                                tTextIn terminal, int32_t edge, uint32_t edgeCount,
                                                                tTextIn name, tTextOut nameOut,
                                                                tErrorOut errorInfo) noexcept;

/// Ticks when one of the lines changes in the given direction. Here the falling lines come first.
QOVNAI_API int32_t DAQCreateTimingSourceDigitalChangeDetection(const uint32_t* app, tRefnum refnum,
                                                               tTextIn fallingLines, tTextIn risingLines, tTextIn name,
                                                               tTextOut nameOut, tErrorOut errorInfo) noexcept;

// ---- These only tell the framework which signal of a task drives the named source; they register nothing.

/// For a source of a fixed frequency.
QOVNAI_API int32_t DAQConfigureTimingSourceFrequency(tTask* task, tTextIn name, int32_t signal,
                                                     tErrorOut errorInfo) noexcept;

/// For a source that follows digital lines.
QOVNAI_API int32_t DAQConfigureTimingSourceDigitalChangeDetection(tTask* task, tTextIn name, int32_t signal,
                                                                  tErrorOut errorInfo) noexcept;

/// For a source that ticks once for every `edgeCount` edges.
QOVNAI_API int32_t DAQConfigureTimingSourceDigitalEdgeUsingCounter(tTask* task, tTextIn name, int32_t signal,
                                                                   uint32_t edgeCount, tErrorOut errorInfo) noexcept;

/// For a source on a task of the program's.
QOVNAI_API int32_t DAQConfigureTimingSourceSignalFromTask(tTask* task, tTextIn name, int32_t signal,
                                                          tErrorOut errorInfo) noexcept;
