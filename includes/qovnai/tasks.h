// Creating, controlling and destroying tasks.
//
// An empty name lets the driver choose one. `taskToCopy` and `channels` (stored global channels) may be empty. With
// `autoCleanup`, the host destroys the task when the program that made it ends. `app` is the application context, which
// chooses the configuration store; it may be null. Timeouts are in seconds.
#pragma once

#include "qovnai/types.h"

// ---- Tasks that the caller keeps as a number.

/// Creates a task and writes its final name back into `name`.
QOVNAI_API int32_t DAQCreateTask(tTextOut name, tTextIn taskToCopy, uint64_t* taskID, tTextIn channels,
                                 tErrorOut errorInfo) noexcept;

/// Creates a task that scans switch connections, likewise.
QOVNAI_API int32_t DAQCreateSwitchScanlist(tTextOut name, tTextIn scanList, uint64_t* taskID,
                                           tErrorOut errorInfo) noexcept;

/// Destroys the task whose number is given.
QOVNAI_API int32_t DAQDestroyTask(tTask* task, tErrorOut errorInfo) noexcept;

// ---- Tasks that are registered with the host under a refnum.

/// Creates a task in the default store.
QOVNAI_API int32_t DAQCreateTask110(tRefnum refnum, tTextIn name, tTextIn taskToCopy, uint8_t autoCleanup,
                                    tTextIn channels, tErrorOut errorInfo) noexcept;

/// Creates a task in the store of a remote target.
QOVNAI_API int32_t DAQCreateTask120(tRefnum refnum, tTextIn name, tTextIn taskToCopy, uint8_t autoCleanup,
                                    tTextIn channels, tTextIn remoteTarget, tErrorOut errorInfo) noexcept;

/// The same as `DAQCreateTask140`.
QOVNAI_API int32_t DAQCreateTask130(const uint32_t* app, tRefnum refnum, tTextIn name, tTextIn taskToCopy,
                                    uint8_t autoCleanup, tTextIn channels, tErrorOut errorInfo) noexcept;

/// Creates a task in the application's store.
QOVNAI_API int32_t DAQCreateTask140(const uint32_t* app, tRefnum refnum, tTextIn name, tTextIn taskToCopy,
                                    uint8_t autoCleanup, tTextIn channels, tErrorOut errorInfo) noexcept;

/// Creates a task for editing, in the application's store. Not logged.
QOVNAI_API int32_t DAQCreateDummyTask(const uint32_t* app, tRefnum refnum, tTextIn name, tTextIn taskToCopy,
                                      uint8_t autoCleanup, tTextIn channels, tErrorOut errorInfo) noexcept;

/// The same in the store of a remote target.
QOVNAI_API int32_t DAQCreateRemoteDummyTask(tRefnum refnum, tTextIn name, tTextIn taskToCopy, uint8_t autoCleanup,
                                            tTextIn channels, tTextIn remoteTarget, tErrorOut errorInfo) noexcept;

/// Creates a task that scans switch connections.
QOVNAI_API int32_t DAQCreateSwitchScanlist110(tRefnum refnum, tTextIn name, tTextIn scanList, uint8_t autoCleanup,
                                              tErrorOut errorInfo) noexcept;

/// Creates the task of a device's watchdog timer.
QOVNAI_API int32_t DAQCreateWatchdogTimerTask(tRefnum refnum, tTextIn name, tTextIn device, uint8_t autoCleanup,
                                              tErrorOut errorInfo) noexcept;

/// The same with its timeout and the states that digital lines take when it expires. If one array is missing, both
/// count as empty.
QOVNAI_API int32_t DAQCreateWatchdogTimerTask1620(tRefnum refnum, tTextIn name, tTextIn device, int32_t autoCleanup,
                                                  double timeout, tTextArrayIn channels, tArrayIn<int32_t> states,
                                                  tErrorOut errorInfo) noexcept;

/// Creates a task for the configuration assistant.
QOVNAI_API int32_t DAQCreateAssistantTask(tRefnum refnum, tTextIn name, tTextIn taskToCopy, uint8_t autoCleanup,
                                          tTextIn target, tErrorOut errorInfo) noexcept;

/// Creates a task from its definition in one of the driver's file formats.
QOVNAI_API int32_t DAQCreateTaskFromString(tRefnum refnum, tTextIn name, uint32_t fileFormat, tTextIn definition,
                                           uint8_t autoCleanup, tErrorOut errorInfo) noexcept;

/// Creates a task, with automatic clean-up, from INI text.
QOVNAI_API int32_t DAQCreateTaskFromINI(tRefnum refnum, tTextIn nameHint, tTextIn iniText) noexcept;

/// Adds stored global channels.
QOVNAI_API int32_t DAQAddChannelsToTask(tTask* task, tTextIn channels, tErrorOut errorInfo) noexcept;

/// Destroys the refnum's task and unregisters it. A refnum without a task is no error.
QOVNAI_API int32_t DAQDestroyTask110(tRefnum refnum, tErrorOut errorInfo) noexcept;

// ---- Called back by the host for the refnum class "Task".

/// `DAQAutoCreateSessionWithVNContext` without an application context.
QOVNAI_API int32_t DAQAutoCreateTask(const tTextIn* name, uint64_t* session) noexcept;

/// Gives the task that the name stands for or, for a null pointer, a configuration session. Always returns 0: a failure
/// shows as a null or unchanged session.
QOVNAI_API int32_t DAQAutoCreateSessionWithVNContext(const tTextIn* name, uint64_t* session,
                                                     const uint32_t* app) noexcept;

/// Aborts and destroys the task of a refnum that the host releases.
QOVNAI_API int32_t DAQAutoDestroyTask(tTask* task) noexcept;

/// Aborts the task, a `tTask`, of a blocked call when the host stops its program.
QOVNAI_API int32_t DAQAbortTaskFromVNAbortButton(void* task) noexcept;

// ---- Control. The actions are 0 start, 1 stop, 2 verify, 3 commit, 4 reserve, 5 unreserve and 6 abort.

/// Carries out an action other than abort. The warning 200052 fills `errorInfo` like an error.
QOVNAI_API int32_t DAQControl(tTask* task, uint32_t action, tErrorOut errorInfo) noexcept;

/// The same with abort. After an incoming error only stop, unreserve and abort are carried out.
QOVNAI_API int32_t DAQControl1620(tTask* task, uint32_t action, int32_t incomingStatus, tErrorOut errorInfo) noexcept;

/// Aborts the task, also while another thread is blocked in it. The action is only logged.
QOVNAI_API int32_t DAQAbort(tTask* task, uint32_t action, tErrorOut errorInfo) noexcept;

/// Waits for a finite task to end. Stopping the host program aborts the wait.
QOVNAI_API int32_t DAQWaitUntilDone(tTask* task, double timeout, tErrorOut errorInfo) noexcept;

/// Asks without waiting for the task's lock. `isDone` may be null.
QOVNAI_API int32_t DAQIsTaskDone(tTask* task, int32_t incomingStatus, uint8_t* isDone, tErrorOut errorInfo) noexcept;

/// Waits for the next tick; `isLate`, which may be null, says whether one was missed.
QOVNAI_API int32_t DAQWaitForNextSampleClock(tTask* task, double timeout, uint8_t* isLate,
                                             tErrorOut errorInfo) noexcept;

/// Waits until a trigger or the first sample has its timestamp. Stopping the host program aborts the wait.
QOVNAI_API int32_t DAQWaitForValidTimestamp(tTask* task, uint32_t event, double timeout, tHostTimestamp* timestamp,
                                            tErrorOut errorInfo) noexcept;

/// 1 when the host's run-time can deliver driver events, else 0.
QOVNAI_API int32_t areEventsSupported() noexcept;

// ---- Devices.

/// Returns a device to its initial state.
QOVNAI_API int32_t DAQDeviceReset(tTextIn device, tErrorOut errorInfo) noexcept;

/// Has a device test itself.
QOVNAI_API int32_t DAQDeviceSelfTest(tTextIn device, tErrorOut errorInfo) noexcept;

/// The same with a second text for the driver. Not logged.
QOVNAI_API int32_t DAQDeviceSelfTest110(tTextIn device, tTextIn options, tErrorOut errorInfo) noexcept;
