#pragma once

#include <atomic>

#include "qokrxfu/observers.h"
#include "qorusk/status.h"
#include "vnrt/types.h"

namespace nQOVNAI100 {

using nQOVNTL100::iSchedulerAction;
using nQOVNTL100::iTimingSource;

// For callers that hold the task's lock.

/// An environment that cannot be read counts as the blocking one.
tEnvironment getEnvironment(tTask* task);
/// Null, with an error, when the task has none.
iObserverManager* getObserverManager(tTask* task, tStatus2& status);
// A task that is already running is reported as one that cannot serve as a timing source.
void prepareSourceTask(tTask* task, tStatus2& status);
void startSourceTask(tTask* task, tStatus2& status);

/// Clocks a timed loop by a signal of a task: an observer in the task ticks the scheduler's action. The scheduler calls
/// the operations on its own threads; each takes the task's lock and reports its error to the action.
class tTimingSource final : public iTimingSource, public nQOKRXS100::tOnPlatformHeap {
public:
    tTimingSource(tRefnum refnum, tTask* task, bool ownsTask) : _refnum(refnum), _task(task), _ownsTask(ownsTask) {}

    void release() override;
    void setSchedulerAction(iSchedulerAction* action) override;
    void prepare() override;
    void start() override;
    void stop() override;
    void unprepare() override;

    // What a blocking source has in common with this one.

    tTask* task() const { return _task; }
    /// Under the task's lock.
    bool hasObserver() const { return _observerID != kNoObserver; }
    /// Under the task's lock. Takes over a new observer; null stands for one that could not be allocated.
    void registerObserver(tSignalEventObserverExpert* made, tOrigin allocation, tStatus2& status);
    /// Destroys a task that the source owns; any other is stopped and rid of the observer. Takes the task's lock.
    void releaseTask();

private:
    static constexpr uint32_t kNoObserver = 0;

    template <class tStep>
    void runLocked(tStep step);
    void reportErrorToScheduler(const tStatus2& status) const;

    const tRefnum _refnum;
    tTask* const _task;
    const bool _ownsTask;
    uint32_t _observerID = kNoObserver;
    std::atomic<iSchedulerAction*> _action = nullptr;
};

} // namespace nQOVNAI100
