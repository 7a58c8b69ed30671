#pragma once

#include "qovnai/types.h"

namespace nQOVNAI100 {

/// Null when the host has no task under the refnum.
tTask* findTaskOfRefnum(tRefnum refnum);

/// The refnum's task. A program may use a refnum that it has only named; the task is then created, under that name and
/// in the application's store, and registered. Gives null on any failure, which the caller's lock step reports.
tTask* getOrAutoCreateTask(const uint32_t* application, tRefnum refnum);

} // namespace nQOVNAI100
