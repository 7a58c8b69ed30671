// How a task is clocked.
#pragma once

#include "qokrxfu/enumerations.h"

namespace nQOVOTA100 {

KYREX_API void MAPICfgSampClkTiming(tTask* task, const tWideString& source, double rate, tEdge activeEdge,
                                    tAcquisitionType sampleMode, uint64_t samplesPerChannel, tStatus2& status);
KYREX_API void MAPICfgPipelinedSampClkTiming(tTask* task, const tWideString& source, double rate, tEdge activeEdge,
                                             tAcquisitionType sampleMode, uint64_t samplesPerChannel, tStatus2& status);
KYREX_API void MAPICfgHandshakingTiming(tTask* task, tAcquisitionType sampleMode, uint64_t samplesPerChannel,
                                        tStatus2& status);
KYREX_API void MAPICfgImplicitTiming(tTask* task, tAcquisitionType sampleMode, uint64_t samplesPerChannel,
                                     tStatus2& status);
KYREX_API void MAPICfgChangeDetectionTiming(tTask* task, const tNameVector& rising, const tNameVector& falling,
                                            tAcquisitionType sampleMode, uint64_t samplesPerChannel, tStatus2& status);
KYREX_API void MAPICfgBurstHandshakingTimingImportClock(tTask* task, tAcquisitionType sampleMode,
                                                        uint64_t samplesPerChannel, double rate,
                                                        const tWideString& source, tEdge activeEdge, tLevel pauseWhen,
                                                        tPolarity readyLevel, tStatus2& status);
KYREX_API void MAPICfgBurstHandshakingTimingExportClock(tTask* task, tAcquisitionType sampleMode,
                                                        uint64_t samplesPerChannel, double rate,
                                                        const tNameVector& terminals, tPolarity pulsePolarity,
                                                        tLevel pauseWhen, tPolarity readyLevel, tStatus2& status);

} // namespace nQOVOTA100
