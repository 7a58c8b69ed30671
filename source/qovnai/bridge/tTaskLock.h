// The framework's per-task lock, held in scope.
#pragma once

#include "qokrxfu/tTaskSyncManager.h"
#include "qorusk/status.h"

namespace nQOVNAI100 {

/// Keeps a task's lock record alive without taking the lock: what an abort needs while the blocked call holds it.
class tTaskReference {
public:
    /// Leaves an error when there is no such task.
    tTaskReference(const tTask* task, tStatus2& status)
        : _record(tTaskSyncManager::getInstance().getTaskMutex(task, status))
    {
    }
    ~tTaskReference()
    {
        if (_record)
            _record->referenceCount.fetch_sub(1, std::memory_order_release);
    }
    tTaskReference(const tTaskReference&) = delete;
    tTaskReference& operator=(const tTaskReference&) = delete;

protected:
    tMutexWrapper* const _record;
};

/// Serialises the calls on a task. Not re-entrant.
class tTaskLock : tTaskReference {
public:
    /// Waits without limit. Leaves an error when there is no such task: look at the status before touching the task.
    tTaskLock(const tTask* task, tStatus2& status) : tTaskReference(task, status)
    {
        if (_record && _record->lockCount.fetch_add(1, std::memory_order_acq_rel) > 0) [[unlikely]]
            _record->waitObject->wait(iWaitObject::kForever, 0);
    }
    ~tTaskLock()
    {
        if (_record && _record->lockCount.fetch_sub(1, std::memory_order_acq_rel) > 1) [[unlikely]]
            _record->waitObject->signal(0);
    }
};

} // namespace nQOVNAI100
