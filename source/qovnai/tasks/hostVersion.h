#pragma once

#include "qorusk/status.h"

namespace nQOVNAI100 {

/// The host run-time's version text, such as "20.0.1".
void getHostVersionText(tString& text, tStatusRecord& record);

/// Its first two parts; an error when either is missing.
void getHostVersionStrings(tString& major, tString& minor, tStatusRecord& record);

} // namespace nQOVNAI100
