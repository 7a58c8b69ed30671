// Driver events as the host's user events. The host calls these back when a program registers for the events of a task
// refnum, and when that registration ends.
//
//   event                                               first parameter       data of each user event
//   12575 a hardware signal occurred                    the signal            none
//   12576 the task is done                              none                  an error cluster
//   12580 N more samples were acquired into the buffer  N, unsigned 32 bits   the sample count
//   12581 N more were transferred from the buffer       N, unsigned 32 bits   the sample count
#pragma once

#include "qovnai/types.h"

/// From now on the event is posted to the host, from a thread of the framework's. `parameters` holds the address of
/// each parameter. Any other event code registers nothing and is no error.
QOVNAI_API int32_t DAQRegisterEvent(tTask* task, int32_t event, int32_t parameterCount, const void* const* parameters,
                                    tErrorOut* errorInfo) noexcept;

/// Ends the registration for the event.
QOVNAI_API int32_t DAQUnregisterEvent(tTask* task, int32_t event) noexcept;
