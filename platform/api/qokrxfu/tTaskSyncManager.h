// The locks that serialise the calls on a task.
#pragma once

#include <atomic>

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

/// A counting semaphore.
class iWaitObject {
public:
    static constexpr uint32_t kForever = 0xFFFFFFFF;

    virtual void wait(uint32_t timeout, uint32_t flags) = 0;
    virtual void signal(uint32_t flags) = 0;

protected:
    ~iWaitObject() = default;
};

/// The lock record of a task. It lives until the task is gone and its last reference is dropped. Not re-entrant.
struct tMutexWrapper {
    std::atomic<int32_t> referenceCount;
    /// The holder and those who wait.
    std::atomic<int32_t> lockCount;
    iWaitObject* waitObject;
};

class tTaskSyncManager {
public:
    static tTaskSyncManager& getInstance() { return *_instance; }

    /// The record with a reference taken for the caller; null, with an error, when there is no such task.
    KYREX_API tMutexWrapper* getTaskMutex(const tTask* task, tStatus2& status);

    /// Needs no lock and takes none of the task's; an error when there is no such task.
    KYREX_API void getTaskName(const tTask* task, tWideString& name, tStatus2& status);

private:
    KYREX_API static tTaskSyncManager* const _instance;
};

} // namespace nQOVOTA100
