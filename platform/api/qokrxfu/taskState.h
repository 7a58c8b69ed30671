/*
 * Reads a task's state in three separate forms, each written through a pointer, and gives tests
 * access to the attribute last queried.
 */
#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

KYREX_API void MAPIGetTaskState(tTask* task, tEnumValue* state, tStatus2& status);
KYREX_API void MAPIGetAttributeState(tTask* task, tEnumValue* state, tStatus2& status);
KYREX_API void MAPIGetRuntimeState(tTask* task, tEnumValue* state, tStatus2& status);

KYREX_API void MAPITestLastQueriedAttribute(tTask* task, tAttributeID& attribute, tStatus2& status);
KYREX_API void MAPITestClearLastQueriedAttribute(tTask* task, tStatus2& status);

} // namespace nQOVOTA100
