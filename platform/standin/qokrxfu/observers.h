// The signal by which a task clocks a timed loop.
#pragma once

#include <optional>

#include "standin/qokrxfu/tasks.h"

namespace nStandIn {

/// Notifies the observers of a running task on a new thread, and waits for that.
KYREX_API void signalObservers(iTask* task);
KYREX_API size_t observerCount(iTask* task);

/// For the kernel side: waits for the task's next signal and gives its number, from 1; nothing once the task has
/// stopped.
KYREX_API std::optional<uint64_t> awaitSignal(std::string_view taskName);

} // namespace nStandIn
