// The texts of status codes. The languages are 0 English, 1 French, 2 German, 3 Japanese, 4 Korean and 5 Simplified
// Chinese. None of these calls is logged.
#pragma once

#include "qovnai/types.h"

/// In the code page of that language, not the host's. When the framework has no text, `statusText` stays as it was.
QOVNAI_API int32_t DAQGetStatusString(int32_t code, uint32_t language, tTextOut statusText,
                                      tErrorOut errorInfo) noexcept;

/// The same in UTF-8.
QOVNAI_API int32_t DAQGetStatusStringUTF8(int32_t code, uint32_t language, tTextOut statusText,
                                          tErrorOut errorInfo) noexcept;

/// Converts text of the system's ANSI code page, up to its first zero byte.
QOVNAI_API int32_t ConvertCpmbStringToUTF8(tTextIn hostText, tTextOut utf8Text) noexcept;
