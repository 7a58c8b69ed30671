// Extended error texts. The settings hold for the whole process, from the next report on.
#pragma once

#include "qovnai/types.h"

/// Format 1 makes extended error texts, and the names given for them, UTF-8; any other the system's ANSI code page.
QOVNAI_API void DAQSetErrorReportStringFormat(uint32_t format) noexcept;

/// Fixes the language of reports: 1 French, 2 German, 3 Japanese, 4 Korean, 5 Simplified Chinese, any other English.
QOVNAI_API void DAQErrorReportOverrideReportLanguage(int32_t language) noexcept;

/// Lets reports follow the host's language, as they do at first.
QOVNAI_API void DAQErrorReportUseDefaultLanguage() noexcept;
