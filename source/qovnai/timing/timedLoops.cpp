#include "qovnai/timing/timedLoops.h"

#include <mutex>

#include "qokrxa/attributeIDs.h"
#include "qokrxfu/events.h"
#include "qokrxfu/tConstCache.h"
#include "qomarlock/nString.h"
#include "qoteph/tCriticalSectionHolder.h"
#include "qovnai/bridge/tTaskLock.h"
#include "qovnai/timing/tBlockingTimingSource.h"
#include "qovota/genericAttributes.h"

namespace nQOVNAI100 {

using namespace nQOVNTL100;

namespace {

constexpr char kTimedLoopLibrary[] = "zubltp://localhost/vnalarms";

struct tTimedLoopLibrary {
    iLib* module = nullptr;
    tRegisterSource* registerSource = nullptr;
    tSetSourceInfo* setSourceInfo = nullptr;
    uint32_t capabilities = 0;

    template <class tFunction>
    tFunction* find(const char* name, int32_t& code) const
    {
        return reinterpret_cast<tFunction*>(module->findEntryPoint(name, &code));
    }

    /// Looks for whatever is still missing, and gives the platform's code.
    int32_t complete()
    {
        int32_t code = 0;
        if (registerSource && setSourceInfo)
            return code;
        if (!module)
            module = libLoad({.location = kTimedLoopLibrary}, &code);
        if (!module)
            return code;

        registerSource = find<tRegisterSource>(kRegisterSource, code);
        setSourceInfo = find<tSetSourceInfo>(kSetSourceInfo, code);
        if (code < 0)
            return code;

        if (const auto getCapabilities = find<tGetCapabilities>(kGetCapabilities, code))
            capabilities = getCapabilities();
        return code == kPlatformEntryPointNotFound ? 0 : code;
    }
};

tCriticalSectionHolder libraryGuard;
/// Never unloaded.
tTimedLoopLibrary library;

/// Complete unless the status holds an error afterwards.
tTimedLoopLibrary loadTimingSourceLibrary(tStatus2& status)
{
    const std::lock_guard lock(libraryGuard);
    if (status.isNotFatal())
        status.setCode(library.complete());
    return library;
}

void fail(tStatus2& status, int32_t code, uint32_t line)
{
    setStatus(status, code, {kTimingSourceCreation, line});
}

void checkTaskCanServe(tTask* task, tStatus2& status)
{
    if (!task->hasStateObject())
        fail(status, kErrorOperationNotPossible, 229);
    else if (task->getState() == kTaskStateRunning)
        fail(status, kErrorTimingSourceTaskIsRunning, 236);

    iObserverManager* manager = getObserverManager(task, status);
    if (manager && manager->hasObservers(kSignalEvent, status))
        fail(status, kErrorSignalEventInUse, 256);
}

bool isBlockingEnvironment(tTask* task)
{
    tStatus2 reading;
    const tTaskLock lock(task, reading);
    return reading.isFatal() || getEnvironment(task) == tEnvironment::kBlocking;
}

bool offerToHost(const tWideString& name, tTask* task, iTimingSource* source, tStatus2& status)
{
    const tTimedLoopLibrary host = loadTimingSourceLibrary(status);
    tString hostName;
    encodeText(name, nOS::kSystemCodePage, hostName, {kTimingSourceCreation, 335}, tScopedRecord(status));
    if (status.isFatal())
        return false;

    const tSourceKind kind = isBlockingEnvironment(task) ? tSourceKind::inBlockingEnvironment : tSourceKind::plain;
    uint32_t id = 0;
    int32_t error = 0;
    host.registerSource(hostName.c_str(), &id, kind, &error);
    if (error == 0)
        host.setSourceInfo(id, source, &error);
    // A positive code reaches the caller as a warning, but it is a refusal all the same.
    if (error != 0)
        fail(status, error, 348);
    return error == 0;
}

} // namespace

iTimingSource* createTimingSource(tRefnum refnum, tTask* task, int32_t signal, bool ownsTask, tWideString& taskName,
                                  tStatus2& status)
{
    if (status.isNotFatal())
        checkTaskCanServe(task, status);
    const tTimedLoopLibrary host = loadTimingSourceLibrary(status);
    if (status.isFatal())
        return nullptr;

    iTimingSource* source = nullptr;
    if (host.capabilities & kWantsBlockingSources)
        source = new tBlockingTimingSource(refnum, task, ownsTask);
    else
        source = new tTimingSource(refnum, task, ownsTask);
    if (!source)
        fail(status, kErrorOutOfMemory, 281);

    setTimingAttribute<tI32Attribute>(task, tConstCache::emptyListW, kTimingSourceSignal, signal, status);
    if (status.isNotFatal() && !taskName.assign(task->name))
        fail(status, kErrorOutOfMemory, 292);
    return source;
}

bool registerTimingSource(const tWideString& name, tTask* task, iTimingSource* source, tStatus2& status)
{
    const bool isTaken = offerToHost(name, task, source, status);
    if (!isTaken)
        source->release();
    return isTaken;
}

} // namespace nQOVNAI100
