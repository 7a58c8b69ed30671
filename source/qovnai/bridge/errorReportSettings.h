// The process-wide settings of error reports. A report that races with a change uses the old value or the new one.
#pragma once

#include "qowexutils/language.h"

namespace nQOVNAI100 {

bool errorReportsAreUTF8();

/// The host's language, unless a caller has overridden it.
tLanguage errorReportLanguage();

} // namespace nQOVNAI100
