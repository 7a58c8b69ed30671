// Tasks and global channels in the configuration store.
#pragma once

#include "qokrxfu/tURL.h"

namespace nQOVOTA100 {

// Four uint32_t flags stand in a row, so the compiler accepts them in any order. Check each
// position at the call.
KYREX_API void MAPISaveTask(tTask* task, const tWideString& saveAs, const tWideString& author, uint32_t overwrite,
                            uint32_t allowEditing, uint32_t allowDeletion, uint32_t isSavedFromAPI, tStatus2& status);
// Saves one channel out of the task; the arguments after it follow the order of MAPISaveTask.
KYREX_API void MAPISaveChannel(tTask* task, const tWideString& channel, const tWideString& saveAs,
                               const tWideString& author, uint32_t overwrite, uint32_t allowEditing,
                               uint32_t allowDeletion, uint32_t isSavedFromAPI, tStatus2& status);
// The result goes into text rather than to a stored object. The format is kINI, 0, or
// kTabDelimited, 1.
KYREX_API void MAPISaveTaskToString(const tURL& store, tTask* task, const tWideString& name, tURL::tFileFormat format,
                                    tWideString& text, tStatus2& status);
// The result is still a tWideString, and the caller still passes a format.
KYREX_API void MAPISaveTaskToUTF8INIString(const tURL& store, tTask* task, const tWideString& name,
                                           tURL::tFileFormat format, tWideString& text, tStatus2& status);

KYREX_API void MAPIDeleteTaskConfig(const tWideString& name, tStatus2& status);
// The last text names a machine, not another task.
KYREX_API void MAPIDeleteTaskConfig(const tWideString& name, const tWideString& targetMachine, tStatus2& status);
KYREX_API void MAPIDeleteChannelConfig(const tWideString& taskName, const tWideString& channelName, tStatus2& status);
// The machine comes third, after the task and the channel; all three have the same type.
KYREX_API void MAPIDeleteChannelConfig(const tWideString& taskName, const tWideString& channelName,
                                       const tWideString& targetMachine, tStatus2& status);
// Four texts of one type: a wrong order compiles.
KYREX_API void MAPICloneGlobalChannel(const tWideString& first, const tWideString& second, const tWideString& third,
                                      const tWideString& fourth, tStatus2& status);

// Whether the stored object carries the data of the configuration assistant.
KYREX_API void persistedChannelAssistantBLObPresent(const tWideString& name, uint32_t& isPresent, tStatus2& status);
// The answer comes through isPresent, so read status separately.
KYREX_API void persistedTaskAssistantBLObPresent(const tWideString& name, uint32_t& isPresent, tStatus2& status);

} // namespace nQOVOTA100
