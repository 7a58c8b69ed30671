// Triggers that the program fires.
#include "qokrxfu/triggers.h"
#include "qovnai/timing/configureTask.h"
#include "qovnai/triggers.h"

using namespace nQOVNAI100;

namespace {

constexpr char kSource[] = "vnsoftwareTrigger";

/// For the log only. Some of these numbers have other names as signals.
constexpr tValueName kTriggers[] = {
    {12488, "SoftwareTriggerAdvanceTrigger"},      {12489, "SoftwareTriggerPauseTrigger"},
    {12490, "SoftwareTriggerReferenceTrigger"},    {12491, "SoftwareTriggerStartTrigger"},
    {12496, "SoftwareTriggerArmReferenceTrigger"}, {12497, "SoftwareTriggerScriptTrigger"},
    {14651, "SoftwareLevelTriggerScriptTrigger"},  {14653, "SoftwareLevelTriggerAdvanceTrigger"},
    {14654, "SoftwareLevelTriggerPauseTrigger"},   {14655, "SoftwareLevelTriggerReferenceTrigger"},
    {14656, "SoftwareLevelTriggerStartTrigger"},   {14657, "SoftwareLevelTriggerArmReferenceTrigger"},
    {14834, "SoftwareTriggerStopTrigger"},
};

template <class... tContext>
int32_t sendTrigger(const char* apiName, tTask* task, int32_t trigger, tErrorOut errorInfo, tContext... context)
{
    const auto send = [](auto&&... arguments) { MAPISendSoftwareTrigger(arguments...); };
    return configureTask<tAfterError::skip>({apiName, kSource}, send, task, errorInfo,
                                            namedValue("softwareTrigger", kTriggers, trigger), context...);
}

} // namespace

int32_t DAQSendSoftwareTrigger(tTask* task, int32_t trigger, tErrorOut errorInfo) noexcept
{
    return sendTrigger("DAQSendSoftwareTrigger", task, trigger, errorInfo);
}

int32_t DAQSendSoftwareTriggerWithContext(tTask* task, int32_t trigger, tTextIn context, tErrorOut errorInfo) noexcept
{
    return sendTrigger("DAQSendSoftwareTriggerWithContext", task, trigger, errorInfo,
                       trimmedText("triggerContext", context, 85_line));
}
