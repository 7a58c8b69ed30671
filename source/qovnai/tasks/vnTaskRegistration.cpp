#include "qovnai/tasks/vnTaskRegistration.h"

#include "qovnai/bridge/hostBinding.h"
#include "qowexutils/nVNConvert.h"

namespace nQOVNAI100 {

namespace {

constexpr char kSource[] = "vnTaskRegistration";

// The host expects these two with every registration.
constexpr int32_t kModuleFlags = 1;
constexpr int32_t kReserved = 0;

void makeRegistrationString(const char* text, tOwnedLStr& string, tStatusRecord& record)
{
    if (record.isNotFatal() && setLStrFromCString(string, text) != kHostNoError)
        setStatusRecord(record, kErrorHostMemoryFull, {kSource, 31});
}

void copyRegistrationName(tTextIn name, tOwnedLStr& string, tStatusRecord& record)
{
    if (record.isNotFatal() && copyLStrToLStr(name, string) != kHostNoError)
        setStatusRecord(record, kErrorHostMemoryFull, {kSource, 42});
}

/// Tells the host, besides the task, which exports to call back for the class. Newer hosts take more of them.
void registerTaskSessionKind(tRefnum refnum, tTextIn taskName, tTask* task, tRegistrationKind registrationKind,
                             tStatusRecord& record)
{
    tOwnedLStr driverLibrary, hostLibrary, className, create, destroy, module, name;
    tOwnedLStr createInContext, registerEvent, unregisterEvent;
    makeRegistrationString(kDriverRefnumLibrary.c_str(), driverLibrary, record);
    makeRegistrationString(kHostRefnumLibrary.c_str(), hostLibrary, record);
    makeRegistrationString(kTaskRefnumClass.c_str(), className, record);
    makeRegistrationString("DAQAutoCreateTask", create, record);
    makeRegistrationString("DAQAutoDestroyTask", destroy, record);
    makeRegistrationString("qovnaiu.*", module, record);
    copyRegistrationName(taskName, name, record);
    makeRegistrationString("DAQAutoCreateSessionWithVNContext", createInContext, record);
    makeRegistrationString("DAQRegisterEvent", registerEvent, record);
    makeRegistrationString("DAQUnregisterEvent", unregisterEvent, record);
    if (record.isFatal())
        return;

    const auto kind = static_cast<uint32_t>(registrationKind);
    const auto check = [&](int32_t result, uint32_t line) {
        if (result < 0)
            setStatusRecord(record, kErrorTaskRegistrationFailed, {kSource, line});
    };

    if (const auto registerKind4 = findHostSymbol<tUDRegisterSesnKind4>("UDRegisterSesnKind4")) {
        const auto isRegistered = resolveOMIsUdrClassRegistered();
        const bool hostHasClass =
            isRegistered && isRegistered(hostLibrary.handle(), className.handle(), kTaskClassNumber);
        const tOwnedLStr& library = hostHasClass ? hostLibrary : driverLibrary;
        check(registerKind4(name.handle(), task, library.handle(), className.handle(), kTaskClassNumber, refnum, kind,
                            module.handle(), kModuleFlags, create.handle(), createInContext.handle(), destroy.handle(),
                            registerEvent.handle(), unregisterEvent.handle(), kReserved),
              129);
    } else if (const auto registerKind = findHostSymbol<tUDRegisterSesnKind>("UDRegisterSesnKind")) {
        check(registerKind(name.handle(), task, driverLibrary.handle(), className.handle(), kTaskClassNumber, refnum,
                           kind, module.handle(), kModuleFlags, create.handle(), destroy.handle()),
              158);
    } else {
        check(UDRegisterSesn(name.handle(), task, driverLibrary.handle(), className.handle(), refnum, kind,
                             module.handle(), kModuleFlags, create.handle(), destroy.handle()),
              176);
    }
}

void registerTaskRefnumWithHost(tRefnum refnum, const tWideString& name, tTask* task, tRegistrationKind kind,
                                tStatus2& status)
{
    tOwnedLStr hostName;
    scopedWstringToLStr(name, hostName, status);
    registerTaskSessionKind(refnum, hostName, task, kind, tScopedRecord(status));
}

/// A refnum that the host cannot look up is left to the unregistration, which reports it.
bool namesAnotherSession(tRefnum refnum, const tTask* task)
{
    void* session = nullptr;
    return task && UDCookieToSesn(refnum, &session) == kHostNoError && session != task;
}

void unregisterTaskRefnumFromHost(tRefnum refnum, const tTask* task, tStatus2& status)
{
    if (refnum == tRefnum{} || namesAnotherSession(refnum, task))
        return;
    if (UDUnregisterSesn(refnum) < 0)
        setStatus(status, kErrorTaskUnregistrationFailed, {kSource, 193});
}

} // namespace

tOMIsUdrClassRegistered* resolveOMIsUdrClassRegistered()
{
    return findHostSymbol<tOMIsUdrClassRegistered>("OMIsUdrClassRegistered");
}

void tTaskRegistrationCallback::registerTask(const tWideString& name, tTask* task, tStatus2& status)
{
    _task = task;
    registerTaskRefnumWithHost(_refnum, name, task, _kind, status);
}

// Runs whatever the status holds: the refnum must not outlive its task.
void tTaskRegistrationCallback::unregisterTask(tStatus2& status)
{
    unregisterTaskRefnumFromHost(_refnum, _task, status);
}

} // namespace nQOVNAI100
