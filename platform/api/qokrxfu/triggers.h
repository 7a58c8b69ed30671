// What starts a task, what marks its reference point, and the signals that it lends to others.
#pragma once

#include "qokrxfu/enumerations.h"
#include "qozubu/tZJTimeAbsolute.h"

namespace nQOVOTA100 {

KYREX_API void MAPIDisableStartTrig(tTask* task, tStatus2& status);
KYREX_API void MAPIDisableRefTrig(tTask* task, tStatus2& status);

KYREX_API void MAPICfgDigEdgeStartTrig(tTask* task, const tWideString& source, tEdge edge, tStatus2& status);
KYREX_API void MAPICfgDigEdgeRefTrig(tTask* task, const tWideString& source, tEdge edge, uint32_t pretriggerSamples,
                                     tStatus2& status);

KYREX_API void MAPICfgAnlgEdgeStartTrig(tTask* task, const tWideString& source, tSlope slope, double level,
                                        tStatus2& status);
KYREX_API void MAPICfgAnlgEdgeRefTrig(tTask* task, const tWideString& source, tSlope slope, double level,
                                      uint32_t pretriggerSamples, tStatus2& status);

// One slope and one level for each channel that the sources name.
KYREX_API void MAPICfgAnlgMultiEdgeStartTrig(tTask* task, const tWideString& sources, const tVector<tSlope>& slopes,
                                             const tVector<double>& levels, tStatus2& status);
KYREX_API void MAPICfgAnlgMultiEdgeRefTrig(tTask* task, const tWideString& sources, const tVector<tSlope>& slopes,
                                           const tVector<double>& levels, uint32_t pretriggerSamples, tStatus2& status);

KYREX_API void MAPICfgAnlgWindowStartTrig(tTask* task, const tWideString& source, tWindowTriggerCondition1 when,
                                          double top, double bottom, tStatus2& status);
KYREX_API void MAPICfgAnlgWindowRefTrig(tTask* task, const tWideString& source, tWindowTriggerCondition1 when,
                                        double top, double bottom, uint32_t pretriggerSamples, tStatus2& status);

KYREX_API void MAPICfgDigPatternStartTrig(tTask* task, const tNameVector& lines, const tWideString& pattern,
                                          int32_t when, tStatus2& status);
KYREX_API void MAPICfgDigPatternRefTrig(tTask* task, const tNameVector& lines, const tWideString& pattern, int32_t when,
                                        uint32_t pretriggerSamples, tStatus2& status);

KYREX_API void MAPICfgTimeStartTrig(tTask* task, const tZJTimeAbsolute& when, tTimescale timescale, tStatus2& status);

KYREX_API void MAPISendSoftwareTrigger(tTask* task, int32_t trigger, tStatus2& status);
KYREX_API void MAPISendSoftwareTrigger(tTask* task, int32_t trigger, const tWideString& context, tStatus2& status);

KYREX_API void MAPIExportHWSignalMostSignals(tTask* task, int32_t signal, const tWideString& terminal,
                                             tStatus2& status);
KYREX_API void MAPIExportHWSignalWithContext(tTask* task, int32_t signal, const tWideString& context,
                                             const tWideString& terminal, tStatus2& status);

} // namespace nQOVOTA100
