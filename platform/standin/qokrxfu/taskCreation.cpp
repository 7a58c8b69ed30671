#include "qokrxfu/taskCreation.h"

#include "standin/qokrxfu/channelStrings.h"
#include "standin/qokrxfu/tasks.h"

namespace nQOVOTA100 {

using namespace nStandIn;

namespace {

std::atomic<int> unnamedTasks = 0;
const tResettable resettable([] { unnamedTasks = 0; });

void addGlobalChannels(tStandInTask& task, const tWideString& channels)
{
    for (const std::string& name : expandNames(toUTF8(channels)))
        task.addChannel({name, name});
}

/// Null on failure. A task that cannot be registered is destroyed again.
tStandInTask* create(tTask*& result, const tWideString& name, iTaskRegistrar* registrar, tStatus2& status)
{
    tStandInTask* task = makeTask(name.empty() ? "_unnamedTask<" + std::to_string(unnamedTasks++) + ">" : toUTF8(name));
    if (!task) {
        setFrameworkStatus(status, kStandInOutOfMemory, __func__);
        return nullptr;
    }
    if (registrar)
        registrar->registerTask(task->name, task, status);
    if (status.isFatal()) {
        removeTask(*task);
        return nullptr;
    }
    result = task;
    return task;
}

void createWithChannels(tTask*& result, const tWideString& name, const tWideString& taskToCopy,
                        const tWideString& channels, iTaskRegistrar* registrar, tStatus2& status)
{
    const tStandInTask* original = taskToCopy.empty() ? nullptr : findTaskByName(toUTF8(taskToCopy));
    tStandInTask* task = create(result, name, registrar, status);
    if (!task)
        return;
    if (original)
        for (const tChannel& channel : original->channels())
            task->addChannel(channel);
    addGlobalChannels(*task, channels);
}

} // namespace

void MAPICreateTask(tTask*& task, const tWideString& name, const tWideString& taskToCopy, const tWideString& channels,
                    iTaskRegistrar* registrar, tStatus2& status)
{
    if (recordOperation(__func__, name, taskToCopy, channels, status))
        createWithChannels(task, name, taskToCopy, channels, registrar, status);
}

void MAPICreateTask(tTask*& task, const tWideString& name, const tWideString& taskToCopy, const tWideString& channels,
                    iTaskRegistrar* registrar, const tWideString& location, tStatus2& status)
{
    if (recordOperation(__func__, name, taskToCopy, channels, location, status))
        createWithChannels(task, name, taskToCopy, channels, registrar, status);
}

void MAPICreateDummyTask(tTask*& task, const tWideString& name, const tWideString& taskToCopy,
                         const tWideString& channels, iTaskRegistrar* registrar, const tWideString& location,
                         tStatus2& status)
{
    if (recordOperation(__func__, name, taskToCopy, channels, location, status))
        createWithChannels(task, name, taskToCopy, channels, registrar, status);
}

void MAPICreateSwitchScanlist(tTask*& task, const tWideString& name, const tWideString& scanList,
                              iTaskRegistrar* registrar, tStatus2& status)
{
    if (recordOperation(__func__, name, scanList, status))
        create(task, name, registrar, status);
}

void CreateWatchdogTimerTask(tTask*& task, const tWideString& name, const tWideString& device,
                             iTaskRegistrar* registrar, tStatus2& status)
{
    if (recordOperation(__func__, name, device, status))
        create(task, name, registrar, status);
}

void CreateWatchdogTimerTask1620(tTask*& task, const tWideString& name, const tWideString& device,
                                 iTaskRegistrar* registrar, double timeout, const tNameVector& channels,
                                 const tVector<uint32_t>& expirationStates, tStatus2& status)
{
    if (recordOperation(__func__, name, device, timeout, channels, expirationStates, status))
        create(task, name, registrar, status);
}

void MAPICreateAssistantTask(tTask*& task, const tWideString& name, const tWideString& taskToCopy,
                             iTaskRegistrar* registrar, const tWideString& target, tStatus2& status)
{
    if (recordOperation(__func__, name, taskToCopy, target, status))
        createWithChannels(task, name, taskToCopy, {}, registrar, status);
}

void MAPICreateTaskFromString(tTask*& task, const tWideString& name, tURL::tFileFormat format,
                              const tWideString& definition, iTaskRegistrar* registrar, tStatus2& status)
{
    if (recordOperation(__func__, name, format, definition, status))
        create(task, name, registrar, status);
}

void MAPICreateTaskFromINI(tTask*& task, const tWideString& nameHint, iTaskRegistrar* registrar,
                           const tWideString& text, tStatus2& status)
{
    if (recordOperation(__func__, nameHint, text, status))
        create(task, nameHint, registrar, status);
}

void MAPIAutoCreateTask(tTask*& task, const tWideString& name, uint32_t forNewChannels, const tStatus2&,
                        iTaskRegistrar* registrar, const tWideString& location, tStatus2& status)
{
    if (recordOperation(__func__, name, forNewChannels, location, status))
        create(task, name, registrar, status);
}

void MAPIAddChannelsToTask(tTask* task, const tWideString& channels, tStatus2& status)
{
    if (recordOperation(__func__, task, channels, status))
        addGlobalChannels(standIn(task), channels);
}

void MAPIDestroyTask(tTask* task, iTaskRegistrar* registrar, tStatus2& status)
{
    if (!recordOperation(__func__, task, status) || !findTask(task, status))
        return;
    if (registrar)
        registrar->unregisterTask(status);
    removeTask(standIn(task));
}

} // namespace nQOVOTA100
