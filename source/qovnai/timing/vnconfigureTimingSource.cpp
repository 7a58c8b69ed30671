// Which signal of a task drives a named timing source.
#include "qokrxa/attributeIDs.h"
#include "qokrxfu/timingSources.h"
#include "qovnai/timing/configureTask.h"
#include "qovnai/timingSources.h"

using namespace nQOVNAI100;

namespace {

template <class tOperation, class... tMore>
int32_t configureSource(const char* apiName, tOperation operation, tLine line, tTask* task, tTextIn name,
                        int32_t signal, tErrorOut errorInfo, tMore... more)
{
    return configureTask({apiName, "vnconfigureTimingSource"}, operation, task, errorInfo,
                         text("timingSourceName", name, line), enumeration("signal", kTimingSourceSignal, signal),
                         more...);
}

} // namespace

int32_t DAQConfigureTimingSourceFrequency(tTask* task, tTextIn name, int32_t signal, tErrorOut errorInfo) noexcept
{
    return configureSource("DAQConfigureTimingSourceFrequency", configureTimingSourceFrequency, 58_line, task, name,
                           signal, errorInfo);
}

int32_t DAQConfigureTimingSourceDigitalChangeDetection(tTask* task, tTextIn name, int32_t signal,
                                                       tErrorOut errorInfo) noexcept
{
    return configureSource("DAQConfigureTimingSourceDigitalChangeDetection",
                           configureTimingSourceDigitalChangeDetection, 103_line, task, name, signal, errorInfo);
}

int32_t DAQConfigureTimingSourceDigitalEdgeUsingCounter(tTask* task, tTextIn name, int32_t signal, uint32_t edgeCount,
                                                        tErrorOut errorInfo) noexcept
{
    return configureSource("DAQConfigureTimingSourceDigitalEdgeUsingCounter",
                           configureTimingSourceDigitalEdgeUsingCounter, 150_line, task, name, signal, errorInfo,
                           number("edgeCount", edgeCount));
}

int32_t DAQConfigureTimingSourceSignalFromTask(tTask* task, tTextIn name, int32_t signal, tErrorOut errorInfo) noexcept
{
    return configureSource("DAQConfigureTimingSourceSignalFromTask", configureTimingSourceSignalFromTask, 198_line,
                           task, name, signal, errorInfo);
}
