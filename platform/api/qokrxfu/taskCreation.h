// Making and destroying tasks. A creating operation stores the new task, or null, in its first argument.
#pragma once

#include "qokrxfu/enumerations.h"
#include "qokrxfu/tURL.h"

namespace nQOVOTA100 {

/// Links a task to whatever stands for it outside the framework. Called only within the operation that receives it.
class iTaskRegistrar {
public:
    virtual ~iTaskRegistrar() = default;
    virtual void registerTask(const tWideString& name, tTask* task, tStatus2& status) = 0;
    virtual void unregisterTask(tStatus2& status) = 0;
};

// The registrar may be null. A location names a configuration store; the empty one is the default store.

KYREX_API void MAPICreateTask(tTask*& task, const tWideString& name, const tWideString& taskToCopy,
                              const tWideString& channels, iTaskRegistrar* registrar, tStatus2& status);
KYREX_API void MAPICreateTask(tTask*& task, const tWideString& name, const tWideString& taskToCopy,
                              const tWideString& channels, iTaskRegistrar* registrar, const tWideString& location,
                              tStatus2& status);
KYREX_API void MAPICreateDummyTask(tTask*& task, const tWideString& name, const tWideString& taskToCopy,
                                   const tWideString& channels, iTaskRegistrar* registrar, const tWideString& location,
                                   tStatus2& status);
KYREX_API void MAPICreateSwitchScanlist(tTask*& task, const tWideString& name, const tWideString& scanList,
                                        iTaskRegistrar* registrar, tStatus2& status);
KYREX_API void CreateWatchdogTimerTask(tTask*& task, const tWideString& name, const tWideString& device,
                                       iTaskRegistrar* registrar, tStatus2& status);
KYREX_API void CreateWatchdogTimerTask1620(tTask*& task, const tWideString& name, const tWideString& device,
                                           iTaskRegistrar* registrar, double timeout, const tNameVector& channels,
                                           const tVector<uint32_t>& expirationStates, tStatus2& status);
KYREX_API void MAPICreateAssistantTask(tTask*& task, const tWideString& name, const tWideString& taskToCopy,
                                       iTaskRegistrar* registrar, const tWideString& target, tStatus2& status);
KYREX_API void MAPICreateTaskFromString(tTask*& task, const tWideString& name, tURL::tFileFormat format,
                                        const tWideString& definition, iTaskRegistrar* registrar, tStatus2& status);
KYREX_API void MAPICreateTaskFromINI(tTask*& task, const tWideString& nameHint, iTaskRegistrar* registrar,
                                     const tWideString& text, tStatus2& status);
/// Makes the task that a bare name stands for.
KYREX_API void MAPIAutoCreateTask(tTask*& task, const tWideString& name, uint32_t forNewChannels,
                                  const tStatus2& incomingStatus, iTaskRegistrar* registrar,
                                  const tWideString& location, tStatus2& status);

KYREX_API void MAPIAddChannelsToTask(tTask* task, const tWideString& channels, tStatus2& status);
KYREX_API void MAPIDestroyTask(tTask* task, iTaskRegistrar* registrar, tStatus2& status);

} // namespace nQOVOTA100
