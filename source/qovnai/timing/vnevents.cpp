// A task's hardware signals, routed to terminals.
#include "qokrxfu/triggers.h"
#include "qovnai/timing/configureTask.h"
#include "qovnai/triggers.h"

using namespace nQOVNAI100;

namespace {

constexpr char kSource[] = "vnevents";

/// For the log only. Some of these numbers have other names as software triggers.
constexpr tValueName kSignals[] = {
    {12484, "SignalAIConvertClock"},       {12486, "Signal20MHzTimebaseClock"},
    {12487, "SignalSampleClock"},          {12488, "SignalAdvanceTrigger"},
    {12489, "SignalPauseTrigger"},         {12490, "SignalReferenceTrigger"},
    {12491, "SignalStartTrigger"},         {12492, "SignalAdvCmpltEvent"},
    {12493, "SignalAIHoldCmpltEvent"},     {12494, "SignalCounterOutputEvent"},
    {12498, "SignalReferenceClock"},       {12499, "SignalScriptTrigger"},
    {12500, "SignalDataValidEvent"},       {12501, "SignalReadyForStartEvent"},
    {12502, "SignalMarkerEvent"},          {12503, "SignalASyncReferenceTrigger"},
    {12511, "SignalChangeDetectionEvent"}, {12512, "SignalWatchdogTimerExpiredEvent"},
    {12520, "SignalStartedEvent"},         {12521, "SignalDoneEvent"},
    {12530, "SignalSampleComplete"},       {12536, "Signal10MHzRefClock"},
    {12564, "SignalEndOfRecEvent"},        {12565, "SignalRdyForStartOrAdvEvent"},
    {12566, "SignalRdyForAdvEvent"},       {14638, "SignalDataMarkerEvent"},
    {14639, "SignalSampleClockTimebase"},  {14640, "SignalRdyForRefEvent"},
    {14833, "SignalStopTrigger"},
};

} // namespace

int32_t DAQExportHWSignalMostSignals(tTask* task, int32_t signal, tTextIn terminal, tErrorOut errorInfo) noexcept
{
    return configureTask({"DAQExportHWSignalMostSignals", kSource}, MAPIExportHWSignalMostSignals, task, errorInfo,
                         namedValue("signal", kSignals, signal), trimmedText("outputTerminal", terminal, 47_line));
}

int32_t DAQExportHWSignalWithContext(tTask* task, int32_t signal, tTextIn context, tTextIn terminal,
                                     tErrorOut errorInfo) noexcept
{
    return configureTask({"DAQExportHWSignalWithContext", kSource}, MAPIExportHWSignalWithContext, task, errorInfo,
                         namedValue("signal", kSignals, signal), trimmedText("signalContext", context, 85_line),
                         trimmedText("outputTerminal", terminal, 90_line));
}
