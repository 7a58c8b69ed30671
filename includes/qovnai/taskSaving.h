// Tasks and global channels in the configuration store. Names are trimmed; an author is taken as given.
#pragma once

#include "qovnai/types.h"

/// Saves a task, without an author and open to editing and deletion. `saveGlobalChannels` is only logged.
QOVNAI_API int32_t DAQSaveTaskConfig(tTask* task, tTextIn saveAs, uint32_t saveGlobalChannels, uint32_t overwrite,
                                     tErrorOut errorInfo) noexcept;

/// Saves one of a task's channels as a global channel, likewise. `saveAsLocalChannel` is only logged.
QOVNAI_API int32_t DAQSaveChannelConfig(tTask* task, tTextIn channel, tTextIn saveAs, uint32_t saveAsLocalChannel,
                                        uint32_t overwrite, tErrorOut errorInfo) noexcept;

/// Saves a task. Its error reports do not name the task.
QOVNAI_API int32_t DAQSaveTask(tTask* task, tTextIn saveAs, tTextIn author, uint32_t overwrite, uint32_t allowEditing,
                               uint32_t allowDeletion, uint32_t isSavedFromAPI, tErrorOut errorInfo) noexcept;

/// Saves one of a task's channels as a global channel.
QOVNAI_API int32_t DAQSaveChannel(tTask* task, tTextIn channel, tTextIn saveAs, tTextIn author, uint32_t overwrite,
                                  uint32_t allowEditing, uint32_t allowDeletion, uint32_t isSavedFromAPI,
                                  tErrorOut errorInfo) noexcept;

/// Gives the task's definition as text: format 0 is INI, 1 tab-delimited.
QOVNAI_API int32_t DAQSaveTaskToString(const uint32_t* app, tTask* task, tTextIn name, uint32_t fileFormat,
                                       tTextOut textOut, tErrorOut errorInfo) noexcept;

/// Gives the task's definition as the INI text that `DAQCreateTaskFromINI` reads.
QOVNAI_API int32_t DAQSaveTaskToIniString(const uint32_t* app, tTask* task, tTextIn name, tTextOut textOut,
                                          tErrorOut errorInfo) noexcept;

/// Deletes a stored task.
QOVNAI_API int32_t DAQDeleteTaskConfig(tTextIn name, tErrorOut errorInfo) noexcept;

/// The same on another machine.
QOVNAI_API int32_t DAQDeleteTaskConfig120(tTextIn name, tTextIn targetMachine, tErrorOut errorInfo) noexcept;

/// Deletes a stored channel.
QOVNAI_API int32_t DAQDeleteChannelConfig(tTextIn task, tTextIn channel, tErrorOut errorInfo) noexcept;

/// The same on another machine.
QOVNAI_API int32_t DAQDeleteChannelConfig120(tTextIn task, tTextIn channel, tTextIn targetMachine,
                                             tErrorOut errorInfo) noexcept;

/// Copies a global channel. The four names go to the driver in this order.
QOVNAI_API int32_t DAQCloneGlobalChannel(tTextIn first, tTextIn second, tTextIn third, tTextIn fourth,
                                         tErrorOut errorInfo) noexcept;

/// Whether a stored channel carries data of the configuration assistant. `isPresent` may be null.
QOVNAI_API int32_t DAQPersistedChannelBLObPresent(tTextIn name, uint32_t* isPresent, tErrorOut errorInfo) noexcept;

/// The same for a stored task.
QOVNAI_API int32_t DAQPersistedTaskAssistantBLObPresent(tTextIn name, uint32_t* isPresent,
                                                        tErrorOut errorInfo) noexcept;
