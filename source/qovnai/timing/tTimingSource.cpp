#include "qovnai/timing/tTimingSource.h"

#include "qokrxa/attributeIDs.h"
#include "qokrxfu/tConstCache.h"
#include "qovnai/bridge/tStatusWatcher.h"
#include "qovnai/bridge/tTaskLock.h"
#include "qovnai/tasks/taskResolution.h"
#include "qovnai/tasks/vnTaskRegistration.h"
#include "qovota/genericAttributes.h"
#include "qovota/taskInterfaces.h"

namespace nQOVNAI100 {

namespace {

constexpr char kSource[] = "tTimingSource";

/// What the task shows as its observer once the source has left it.
constexpr uint32_t kDetached = 0xFFFFFFFF;

void setObserverAttribute(tTask* task, uint32_t id, tStatus2& status)
{
    setTimingAttribute<tU32Attribute>(task, tConstCache::emptyListW, kTimingSourceObserver, id, status);
}

void explainRunningTask(tStatus2& status, uint32_t line)
{
    if (status.getCode() == kErrorTaskIsRunning) {
        // Merging alone would keep the first error.
        status.clear();
        setStatus(status, kErrorTimingSourceTaskIsRunning, {kSource, line});
    }
}

} // namespace

tEnvironment getEnvironment(tTask* task)
{
    tStatus2 reading;
    uint32_t environment = 0;
    getTimingAttribute<tU32Attribute>(task, tConstCache::emptyListW, kTaskEnvironment, environment, reading);
    return reading.isFatal() ? tEnvironment::kBlocking : static_cast<tEnvironment>(environment);
}

iObserverManager* getObserverManager(tTask* task, tStatus2& status)
{
    return status.isFatal() ? nullptr : getTaskInterface<iObserverManager>(task, status);
}

void prepareSourceTask(tTask* task, tStatus2& status)
{
    task->prepare(status);
    explainRunningTask(status, 280);
}

void startSourceTask(tTask* task, tStatus2& status)
{
    task->start(status);
    explainRunningTask(status, 314);
}

template <class tStep>
void tTimingSource::runLocked(tStep step)
{
    tStatus2 status;
    if (const tTaskLock lock(_task, status); status.isNotFatal())
        step(_task, status);
    // Without the lock, since the scheduler may answer by stopping the source.
    if (status.isFatal())
        reportErrorToScheduler(status);
}

void tTimingSource::release()
{
    releaseTask();
    delete this;
}

void tTimingSource::setSchedulerAction(iSchedulerAction* action)
{
    _action = action;
    if (!action)
        return;
    runLocked([&](tTask* task, tStatus2& status) {
        const tEnvironment environment = getEnvironment(task);
        iSchedulerAction* const observerAction = action->getObserverAction();
        iSchedulerAction* const ticked = environment == tEnvironment::kBlocking ? observerAction : action;
        registerObserver(new tSignalEventObserverExpert(ticked, environment), {kSource, 164}, status);
    });
}

void tTimingSource::prepare()
{
    runLocked(prepareSourceTask);
}

void tTimingSource::start()
{
    runLocked(startSourceTask);
}

void tTimingSource::stop()
{
    runLocked([](tTask* task, tStatus2& status) { task->stop(status); });
}

void tTimingSource::unprepare()
{
    runLocked([](tTask* task, tStatus2& status) { task->unprepare(status); });
}

void tTimingSource::registerObserver(tSignalEventObserverExpert* made, tOrigin allocation, tStatus2& status)
{
    if (!made)
        return setStatus(status, kErrorOutOfMemory, allocation);

    iObserverManager* manager = getObserverManager(_task, status);
    const uint32_t id = manager ? manager->addObserver(made, status) : kNoObserver;
    if (!manager || status.isFatal()) {
        delete made;
        return;
    }

    setObserverAttribute(_task, id, status);
    _observerID = status.isFatal() ? kNoObserver : id;
    if (status.isFatal()) {
        tStatus2 dropped;
        manager->removeObserver(id, dropped);
    }
}

void tTimingSource::releaseTask()
{
    // The program may have cleared the task already, and even made a new one under the refnum since.
    if (const tTask* named = findTaskOfRefnum(_refnum); !named || named != _task)
        return;

    tStatus2 status;
    if (_ownsTask) {
        tTaskRegistrationCallback registrar(_refnum, _task);
        return MAPIDestroyTask(_task, &registrar, status);
    }

    const tTaskLock lock(_task, status);
    if (status.isFatal() || !hasObserver())
        return;
    tStatus2 dropped;
    _task->stop(dropped);
    setObserverAttribute(_task, kDetached, status);
    if (iObserverManager* manager = getObserverManager(_task, status))
        manager->removeObserver(_observerID, status);
}

void tTimingSource::reportErrorToScheduler(const tStatus2& status) const
{
    iSchedulerAction* const action = _action;
    if (!action)
        return;
    tOwnedLStr report;
    reportStatusToHost(status, nullptr, {}, report);
    tString text;
    tStatusRecord dropped;
    convertLStrToString(report, text, dropped);
    action->reportError(status.getCode(), text.c_str());
}

} // namespace nQOVNAI100
