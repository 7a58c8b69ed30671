// Makes a task the clock of the host's timed loops.
#include <optional>

#include "qokrxa/attributeIDs.h"
#include "qokrxa/channelAttributeIDs.h"
#include "qokrxfu/channelCreation.h"
#include "qokrxfu/tConstCache.h"
#include "qokrxfu/timing.h"
#include "qokrxfu/timingSources.h"
#include "qovnai/bridge/forward.h"
#include "qovnai/tasks/storeLocation.h"
#include "qovnai/tasks/taskResolution.h"
#include "qovnai/tasks/vnTaskRegistration.h"
#include "qovnai/timing/timedLoops.h"
#include "qovnai/timingSources.h"
#include "qovota/genericAttributes.h"

using namespace nQOVNAI100;

namespace {

constexpr int32_t kSampleClockSignal = 12487;
constexpr int32_t kCounterOutputSignal = 12494;
constexpr int32_t kChangeDetectionSignal = 12511;

constexpr tAcquisitionType kContinuous = 10123;
constexpr tAcquisitionType kHardwareTimedSinglePoint = 12522;
constexpr tLevel kIdleLow = 10214;
/// Of the tasks that only tick; nobody reads or writes their samples.
constexpr uint64_t kSamplesPerTickTask = 1000;

/// "taskName", even when it is empty. Logging it gives a task to a refnum that has none.
struct tRefnumTaskName : tDescriptor {
    const uint32_t* application;
    tRefnum refnum;

    void logParameter(tCall& call) const
    {
        tString name;
        getTaskNameForLog(getOrAutoCreateTask(application, refnum), name);
        call.log.text("taskName", name);
    }
};

/// A call that makes one timing source. It obtains a task, creates the source under the task's lock and publishes it
/// after the lock is released.
class tSourceCall : public tCall {
public:
    template <class... tParameters>
    tSourceCall(const char* apiName, const uint32_t* application, tRefnum refnum, tErrorOut errorInfo,
                const tParameters&... logged)
        : tCall({apiName, kTimingSourceCreation}, errorInfo), _application(application), _refnum(refnum)
    {
        logParameters(tRefnumTaskName{{}, application, refnum}, logged...);
    }

    /// Null when there is none, which the lock step reports.
    tTask* resolveTask() { return _task = getOrAutoCreateTask(_application, _refnum); }

    /// A new, empty task under the refnum; null on failure.
    tTask* makeTask()
    {
        tWideString location;
        getStoreLocation(_application, location, status);
        tTaskRegistrationCallback registrar(_refnum);
        MAPICreateTask(_task, {}, {}, {}, &registrar, location, status);
        return _task;
    }

    tWideString convert(tTextIn text)
    {
        tWideString wide;
        convertLStrToWideString(text, wide, status, origin(0));
        return wide;
    }

    void create(int32_t signal, bool ownsTask)
    {
        _ownsTask = ownsTask;
        _source = createTimingSource(_refnum, _task, signal, ownsTask, _taskName, status);
    }

    void setSleepTime(double sleepTime)
    {
        setTimingAttribute<tF64Attribute>(_task, tConstCache::emptyListW, kTimingSourceSleepTime, sleepTime, status);
    }

    void setName(tTextIn name) { _name = convert(name); }
    /// After `create`.
    const tWideString& name() const { return _name.empty() ? _taskName : _name; }

    /// Hands the source to the host or, after an error, releases it.
    void publish(tTextOut nameOut)
    {
        if (!_source)
            return;
        if (registerTimingSource(name(), _task, _source, status))
            scopedWstringToLStr(name(), nameOut, status);
        else if (_ownsTask)
            setTask(nullptr); // it went with the source
    }

    int32_t publishAndFinish(tTextOut nameOut)
    {
        publish(nameOut);
        return finish(textResult("timingSourceOut", nameOut), errorReport());
    }

private:
    const uint32_t* const _application;
    const tRefnum _refnum;
    tTask* _task = nullptr;
    iTimingSource* _source = nullptr;
    bool _ownsTask = false;
    tWideString _name;
    tWideString _taskName;
};

tText sourceName(tTextIn name)
{
    return text("timingSourceName", name);
}

tEnumeration sourceSignal(int32_t signal)
{
    return enumeration("signal", kTimingSourceSignal, signal);
}

/// Only here does an error report name the task.
int32_t createSignalSource(tSourceCall& call, int32_t signal, std::optional<double> sleepTime, tTextOut name,
                           uint32_t autoCleanup)
{
    tTask* task = call.resolveTask();
    call.setTask(task);
    {
        const tTaskLock lock(task, call.status);
        call.create(signal, autoCleanup != 0);
        if (sleepTime)
            call.setSleepTime(*sleepTime);
    }
    call.setName(name.current());
    call.publish(name);
    return call.finish(errorReport());
}

/// A source with a sleep time is that of a control loop.
int32_t createSourceFromTask(tSourceCall& call, int32_t signal, std::optional<double> sleepTime, tTextIn name,
                             tTextOut nameOut)
{
    constexpr tEnumValue kForControlLoop = 12524;

    tTask* task = call.resolveTask();
    call.setName(name);
    if (const tTaskLock lock(task, call.status); call.isClean()) {
        call.create(signal, false);
        if (sleepTime)
            call.setSleepTime(*sleepTime);
        configureTimingSourceSignalFromTask(task, call.name(), signal, call.status);
        if (sleepTime)
            setDeviceAttribute<tI32Attribute>(task, kDeviceTimedLoopUse, kForControlLoop, call.status);
    }
    return call.publishAndFinish(nameOut);
}

/// `build(task)` fills a new task and gives the signal with which it ticks; `configure` receives `more` behind it.
template <class tBuild, class tConfigure, class... tMore>
int32_t createSourceWithOwnTask(tSourceCall& call, tTextIn name, tTextOut nameOut, tBuild build, tConfigure configure,
                                tMore... more)
{
    if (tTask* task = call.makeTask()) {
        const tTaskLock lock(task, call.status);
        const int32_t signal = build(task);
        call.create(signal, true);
        call.setName(name);
        configure(task, call.name(), signal, more..., call.status);
    }
    return call.publishAndFinish(nameOut);
}

// ---- The tasks that tick. Each function gives the signal.

/// Lets the task's counter run for ever, without driving a terminal.
int32_t runPulsesInternally(tTask* task, tStatus2& status)
{
    setChannelAttribute<tWstringAttribute>(task, tConstCache::emptyListW, kCOPulseTerminal, {}, status);
    MAPICfgImplicitTiming(task, kContinuous, kSamplesPerTickTask, status);
    return kCounterOutputSignal;
}

int32_t tickAtFrequency(tSourceCall& call, tTask* task, tTextIn counter, double frequency)
{
    constexpr tFrequencyUnits kHertz = 10373;
    constexpr double kNoDelay = 0;
    constexpr double kSquareWave = 0.5;

    // The counter signals both edges of a pulse.
    tNameList created;
    MAPICreateCOPulseChanFreq(task, call.convert(counter), {}, kHertz, kIdleLow, kNoDelay, frequency / 2, kSquareWave,
                              created, call.status);
    return runPulsesInternally(task, call.status);
}

int32_t tickAtEdges(tSourceCall& call, tTask* task, tTextIn counter, tTextIn terminal, tEdge edge, uint32_t edgeCount)
{
    const tWideString counterName = call.convert(counter);
    const tWideString source = call.convert(terminal);
    tNameList created;

    if (edgeCount >= 2) {
        MAPICreateCOPulseChanTicks(task, counterName, {}, source, kIdleLow, edgeCount + 1, edgeCount, edgeCount,
                                   created, call.status);
        const int32_t signal = runPulsesInternally(task, call.status);
        setChannelAttribute<tI32Attribute>(task, tConstCache::emptyListW, kCOTimebaseActiveEdge, edge, call.status);
        return signal;
    }

    // For every single edge, the terminal becomes the sample clock of a counter whose count nobody reads.
    constexpr tEdge kRising = 10280;
    constexpr tCountDirection kCountUp = 10128;
    constexpr double kNominalRate = 1000;
    MAPICreateCICountEdgesChan(task, counterName, {}, kRising, 0, kCountUp, created, call.status);
    MAPICfgSampClkTiming(task, source, kNominalRate, edge, kHardwareTimedSinglePoint, kSamplesPerTickTask, call.status);
    return kSampleClockSignal;
}

int32_t tickAtChanges(tSourceCall& call, tTask* task, tTextIn fallingLines, tTextIn risingLines)
{
    const auto expand = [&](tTextIn lines) {
        tWideString text = call.convert(lines);
        filterWhiteSpaceW(text, call.status);
        tNameVector names;
        parseColonSyntaxStringToVectorW(text, names, call.status);
        checkAllocation(names, call.origin(0), call.status);
        return names;
    };

    tNameList created;
    MAPICreateDIPortChan(task, call.convert(risingLines.view().empty() ? fallingLines : risingLines), {}, created,
                         call.status);
    const tNameVector rising = expand(risingLines);
    const tNameVector falling = expand(fallingLines);
    MAPICfgChangeDetectionTiming(task, rising, falling, kContinuous, kSamplesPerTickTask, call.status);
    return kChangeDetectionSignal;
}

} // namespace

int32_t DAQCreateTimingSourceSignal_150(const uint32_t* app, tRefnum refnum, int32_t signal, tTextOut name,
                                        uint32_t autoCleanup, tErrorOut errorInfo) noexcept
{
    tSourceCall call("DAQCreateTimingSourceSignal_150", app, refnum, errorInfo, sourceSignal(signal),
                     sourceName(name.current()), boolean("autoCleanup", autoCleanup));
    return createSignalSource(call, signal, std::nullopt, name, autoCleanup);
}

int32_t DAQCreateTimingSourceSignal(tRefnum refnum, int32_t signal, tTextOut name, uint32_t autoCleanup,
                                    tErrorOut errorInfo) noexcept
{
    return DAQCreateTimingSourceSignal_150(nullptr, refnum, signal, name, autoCleanup, errorInfo);
}

int32_t DAQCreateTimingSourceSignal_160(const uint32_t* app, tRefnum refnum, int32_t signal, double sleepTime,
                                        tTextOut name, uint32_t autoCleanup, tErrorOut errorInfo) noexcept
{
    tSourceCall call("DAQCreateTimingSourceSignal_160", app, refnum, errorInfo, sourceSignal(signal),
                     number("sleepTime", sleepTime), sourceName(name.current()), boolean("autoCleanup", autoCleanup));
    return createSignalSource(call, signal, sleepTime, name, autoCleanup);
}

int32_t DAQCreateTimingSourceSignal_140(tRefnum refnum, int32_t signal, double sleepTime, tTextOut name,
                                        uint32_t autoCleanup, tErrorOut errorInfo) noexcept
{
    return DAQCreateTimingSourceSignal_160(nullptr, refnum, signal, sleepTime, name, autoCleanup, errorInfo);
}

int32_t DAQCreateTimingSourceSignalFromTask(const uint32_t* app, tRefnum refnum, int32_t signal, tTextIn name,
                                            tTextOut nameOut, tErrorOut errorInfo) noexcept
{
    tSourceCall call("DAQCreateTimingSourceSignalFromTask", app, refnum, errorInfo, sourceSignal(signal),
                     sourceName(name));
    return createSourceFromTask(call, signal, std::nullopt, name, nameOut);
}

int32_t DAQCreateTimingSourceControlLoopFromTask(const uint32_t* app, tRefnum refnum, double sleepTime, tTextIn name,
                                                 tTextOut nameOut, tErrorOut errorInfo) noexcept
{
    tSourceCall call("DAQCreateTimingSourceControlLoopFromTask", app, refnum, errorInfo, number("sleepTime", sleepTime),
                     sourceName(name));
    return createSourceFromTask(call, kSampleClockSignal, sleepTime, name, nameOut);
}

int32_t DAQCreateTimingSourceFrequency(const uint32_t* app, tRefnum refnum, tTextIn counter, double frequency,
                                       tTextIn name, tTextOut nameOut, tErrorOut errorInfo) noexcept
{
    tSourceCall call("DAQCreateTimingSourceFrequency", app, refnum, errorInfo, text("lstrCounter", counter),
                     number("frequency", frequency), sourceName(name));
    const auto build = [&](tTask* task) { return tickAtFrequency(call, task, counter, frequency); };
    return createSourceWithOwnTask(call, name, nameOut, build, configureTimingSourceFrequency);
}

int32_t DAQCreateTimingSourceDigitalEdgeUsingCounter(const uint32_t* app, tRefnum refnum, tTextIn counter,
                                                     tTextIn terminal, int32_t edge, uint32_t edgeCount, tTextIn name,
                                                     tTextOut nameOut, tErrorOut errorInfo) noexcept
{
    tSourceCall call("DAQCreateTimingSourceDigitalEdgeUsingCounter", app, refnum, errorInfo,
                     text("lstrCounter", counter), text("lstrSource", terminal),
                     enumeration("edge", kSampleClockActiveEdge, edge), number("edgeCount", edgeCount),
                     sourceName(name));
    const auto build = [&](tTask* task) { return tickAtEdges(call, task, counter, terminal, edge, edgeCount); };
    return createSourceWithOwnTask(call, name, nameOut, build, configureTimingSourceDigitalEdgeUsingCounter, edgeCount);
}

int32_t DAQCreateTimingSourceDigitalChangeDetection(const uint32_t* app, tRefnum refnum, tTextIn fallingLines,
                                                    tTextIn risingLines, tTextIn name, tTextOut nameOut,
                                                    tErrorOut errorInfo) noexcept
{
    tSourceCall call("DAQCreateTimingSourceDigitalChangeDetection", app, refnum, errorInfo,
                     text("lstrFallingEdgePhysicalChannels", fallingLines),
                     text("lstrRisingEdgePhysicalChannels", risingLines), sourceName(name));
    const auto build = [&](tTask* task) { return tickAtChanges(call, task, fallingLines, risingLines); };
    return createSourceWithOwnTask(call, name, nameOut, build, configureTimingSourceDigitalChangeDetection);
}
