// How a task is clocked.
#include "qokrxfu/timing.h"
#include "qovnai/timing.h"
#include "qovnai/timing/configureTask.h"

using namespace nQOVNAI100;

int32_t DAQCfgSampClkTiming(tTask* task, tTextIn source, double rate, int32_t activeEdge, int32_t sampleMode,
                            uint64_t samplesPerChannel, tErrorOut errorInfo) noexcept
{
    return configureTask({"DAQCfgSampClkTiming", kTimingSourceName}, MAPICfgSampClkTiming, task, errorInfo,
                         filteredText("source", source, 165_line), number("rate", rate),
                         number("activeEdge", activeEdge), number("sampleMode", sampleMode),
                         number("samplesPerChannel", samplesPerChannel));
}

int32_t DAQCfgPipelinedSampClkTiming(tTask* task, tTextIn source, double rate, int32_t activeEdge, int32_t sampleMode,
                                     uint64_t samplesPerChannel, tErrorOut errorInfo) noexcept
{
    return configureTask({"DAQCfgPipelinedSampClkTiming", kTimingSourceName}, MAPICfgPipelinedSampClkTiming, task,
                         errorInfo, filteredText("source", source, 371_line), number("rate", rate),
                         number("activeEdge", activeEdge), number("sampleMode", sampleMode),
                         number("samplesPerChannel", samplesPerChannel));
}

int32_t DAQCfgHandshakingTiming(tTask* task, int32_t sampleMode, uint64_t samplesPerChannel,
                                tErrorOut errorInfo) noexcept
{
    return configureTask({"DAQCfgHandshakingTiming", kTimingSourceName}, MAPICfgHandshakingTiming, task, errorInfo,
                         number("sampleMode", sampleMode), number("samplesPerChannel", samplesPerChannel));
}

int32_t DAQCfgImplicitTiming(tTask* task, int32_t sampleMode, uint64_t samplesPerChannel, tErrorOut errorInfo) noexcept
{
    return configureTask({"DAQCfgImplicitTiming", kTimingSourceName}, MAPICfgImplicitTiming, task, errorInfo,
                         number("sampleMode", sampleMode), number("samplesPerChannel", samplesPerChannel));
}

int32_t DAQCfgChangeDetectionTiming(tTask* task, tTextIn risingLines, tTextIn fallingLines, int32_t sampleMode,
                                    uint64_t samplesPerChannel, tErrorOut errorInfo) noexcept
{
    return configureTask({"DAQCfgChangeDetectionTiming", kTimingSourceName}, MAPICfgChangeDetectionTiming, task,
                         errorInfo, split(filteredText("risingEdgeChan", risingLines, 303_line)),
                         split(filteredText("fallingEdgeChan", fallingLines, 312_line)),
                         number("sampleMode", sampleMode), number("samplesPerChannel", samplesPerChannel));
}

int32_t DAQCfgBurstHandshakingTimingImportClock(tTask* task, int32_t sampleMode, uint64_t samplesPerChannel,
                                                double rate, tTextIn source, int32_t activeEdge, int32_t pauseWhen,
                                                int32_t readyLevel, tErrorOut errorInfo) noexcept
{
    return configureTask({"DAQCfgBurstHandshakingTimingImportClock", kTimingSourceName},
                         MAPICfgBurstHandshakingTimingImportClock, task, errorInfo, number("sampleMode", sampleMode),
                         number("samplesPerChannel", samplesPerChannel), number("rate", rate),
                         filteredText("source", source, 431_line), number("activeEdge", activeEdge),
                         number("pauseWhen", pauseWhen), number("readyForTransferEventActiveLevel", readyLevel));
}

int32_t DAQCfgBurstHandshakingTimingExportClock(tTask* task, int32_t sampleMode, uint64_t samplesPerChannel,
                                                double rate, tTextIn terminals, int32_t pulsePolarity,
                                                int32_t pauseWhen, int32_t readyLevel, tErrorOut errorInfo) noexcept
{
    return configureTask({"DAQCfgBurstHandshakingTimingExportClock", kTimingSourceName},
                         MAPICfgBurstHandshakingTimingExportClock, task, errorInfo, number("sampleMode", sampleMode),
                         number("samplesPerChannel", samplesPerChannel), number("rate", rate),
                         split(filteredText("sampleClockOutputTerm", terminals, 493_line)),
                         number("sampleClockPulsePolarity", pulsePolarity), number("pauseWhen", pauseWhen),
                         number("readyForTransferEventActiveLevel", readyLevel));
}
