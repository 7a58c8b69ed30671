// The extended error text.
#pragma once

#include "qowexutils/nVNConvert.h"

namespace nQOVNAI100 {

/// Writes the framework's report of the status, naming the task or, without one, the object `name`. When that fails
/// the target stays as it was; nothing is reported. Takes no lock of the task's.
[[gnu::cold]] void reportStatusToHost(const tStatus2& status, const tTask* task, tTextIn name, tTextTarget target);

} // namespace nQOVNAI100
