#include "standin/qokrxfu/tasks.h"

#include <algorithm>
#include <optional>

#include "standin/qokrxfu/transfer.h"

namespace nStandIn {

namespace {

class tSemaphore final : public iWaitObject {
public:
    void wait(uint32_t, uint32_t) override
    {
        std::unique_lock lock(_mutex);
        _signalled.wait(lock, [this] { return _count > 0; });
        --_count;
    }
    void signal(uint32_t) override
    {
        const std::lock_guard lock(_mutex);
        ++_count;
        _signalled.notify_one();
    }

private:
    std::mutex _mutex;
    std::condition_variable _signalled;
    int _count = 0;
};

/// Tasks live in a fixed array, so that any pointer can be checked by its address alone, without a lock that calls on
/// different tasks would share.
struct alignas(128) tSlot {
    std::optional<tStandInTask> task;
    tSemaphore waitObject;
    tMutexWrapper lock{0, 0, &waitObject};
    std::atomic<bool> live = false;
};

constexpr size_t kSlotCount = 64;
tSlot slots[kSlotCount];
/// Guards the making and the removing of tasks.
std::recursive_mutex tableMutex;
/// Slots are taken in turn, so that a stale pointer stays stale for long.
size_t nextSlot = 0;

tSlot* slotOf(const iTask* task)
{
    const size_t offset = reinterpret_cast<uintptr_t>(task) - reinterpret_cast<uintptr_t>(slots);
    return offset < sizeof slots && offset % sizeof(tSlot) == 0 ? &slots[offset / sizeof(tSlot)] : nullptr;
}

/// The slot with a reference taken, or null.
tSlot* refer(const iTask* task)
{
    tSlot* slot = slotOf(task);
    if (!slot)
        return nullptr;
    ++slot->lock.referenceCount;
    if (slot->live)
        return slot;
    --slot->lock.referenceCount;
    return nullptr;
}

void freeIfUnused(tSlot& slot)
{
    if (!slot.live && slot.lock.referenceCount == 0)
        slot.task.reset();
}

const tResettable resettable([] {
    auditTaskLocks();
    for (tSlot& slot : slots) {
        slot.live = false;
        slot.lock.referenceCount = slot.lock.lockCount = 0;
        slot.task.reset();
    }
});

tTaskSyncManager syncManager;

} // namespace

void tStandInTask::abort(tStatus2& status)
{
    if (recordOperation("tTask::abort", this, status))
        markAborted();
}

void tStandInTask::markAborted(bool aborted)
{
    const std::lock_guard lock(_mutex);
    _aborted = aborted;
    _changed.notify_all();
}

void tStandInTask::setBlocking(bool blocking)
{
    _blocking = blocking;
}

bool tStandInTask::block(tStatus2& status)
{
    std::unique_lock lock(_mutex);
    ++_blockedCalls;
    _changed.notify_all();
    _changed.wait(lock, [this] { return _aborted; });
    --_blockedCalls;
    setFrameworkStatus(status, kStandInAborted, "wait");
    return false;
}

void tStandInTask::awaitBlockedCall()
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _blockedCalls > 0; });
}

void tStandInTask::addChannel(tChannel channel)
{
    _channels.push_back(std::move(channel));
    for (const auto& part : _parts)
        if (part)
            part->channelAdded(_channels.back());
    connectTransfer(*this, _channels.back());
}

void tStandInTask::wait(double timeout, uint32_t& isLate, tStatus2& status)
{
    if (recordOperation("iWaitForNextSampleClock::wait", timeout, &isLate, status))
        passWait(status);
}

tStandInTask* makeTask(std::string_view name)
{
    const std::lock_guard lock(tableMutex);
    for (size_t tried = 0; tried < kSlotCount; ++tried) {
        tSlot& slot = slots[nextSlot++ % kSlotCount];
        freeIfUnused(slot);
        if (slot.task)
            continue;
        tStandInTask& task = slot.task.emplace(slot.lock);
        if (!task.name.assign(fromUTF8(name))) {
            slot.task.reset();
            return nullptr;
        }
        slot.live = true;
        return &task;
    }
    return nullptr;
}

tStandInTask* findTask(const iTask* task)
{
    tSlot* slot = slotOf(task);
    return slot && slot->live ? &*slot->task : nullptr;
}

tStandInTask* findTask(const iTask* task, tStatus2& status)
{
    tStandInTask* found = findTask(task);
    if (!found)
        setFrameworkStatus(status, kStandInNoSuchTask, __func__);
    return found;
}

tStandInTask* findTaskByName(std::string_view name)
{
    const std::lock_guard lock(tableMutex);
    for (tSlot& slot : slots)
        if (slot.live && toUTF8(slot.task->name) == name)
            return &*slot.task;
    return nullptr;
}

void removeTask(tStandInTask& task)
{
    const std::lock_guard lock(tableMutex);
    tSlot& slot = *slotOf(&task);
    slot.live = false;
    freeIfUnused(slot);
}

size_t taskCount()
{
    return static_cast<size_t>(std::ranges::count_if(slots, [](const tSlot& slot) { return slot.live.load(); }));
}

void auditTaskLocks()
{
    for (const tSlot& slot : slots) {
        if (slot.lock.lockCount != 0)
            reportFault("a task's lock is still held");
        if (slot.lock.referenceCount != 0)
            reportFault("a reference to a task's lock record is left");
    }
}

bool nDetail::taskExists(const iTask* task)
{
    return findTask(task) != nullptr;
}

std::string describeTask(const iTask* task)
{
    tSlot* slot = refer(task);
    if (!slot)
        return task ? "unknown task" : "null";
    std::string name = toUTF8(slot->task->name);
    --slot->lock.referenceCount;
    return name;
}

} // namespace nStandIn

namespace nQOVOTA100 {

using namespace nStandIn;

tTaskSyncManager* const tTaskSyncManager::_instance = &syncManager;

tMutexWrapper* tTaskSyncManager::getTaskMutex(const tTask* task, tStatus2& status)
{
    if (!recordService(__func__, task, status))
        return nullptr;
    if (tSlot* slot = refer(task))
        return &slot->lock;
    setFrameworkStatus(status, kStandInNoSuchTask, __func__);
    return nullptr;
}

void tTaskSyncManager::getTaskName(const tTask* task, tWideString& name, tStatus2& status)
{
    if (!recordService(__func__, task, status))
        return;
    tSlot* slot = refer(task);
    if (!slot)
        return setFrameworkStatus(status, kStandInNoSuchTask, __func__);
    if (!name.assign(task->name))
        setFrameworkStatus(status, kStandInOutOfMemory, __func__);
    --slot->lock.referenceCount;
}

bool tTask::hasStateObject() const
{
    return static_cast<const tStandInTask*>(this)->hasState;
}

uint32_t tTask::getState() const
{
    return static_cast<const tStandInTask*>(this)->running ? kTaskStateRunning : 0;
}

void tTask::initializeWaitForNextSampleClockExperttInterface(tStatus2& status)
{
    if (recordService(__func__, this, status))
        waitForNextSampleClock = &standIn(this);
}

} // namespace nQOVOTA100
