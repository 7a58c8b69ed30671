// The order in which the host lists the properties of each class, remembered for the life of the process.
#pragma once

#include "qorusk/status.h"
#include "qovnai/types.h"

namespace nQOVNAI100 {

/// Writes those of the identifiers that the host lists for the class, in the host's order. For any thread.
void BuildAttributeFilterEntry(const tWideString& className, const tList<int32_t>& ids, tArrayOut<int32_t>& ordered,
                               tStatus2& status);

/// For the module's tear-down.
void clearAttributeFilterMap();

} // namespace nQOVNAI100
