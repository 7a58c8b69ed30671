#pragma once

#include "qorusk/status.h"

namespace nQOVNAI100 {

/// Whether the current host run-time can deliver driver events.
bool hostSupportsEvents();

/// Has the host drop the task's events that no program has taken yet. Does nothing on a host without events.
void flushPendingTaskEvents(tTask* task, tStatus2& status);

} // namespace nQOVNAI100
