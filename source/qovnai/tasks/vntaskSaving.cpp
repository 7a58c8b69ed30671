// Tasks and global channels in the configuration store.
#include "qokrxfu/taskSaving.h"
#include "qovnai/bridge/forward.h"
#include "qovnai/taskSaving.h"
#include "qovnai/tasks/sources.h"
#include "qovnai/tasks/storeLocation.h"

using namespace nQOVNAI100;

namespace {

// What the older save exports, which lack these parameters, pass for them.
constexpr uint32_t kAllowed = 1;
constexpr uint32_t kNotFromAPI = 0;

template <class tOperation, class... tParameters>
int32_t save(const char* apiName, tOperation operation, tTask* task, tErrorOut errorInfo, tParameters&&... parameters)
{
    return forwardToTask<tAfterError::skip>({apiName, kTaskSource}, task, errorInfo, operation, parameters...,
                                            errorReport());
}

// The text form is asked for even after an error, and then gives nothing; the INI form is not asked then.
template <tAfterError kAfterError>
int32_t saveToText(decltype(MAPISaveTaskToString)& operation, const uint32_t* app, tTask* task, tText name,
                   tURL::tFileFormat format, tTextOut textOut, tErrorOut errorInfo)
{
    tCall call({kUnlogged, kTaskSource}, errorInfo);
    const tTaskLock lock(task, call.status);
    name.convert(call);
    tWideString location;
    getStoreLocation(app, location, call.status);
    const tURL store(location, call.status);
    if constexpr (kAfterError == tAfterError::skip)
        call.forwardIfClean(operation, store, task, name.wide, format, textResult(kUnlogged, textOut));
    else
        call.forward(operation, store, task, name.wide, format, textResult(kUnlogged, textOut));
    return call.finish();
}

int32_t askForAssistantData(decltype(persistedTaskAssistantBLObPresent)& operation, tText name, uint32_t* isPresent,
                            tErrorOut errorInfo)
{
    uint32_t answer = 0;
    const int32_t code = forwardCall({kUnlogged, kTaskSource}, errorInfo, operation, name, answer);
    if (isPresent)
        *isPresent = answer;
    return code;
}

constexpr auto deleteTask = [](auto&&... arguments) { MAPIDeleteTaskConfig(arguments...); };
constexpr auto deleteChannel = [](auto&&... arguments) { MAPIDeleteChannelConfig(arguments...); };

} // namespace

int32_t DAQSaveTaskConfig(tTask* task, tTextIn saveAs, uint32_t saveGlobalChannels, uint32_t overwrite,
                          tErrorOut errorInfo) noexcept
{
    return save("DAQSaveTaskConfig", MAPISaveTask, task, errorInfo, filteredText("saveAs", saveAs, 1218_line),
                tWideString(), loggedOnly(boolean("saveGlobalChannels", saveGlobalChannels)),
                boolean("overwriteMode", overwrite), kAllowed, kAllowed, kNotFromAPI);
}

int32_t DAQSaveChannelConfig(tTask* task, tTextIn channel, tTextIn saveAs, uint32_t saveAsLocalChannel,
                             uint32_t overwrite, tErrorOut errorInfo) noexcept
{
    return save("DAQSaveChannelConfig", MAPISaveChannel, task, errorInfo, filteredText("channel", channel, 1276_line),
                filteredText("saveAs", saveAs, 1277_line), tWideString(),
                loggedOnly(boolean("saveAsLocalChannel", saveAsLocalChannel)), boolean("overwriteMode", overwrite),
                kAllowed, kAllowed, kNotFromAPI);
}

int32_t DAQSaveTask(tTask* task, tTextIn saveAs, tTextIn author, uint32_t overwrite, uint32_t allowEditing,
                    uint32_t allowDeletion, uint32_t isSavedFromAPI, tErrorOut errorInfo) noexcept
{
    // Unlike its siblings, it names no task in its error reports.
    struct tReportWithoutTask : tDescriptor {
        bool check(tCall& call)
        {
            call.setTask(nullptr);
            return true;
        }
    };
    return save("DAQSaveTask", MAPISaveTask, task, errorInfo, tReportWithoutTask(),
                filteredText("saveAs", saveAs, 2397_line), text("author", author, 2401_line),
                boolean("overwriteMode", overwrite), boolean("allowInteractiveEditing", allowEditing),
                boolean("allowInteractiveDeletion", allowDeletion), boolean("isSavedFromAPI", isSavedFromAPI));
}

int32_t DAQSaveChannel(tTask* task, tTextIn channel, tTextIn saveAs, tTextIn author, uint32_t overwrite,
                       uint32_t allowEditing, uint32_t allowDeletion, uint32_t isSavedFromAPI,
                       tErrorOut errorInfo) noexcept
{
    return save("DAQSaveChannel", MAPISaveChannel, task, errorInfo, filteredText("channel", channel, 2545_line),
                filteredText("saveAs", saveAs, 2546_line), text("author", author, 2547_line),
                boolean("overwriteMode", overwrite), boolean("allowInteractiveEditing", allowEditing),
                boolean("allowInteractiveDeletion", allowDeletion), boolean("isSavedFromAPI", isSavedFromAPI));
}

int32_t DAQSaveTaskToString(const uint32_t* app, tTask* task, tTextIn name, uint32_t fileFormat, tTextOut textOut,
                            tErrorOut errorInfo) noexcept
{
    return saveToText<tAfterError::call>(MAPISaveTaskToString, app, task, filteredText(kUnlogged, name, 2443_line),
                                         fileFormat, textOut, errorInfo);
}

int32_t DAQSaveTaskToIniString(const uint32_t* app, tTask* task, tTextIn name, tTextOut textOut,
                               tErrorOut errorInfo) noexcept
{
    return saveToText<tAfterError::skip>(MAPISaveTaskToUTF8INIString, app, task,
                                         filteredText(kUnlogged, name, 2483_line), tURL::kINI, textOut, errorInfo);
}

int32_t DAQDeleteTaskConfig(tTextIn name, tErrorOut errorInfo) noexcept
{
    return forwardCall({"DAQDeleteTaskConfig", kTaskSource}, errorInfo, deleteTask,
                       filteredText("taskName", name, 1324_line), errorReport());
}

int32_t DAQDeleteTaskConfig120(tTextIn name, tTextIn targetMachine, tErrorOut errorInfo) noexcept
{
    return forwardCall({"DAQDeleteTaskConfig120", kTaskSource}, errorInfo, deleteTask,
                       filteredText("taskName", name, 1360_line),
                       filteredText("targetMachine", targetMachine, 1366_line), errorReport());
}

int32_t DAQDeleteChannelConfig(tTextIn task, tTextIn channel, tErrorOut errorInfo) noexcept
{
    return forwardCall({"DAQDeleteChannelConfig", kTaskSource}, errorInfo, deleteChannel,
                       filteredText("taskName", task, 1403_line), filteredText("channelName", channel, 1404_line),
                       errorReport());
}

int32_t DAQDeleteChannelConfig120(tTextIn task, tTextIn channel, tTextIn targetMachine, tErrorOut errorInfo) noexcept
{
    return forwardCall({"DAQDeleteChannelConfig120", kTaskSource}, errorInfo, deleteChannel,
                       filteredText("taskName", task, 1444_line), filteredText("channelName", channel, 1445_line),
                       filteredText("targetMachine", targetMachine, 1446_line), errorReport());
}

int32_t DAQCloneGlobalChannel(tTextIn first, tTextIn second, tTextIn third, tTextIn fourth,
                              tErrorOut errorInfo) noexcept
{
    return forwardCall({kUnlogged, kTaskSource}, errorInfo, MAPICloneGlobalChannel,
                       filteredText(kUnlogged, first, 2598_line), filteredText(kUnlogged, second, 2603_line),
                       filteredText(kUnlogged, third, 2608_line), filteredText(kUnlogged, fourth, 2613_line));
}

int32_t DAQPersistedChannelBLObPresent(tTextIn name, uint32_t* isPresent, tErrorOut errorInfo) noexcept
{
    return askForAssistantData(persistedChannelAssistantBLObPresent, text(kUnlogged, name, 2648_line), isPresent,
                               errorInfo);
}

int32_t DAQPersistedTaskAssistantBLObPresent(tTextIn name, uint32_t* isPresent, tErrorOut errorInfo) noexcept
{
    return askForAssistantData(persistedTaskAssistantBLObPresent, text(kUnlogged, name, 2682_line), isPresent,
                               errorInfo);
}
