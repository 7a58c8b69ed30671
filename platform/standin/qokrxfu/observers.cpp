#include "standin/qokrxfu/observers.h"

#include <map>
#include <thread>

#include "qokrxfu/observers.h"
#include "standin/qokrxfu/events.h"
#include "standin/qokrxfu/taskInterfaces.h"

namespace nStandIn {

namespace {

using nQOFRAX100::iObserver;

class tObservers final : public tTaskPart, public iObserverManager {
public:
    static constexpr tPartSlot kSlot = tPartSlot::timing;

    explicit tObservers(tStandInTask& task) : _task(task) {}

    void* dynamicCast(nQOKEL100::tClassID id) override
    {
        return id == ___classID ? static_cast<iObserverManager*>(this) : nullptr;
    }

    uint32_t addObserver(iObserver* observer, tStatus2& status) override
    {
        if (!recordOperation(__func__, &_task, status))
            return 0;
        const std::lock_guard lock(_mutex);
        _observers[++_lastID].reset(observer);
        return _lastID;
    }

    void removeObserver(uint32_t id, tStatus2& status) override
    {
        if (!recordOperation(__func__, &_task, id, status))
            return;
        const std::lock_guard lock(_mutex);
        if (_observers.erase(id) == 0)
            reportFault("an observer that is not registered is removed");
    }

    uint32_t hasObservers(int32_t event, tStatus2& status) override
    {
        return recordService(__func__, &_task, event, status) &&
               (!observers().empty() || hasEventAction(&_task, event));
    }

    std::vector<std::shared_ptr<iObserver>> observers()
    {
        const std::lock_guard lock(_mutex);
        std::vector<std::shared_ptr<iObserver>> all;
        for (const auto& [id, observer] : _observers)
            all.push_back(observer);
        return all;
    }

    void setRunning(bool running)
    {
        const std::lock_guard lock(_mutex);
        _task.running = running;
        _changed.notify_all();
    }

    void wakeKernelSide()
    {
        const std::lock_guard lock(_mutex);
        ++_signalled;
        _changed.notify_all();
    }

    std::optional<uint64_t> await()
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _taken < _signalled || !_task.running; });
        return _taken < _signalled ? std::optional(++_taken) : std::nullopt;
    }

private:
    tStandInTask& _task;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::map<uint32_t, std::shared_ptr<iObserver>> _observers;
    uint32_t _lastID = 0;
    uint64_t _signalled = 0;
    uint64_t _taken = 0;
};

tObservers& observersOf(iTask* task)
{
    return standIn(task).part<tObservers>();
}

const tInterfaceClass kManagerClass("iObserverManager",
                                    [](tStandInTask& task) -> nQOKEL100::tObject* { return &observersOf(&task); });

} // namespace

void tStandInTask::prepare(tStatus2& status)
{
    recordOperation("tTask::prepare", this, status);
}

void tStandInTask::start(tStatus2& status)
{
    if (recordOperation("tTask::start", this, status))
        observersOf(this).setRunning(true);
}

void tStandInTask::stop(tStatus2& status)
{
    if (recordOperation("tTask::stop", this, status))
        observersOf(this).setRunning(false);
}

void tStandInTask::unprepare(tStatus2& status)
{
    recordOperation("tTask::unprepare", this, status);
}

void signalObservers(iTask* task)
{
    if (standIn(task).running)
        for (const auto& observer : observersOf(task).observers())
            std::thread([&] { observer->notify(); }).join();
}

size_t observerCount(iTask* task)
{
    return observersOf(task).observers().size();
}

std::optional<uint64_t> awaitSignal(std::string_view taskName)
{
    tStandInTask* task = findTaskByName(taskName);
    return task ? observersOf(task).await() : std::nullopt;
}

} // namespace nStandIn

const nQOKEL100::tClass* nQOFRAX100::iObserverManager::staticGetClass()
{
    return &nStandIn::kManagerClass;
}

namespace nQOVOTA100 {

tSignalEventObserverExpert::tSignalEventObserverExpert(nQOVNTL100::iSchedulerAction* action, tEnvironment environment)
    : _action(action), _environment(environment)
{
}

tSignalEventObserverExpert::tSignalEventObserverExpert(tEnvironment environment, tString taskName)
    : _environment(environment), _taskName(std::move(taskName))
{
}

void tSignalEventObserverExpert::notify()
{
    if (_action)
        _action->tick();
    else if (nStandIn::tStandInTask* task = nStandIn::findTaskByName(_taskName);
             task && _environment == tEnvironment::kBlocking)
        nStandIn::observersOf(task).wakeKernelSide();
}

} // namespace nQOVOTA100
