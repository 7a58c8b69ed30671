// The tasks, channels and scales of a store, to and from files. The driver writes and reads the files, and says what
// the two texts and the flag stand for; they reach it unchanged.
#pragma once

#include "qovnai/types.h"

/// Writes an INI file. The second and third parameters are not read.
QOVNAI_API int32_t DAQExportConfigurationIni(tTextIn firstText, const void*, const void*, tTextIn secondText,
                                             uint8_t flag, tErrorOut errorInfo) noexcept;

/// The same as tab-delimited text.
QOVNAI_API int32_t DAQExportConfigurationTabDelimited(tTextIn firstText, const void*, const void*, tTextIn secondText,
                                                      uint8_t flag, tErrorOut errorInfo) noexcept;

/// Reads an INI file.
QOVNAI_API int32_t DAQImportConfigurationIni(tTextIn firstText, tTextIn secondText, uint8_t flag,
                                             tErrorOut errorInfo) noexcept;

/// Reads tab-delimited text.
QOVNAI_API int32_t DAQImportConfigurationTabDelimited(tTextIn firstText, tTextIn secondText, uint8_t flag,
                                                      tErrorOut errorInfo) noexcept;
