// The link between a host refnum and a framework task. The host's refnum table is the only place where it lives.
#pragma once

#include "qokrxfu/taskCreation.h"
#include "qorusk/status.h"
#include "qowexutils/tConstantLStr.h"
#include "vnrt/managerFunctions.h"

namespace nQOVNAI100 {

// The refnum class of tasks. Hosts that know it have it in their own library; for the others it is in the driver's.
inline constexpr tConstantLStr kHostRefnumLibrary("Types.udr");
inline constexpr tConstantLStr kDriverRefnumLibrary("QODAQ");
inline constexpr tConstantLStr kTaskRefnumClass("Task");
inline constexpr int32_t kTaskClassNumber = 21;

/// The host's function that tells whether it knows a class; null when it has none.
tOMIsUdrClassRegistered* resolveOMIsUdrClassRegistered();

enum class tRegistrationKind : uint32_t {
    /// The host destroys the task when the program that made it ends.
    autoCleanup = 2,
    manualCleanup = 3,
};

/// Handed to one framework call that creates or destroys a task, which registers or unregisters it under the refnum.
class tTaskRegistrationCallback final : public virtual iTaskRegistrar {
public:
    explicit tTaskRegistrationCallback(tRefnum refnum, tRegistrationKind kind = tRegistrationKind::autoCleanup)
        : _refnum(refnum), _kind(kind)
    {
    }
    /// For the destruction of the task.
    tTaskRegistrationCallback(tRefnum refnum, tTask* task)
        : _refnum(refnum), _kind(tRegistrationKind::autoCleanup), _task(task)
    {
    }

    void registerTask(const tWideString& name, tTask* task, tStatus2& status) override;
    /// Gives the refnum up only while it names the task: the same task may be destroyed on two threads, and a third
    /// may make a new one under the refnum in between.
    void unregisterTask(tStatus2& status) override;

private:
    tRefnum _refnum;
    tRegistrationKind _kind;
    /// The task that was registered or is being destroyed; null until then.
    tTask* _task = nullptr;
};

} // namespace nQOVNAI100
