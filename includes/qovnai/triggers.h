// Triggers and exported signals. A start trigger begins a task's acquisition or generation. A reference trigger marks
// a point in an acquisition, and `pretriggerSamples` of the samples before that point are kept.
#pragma once

#include "qovnai/types.h"

/// The task begins as soon as it is started.
QOVNAI_API int32_t DAQDisableStartTrig(tTask* task, tErrorOut errorInfo) noexcept;

/// The task acquires without a reference point.
QOVNAI_API int32_t DAQDisableRefTrig(tTask* task, tErrorOut errorInfo) noexcept;

/// Starts on an edge at a terminal; a source that names several is an error.
QOVNAI_API int32_t DAQCfgDigEdgeStartTrig(tTask* task, tTextIn source, int32_t edge, tErrorOut errorInfo) noexcept;

/// The same condition as a reference trigger.
QOVNAI_API int32_t DAQCfgDigEdgeRefTrig(tTask* task, tTextIn source, int32_t edge, uint32_t pretriggerSamples,
                                        tErrorOut errorInfo) noexcept;

/// Starts when an analog signal crosses the level on the given slope.
QOVNAI_API int32_t DAQCfgAnlgEdgeStartTrig(tTask* task, tTextIn source, int32_t slope, double level,
                                           tErrorOut errorInfo) noexcept;

/// The same condition as a reference trigger.
QOVNAI_API int32_t DAQCfgAnlgEdgeRefTrig(tTask* task, tTextIn source, int32_t slope, double level,
                                         uint32_t pretriggerSamples, tErrorOut errorInfo) noexcept;

/// Starts on a level crossing at any of several sources. Slope and level `i` hold for every channel that source `i`
/// names; fewer slopes or levels than sources are an error, and further ones are ignored.
QOVNAI_API int32_t DAQCfgAnlgMultiEdgeStartTrig(tTask* task, tTextArrayIn sources, tArrayIn<int32_t> slopes,
                                                tArrayIn<double> levels, tErrorOut errorInfo) noexcept;

/// The same condition as a reference trigger.
QOVNAI_API int32_t DAQCfgAnlgMultiEdgeRefTrig(tTask* task, tTextArrayIn sources, tArrayIn<int32_t> slopes,
                                              tArrayIn<double> levels, uint32_t pretriggerSamples,
                                              tErrorOut errorInfo) noexcept;

/// Starts when an analog signal enters or leaves a range, as `when` says.
QOVNAI_API int32_t DAQCfgAnlgWindowStartTrig(tTask* task, tTextIn source, int32_t when, double top, double bottom,
                                             tErrorOut errorInfo) noexcept;

/// The same condition as a reference trigger.
QOVNAI_API int32_t DAQCfgAnlgWindowRefTrig(tTask* task, tTextIn source, int32_t when, double top, double bottom,
                                           uint32_t pretriggerSamples, tErrorOut errorInfo) noexcept;

/// Starts when digital lines match a pattern or differ from it, as `when` says.
QOVNAI_API int32_t DAQCfgDigPatternStartTrig(tTask* task, tTextIn lines, tTextIn pattern, int32_t when,
                                             tErrorOut errorInfo) noexcept;

/// The same condition as a reference trigger.
QOVNAI_API int32_t DAQCfgDigPatternRefTrig(tTask* task, tTextIn lines, tTextIn pattern, int32_t when,
                                           uint32_t pretriggerSamples, tErrorOut errorInfo) noexcept;

/// Starts at a point in time; `timescale` says by whose clock.
QOVNAI_API int32_t DAQCfgTimeStartTrig(tTask* task, const tHostTimestamp* when, int32_t timescale,
                                       tErrorOut errorInfo) noexcept;

/// Fires a trigger of the task. It waits while another call, such as a blocked read, is working on the task.
QOVNAI_API int32_t DAQSendSoftwareTrigger(tTask* task, int32_t trigger, tErrorOut errorInfo) noexcept;

/// The same for a task with several triggers of that kind; the context says which.
QOVNAI_API int32_t DAQSendSoftwareTriggerWithContext(tTask* task, int32_t trigger, tTextIn context,
                                                     tErrorOut errorInfo) noexcept;

/// Routes a clock, trigger or event of the task to a terminal.
QOVNAI_API int32_t DAQExportHWSignalMostSignals(tTask* task, int32_t signal, tTextIn terminal,
                                                tErrorOut errorInfo) noexcept;

/// The same for a task with several signals of that kind; the context says which.
QOVNAI_API int32_t DAQExportHWSignalWithContext(tTask* task, int32_t signal, tTextIn context, tTextIn terminal,
                                                tErrorOut errorInfo) noexcept;
