// Makes timing sources of the kind that the host's timed loops want, and hands them over.
#pragma once

#include "qovnai/timing/tTimingSource.h"

namespace nQOVNAI100 {

inline constexpr char kTimingSourceCreation[] = "vncreateTimingSource";

/// Under the task's lock. A source that was made is given even when a later step failed, since releasing it takes that
/// lock: pass it to `registerTimingSource` in any case.
iTimingSource* createTimingSource(tRefnum refnum, tTask* task, int32_t signal, bool ownsTask, tWideString& taskName,
                                  tStatus2& status);

/// Without the task's lock. True when the host has taken the source; otherwise it has been released.
bool registerTimingSource(const tWideString& name, tTask* task, iTimingSource* source, tStatus2& status);

} // namespace nQOVNAI100
