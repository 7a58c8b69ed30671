// How a task's signal reaches a timed loop.
#pragma once

#include "qokrxfu/types.h"
#include "vnalarms/timingSources.h"

namespace nQOPRAD100 {

struct tEnvironmentID {
    /// Where a task's signals are served. Only in the blocking one can the kernel side wait for them.
    enum tEnvironment : uint32_t { kBlocking = 2 };
};

} // namespace nQOPRAD100

namespace nQOFRAX100 {

class iObserver {
public:
    virtual ~iObserver() = default;
    /// Called on a thread of the framework's.
    virtual void notify() = 0;
};

/// An interface of a task.
class iObserverManager : public nQOKEL100::tObject {
public:
    static constexpr auto ___classID = nQOKEL100::makeClassID("nQOFRAX100::iObserverManager");
    KYREX_API static const nQOKEL100::tClass* staticGetClass();

    /// On success the manager owns the observer. The identifier is never 0.
    virtual uint32_t addObserver(iObserver* observer, nQORUSK100::tStatus2& status) = 0;
    virtual void removeObserver(uint32_t id, nQORUSK100::tStatus2& status) = 0;
    virtual uint32_t hasObservers(int32_t event, nQORUSK100::tStatus2& status) = 0;
};

} // namespace nQOFRAX100

namespace nQOVOTA100 {

using nQOFRAX100::iObserverManager;
using tEnvironment = nQOPRAD100::tEnvironmentID::tEnvironment;

class KYREX_API tSignalEventObserverExpert final : public nQOFRAX100::iObserver, public nQOKRXS100::tOnPlatformHeap {
public:
    /// Ticks the action at every signal.
    tSignalEventObserverExpert(nQOVNTL100::iSchedulerAction* action, tEnvironment environment);
    /// Wakes the kernel wait object of that name at every signal.
    tSignalEventObserverExpert(tEnvironment environment, tString taskName);

    void notify() override;

private:
    nQOVNTL100::iSchedulerAction* _action = nullptr;
    tEnvironment _environment;
    tString _taskName;
};

} // namespace nQOVOTA100
