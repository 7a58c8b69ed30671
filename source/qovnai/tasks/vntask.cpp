// Creating and destroying tasks.
#include "qokrxfu/tConfigSessionManager.h"
#include "qokrxfu/tTask.h"
#include "qokrxfu/taskControl.h"
#include "qovnai/bridge/forward.h"
#include "qovnai/bridge/hostBinding.h"
#include "qovnai/tasks.h"
#include "qovnai/tasks/expirationStates.h"
#include "qovnai/tasks/sources.h"
#include "qovnai/tasks/storeLocation.h"
#include "qovnai/tasks/vnTaskRegistration.h"

using namespace nQOVNAI100;

namespace {

constexpr iTaskRegistrar* kNoRegistrar = nullptr;

/// The framework receives a registrar for the refnum.
struct registrar : tDescriptor {
    explicit registrar(tRefnum refnum, bool autoCleanup = true)
        : callback(refnum, autoCleanup ? tRegistrationKind::autoCleanup : tRegistrationKind::manualCleanup)
    {
    }
    /// For the task's destruction.
    registrar(tRefnum refnum, tTask* task) : callback(refnum, task) {}
    iTaskRegistrar* argument() { return &callback; }

    tTaskRegistrationCallback callback;
};

/// The framework receives the location of the application's store.
struct storeOf : tDescriptor {
    explicit storeOf(const uint32_t* context) : application(context) {}
    void convert(tCall& call) { getStoreLocation(application, location, call.status); }
    const tWideString& argument() const { return location; }

    const uint32_t* application;
    tWideString location;
};

/// The framework receives the place for the new task; the caller gets the task as a number, and its final name.
struct tTaskNumber : tResult<uint64_t> {
    tTextOut taskName;
    tTask* task = nullptr;

    tTask*& argument() { return task; }
    void writeBack(tCall& call)
    {
        *pointer = reinterpret_cast<uintptr_t>(task);
        if (task)
            scopedWstringToLStr(task->name, taskName, call.status);
    }
};

tTaskNumber taskNumber(const char* name, uint64_t* number, tTextOut taskName, tLine line)
{
    return {result(name, number, line, tLogType::unsignedInteger), taskName};
}

/// The logger gets a report of a warning too.
struct tReportOfAnyStatus : tDescriptor {
    tTextIn taskName;

    void logResult(tCall& call) const
    {
        tOwnedLStr report;
        if (call.status.getCode() != 0)
            reportStatusToHost(call.status, nullptr, taskName, report);
        call.log.text(errorReport::kName, tTextIn(report).view());
    }
};

/// The frame of a creation. There is no task yet, so nothing is locked and an error report names the task as asked.
template <class tOperation, class... tParameters>
int32_t runCreation(const char* apiName, tTextIn name, tErrorOut errorInfo, tOperation operation,
                    tParameters&&... parameters)
{
    tCall call({apiName, kTaskSource}, errorInfo);
    call.setObjectName(name);
    call.logParameters(parameters...);
    call.forward(operation, parameters...);
    return call.finish(parameters...);
}

/// A creation whose task reaches the caller through its refnum.
template <class tOperation, class... tParameters>
int32_t createForRefnum(const char* apiName, tTextIn name, tErrorOut errorInfo, tOperation operation,
                        tParameters&&... parameters)
{
    tTask* task = nullptr;
    return runCreation(apiName, name, errorInfo, operation, task, parameters...);
}

constexpr auto createTask = [](auto&&... arguments) { MAPICreateTask(arguments...); };

} // namespace

// ---- The oldest generation: the host keeps the task as a number.

int32_t DAQCreateTask(tTextOut name, tTextIn taskToCopy, uint64_t* taskID, tTextIn channels,
                      tErrorOut errorInfo) noexcept
{
    return runCreation("DAQCreateTask", name.current(), errorInfo, createTask, //
                       taskNumber("*taskID", taskID, name, 138_line), filteredText("vntask", name.current(), 112_line),
                       filteredText("taskToCopy", taskToCopy, 113_line), filteredText("channels", channels, 114_line),
                       kNoRegistrar, errorReport());
}

int32_t DAQCreateSwitchScanlist(tTextOut name, tTextIn scanList, uint64_t* taskID, tErrorOut errorInfo) noexcept
{
    return runCreation("DAQCreateSwitchScanlist", name.current(), errorInfo, MAPICreateSwitchScanlist,
                       loggedAsResult(text("taskName", name.current())),
                       taskNumber("*deviceTaskID", taskID, name, 192_line),
                       filteredText("taskName", name.current(), 174_line),
                       filteredText("vnScanlist", scanList, 175_line), kNoRegistrar, errorReport());
}

int32_t DAQDestroyTask(tTask* task, tErrorOut errorInfo) noexcept
{
    return forwardCall({"DAQDestroyTask", kTaskSource}, errorInfo, MAPIDestroyTask, task, kNoRegistrar, errorReport());
}

// ---- Refnums.

int32_t DAQCreateTask110(tRefnum refnum, tTextIn name, tTextIn taskToCopy, uint8_t autoCleanup, tTextIn channels,
                         tErrorOut errorInfo) noexcept
{
    return createForRefnum(
        "DAQCreateTask110", name, errorInfo, createTask, loggedOnly(address("refObjPtr", refnum)),
        filteredText("newTaskName", name, 1583_line), filteredText("taskToCopy", taskToCopy, 1584_line),
        loggedOnly(boolean("autoCleanup", autoCleanup)), filteredText("channelList", channels, 1585_line),
        registrar(refnum, autoCleanup), errorReport());
}

int32_t DAQCreateTask120(tRefnum refnum, tTextIn name, tTextIn taskToCopy, uint8_t autoCleanup, tTextIn channels,
                         tTextIn remoteTarget, tErrorOut errorInfo) noexcept
{
    return createForRefnum(
        "DAQCreateTask120", name, errorInfo, createTask, loggedOnly(address("refObjPtr", refnum)),
        filteredText("newTaskName", name, 1913_line), filteredText("taskToCopy", taskToCopy, 1914_line),
        loggedOnly(boolean("autoCleanup", autoCleanup)), filteredText("channelList", channels, 1915_line),
        registrar(refnum, autoCleanup), filteredText("remoteTarget", remoteTarget, 1916_line), errorReport());
}

int32_t DAQCreateTask130(const uint32_t* app, tRefnum refnum, tTextIn name, tTextIn taskToCopy, uint8_t autoCleanup,
                         tTextIn channels, tErrorOut errorInfo) noexcept
{
    return DAQCreateTask140(app, refnum, name, taskToCopy, autoCleanup, channels, errorInfo);
}

int32_t DAQCreateTask140(const uint32_t* app, tRefnum refnum, tTextIn name, tTextIn taskToCopy, uint8_t autoCleanup,
                         tTextIn channels, tErrorOut errorInfo) noexcept
{
    return createForRefnum(
        "DAQCreateTask140", name, errorInfo, createTask, loggedOnly(address("taskRefObjPtr", refnum)),
        filteredText("newTaskName", name, 2136_line), filteredText("taskToCopy", taskToCopy, 2137_line),
        loggedOnly(boolean("autoCleanup", autoCleanup)), filteredText("channelList", channels, 2138_line),
        registrar(refnum, autoCleanup), storeOf(app), loggedAsResult(text("newTaskName", name)), errorReport());
}

int32_t DAQCreateDummyTask(const uint32_t* app, tRefnum refnum, tTextIn name, tTextIn taskToCopy, uint8_t autoCleanup,
                           tTextIn channels, tErrorOut errorInfo) noexcept
{
    return createForRefnum(kUnlogged, name, errorInfo, MAPICreateDummyTask, filteredText(kUnlogged, name, 2004_line),
                           filteredText(kUnlogged, taskToCopy, 2005_line), filteredText(kUnlogged, channels, 2006_line),
                           registrar(refnum, autoCleanup), storeOf(app));
}

int32_t DAQCreateRemoteDummyTask(tRefnum refnum, tTextIn name, tTextIn taskToCopy, uint8_t autoCleanup,
                                 tTextIn channels, tTextIn remoteTarget, tErrorOut errorInfo) noexcept
{
    return createForRefnum(kUnlogged, name, errorInfo, MAPICreateDummyTask, filteredText(kUnlogged, name, 2065_line),
                           filteredText(kUnlogged, taskToCopy, 2066_line), filteredText(kUnlogged, channels, 2067_line),
                           registrar(refnum, autoCleanup), filteredText(kUnlogged, remoteTarget, 2082_line));
}

int32_t DAQCreateSwitchScanlist110(tRefnum refnum, tTextIn name, tTextIn scanList, uint8_t autoCleanup,
                                   tErrorOut errorInfo) noexcept
{
    return createForRefnum("DAQCreateSwitchScanlist110", name, errorInfo, MAPICreateSwitchScanlist,
                           loggedOnly(address("taskRefObjPtr", refnum)), filteredText("taskName", name, 1648_line),
                           filteredText("vnScanlist", scanList, 1649_line),
                           loggedOnly(boolean("autoCleanup", autoCleanup)), registrar(refnum, autoCleanup),
                           errorReport());
}

int32_t DAQCreateWatchdogTimerTask(tRefnum refnum, tTextIn name, tTextIn device, uint8_t autoCleanup,
                                   tErrorOut errorInfo) noexcept
{
    return createForRefnum("DAQCreateWatchdogTimerTask", name, errorInfo, CreateWatchdogTimerTask,
                           loggedOnly(address("taskRefObjPtr", refnum)), filteredText("taskName", name, 1705_line),
                           filteredText("device", device, 1706_line), loggedOnly(boolean("autoCleanup", autoCleanup)),
                           registrar(refnum, autoCleanup), errorReport());
}

int32_t DAQCreateWatchdogTimerTask1620(tRefnum refnum, tTextIn name, tTextIn device, int32_t autoCleanup,
                                       double timeout, tTextArrayIn channels, tArrayIn<int32_t> states,
                                       tErrorOut errorInfo) noexcept
{
    const bool haveBoth = channels.exists() && states.exists();
    return createForRefnum("DAQCreateWatchdogTimerTask", name, errorInfo, CreateWatchdogTimerTask1620,
                           loggedOnly(address("taskRefObjPtr", refnum)), filteredText("taskName", name, 1769_line),
                           filteredText("device", device, 1770_line), loggedOnly(boolean("autoCleanup", autoCleanup)),
                           registrar(refnum, autoCleanup), number("timeout", timeout, tLogType::specialF64),
                           onlyIf(haveBoth, textArray("doExpirChans", channels, nHostArray::kReadNamesInline)),
                           onlyIf(haveBoth, expirationStates("doExpirStates", states)), errorReport());
}

int32_t DAQCreateAssistantTask(tRefnum refnum, tTextIn name, tTextIn taskToCopy, uint8_t autoCleanup, tTextIn target,
                               tErrorOut errorInfo) noexcept
{
    return createForRefnum(
        "DAQCreateTask", name, errorInfo, MAPICreateAssistantTask, filteredText("newTaskName", name, 2217_line),
        filteredText("taskToCopy", taskToCopy, 2218_line), loggedOnly(boolean("autoCleanup", autoCleanup)),
        registrar(refnum, autoCleanup), filteredText(kUnlogged, target, 2219_line),
        loggedAsResult(text("newTaskName", name)), tReportOfAnyStatus{{}, name});
}

int32_t DAQCreateTaskFromString(tRefnum refnum, tTextIn name, uint32_t fileFormat, tTextIn definition,
                                uint8_t autoCleanup, tErrorOut errorInfo) noexcept
{
    return createForRefnum("DAQCreateTask", name, errorInfo, MAPICreateTaskFromString,
                           filteredText("newTaskName", name), fileFormat, filteredText(kUnlogged, definition),
                           registrar(refnum, autoCleanup), errorReport());
}

int32_t DAQCreateTaskFromINI(tRefnum refnum, tTextIn nameHint, tTextIn iniText) noexcept
{
    return createForRefnum("DAQCreateTask", {}, {}, MAPICreateTaskFromINI, filteredText("taskNameHint", nameHint),
                           registrar(refnum), filteredText(kUnlogged, iniText));
}

int32_t DAQAddChannelsToTask(tTask* task, tTextIn channels, tErrorOut errorInfo) noexcept
{
    return forwardToTask<tAfterError::skip>({"DAQAddChannelsToTask", kTaskSource}, task, errorInfo,
                                            MAPIAddChannelsToTask, filteredText("channels", channels, 229_line),
                                            errorReport());
}

int32_t DAQDestroyTask110(tRefnum refnum, tErrorOut errorInfo) noexcept
{
    tCall call({"DAQDestroyTask110", kTaskSource}, errorInfo);
    void* session = nullptr;
    if (UDCookieToSesn(refnum, &session) < 0)
        call.fail(kErrorTaskUnregistrationFailed, 1841);
    auto* task = static_cast<tTask*>(session);

    call.logParameters(taskNameWithoutLock(task));
    if (task)
        call.forwardIfClean(MAPIDestroyTask, task, registrar(refnum, task));
    return call.finish(errorReport());
}

// ---- What the host calls back for the refnum class.

int32_t DAQAutoCreateTask(const tTextIn* name, uint64_t* session) noexcept
{
    return DAQAutoCreateSessionWithVNContext(name, session, nullptr);
}

int32_t DAQAutoCreateSessionWithVNContext(const tTextIn* name, uint64_t* session, const uint32_t* app) noexcept
{
    constexpr uint32_t kAsStored = 0;

    tCall call({"DAQAutoCreateSessionWithVNContext", kTaskSource});
    tText taskName = filteredText("channelList", orEmpty(name), 323_line);
    call.logParameters(taskName, address("vnAppRef", app));
    const auto handOver = [&](const void* made) {
        if (session)
            *session = reinterpret_cast<uintptr_t>(made);
    };

    tWideString location;
    getStoreLocation(app, location, call.status);
    if (name) {
        tTask* task = nullptr;
        call.forward(MAPIAutoCreateTask, task, taskName, kAsStored, tStatus2(), kNoRegistrar, location);
        handOver(task);
    } else if (auto* manager = tConfigSessionManager::getInstance(call.status); manager && call.isClean()) {
        void* configurationSession = nullptr;
        manager->getSessionForURL(location, configurationSession, call.status);
        handOver(configurationSession);
    }

    // The host looks only at the session; the export that is given a null one reports the failure.
    call.status.clear();
    return call.finish(handedThrough("*sessionID", session, tLogType::unsignedInteger));
}

int32_t DAQAutoDestroyTask(tTask* task) noexcept
{
    tCall call({"DAQAutoDestroyTask", kTaskSource});
    call.logParameters(taskNameWithoutLock(task));
    {
        tStatus2 dropped;
        const tTaskReference reference(task, dropped);
        if (dropped.isNotFatal())
            MAPIAbort(task, dropped);
    }
    MAPIDestroyTask(task, kNoRegistrar, call.status);
    return call.finish();
}
