// Host strings to the library's strings and back. The `copy` forms report in a record, and their twins in a status;
// none does anything once that holds an error. Host text is in the system's ANSI code page unless the name says UTF-8.
#pragma once

#include "qomarlock/nString.h"
#include "qowexutils/nVNInternalUtils.h"

namespace nQOVNAI100 {

/// The origins of a failure to allocate a wide or narrow string, for callers that have none of their own.
inline constexpr tOrigin kWideStringStorage{"nVNConvert", 156};
inline constexpr tOrigin kNarrowStringStorage{"nVNConvert", 422};

// Text behind an embedded NUL is lost.
void copyLStrToWideString(tTextIn text, tWideString& wide, tStatusRecord& record, tOrigin storage = kWideStringStorage);
void copyUTF8LStrToWideString(tTextIn text, tWideString& wide, tStatusRecord& record);
void convertLStrToWideString(tTextIn text, tWideString& wide, tStatus2& status, tOrigin storage = kWideStringStorage);
/// The same for callers whose wide string names no origin: a failure to store it is the bare code, which replaces
/// success or a warning.
void convertLStrToWideStringStoredBare(tTextIn text, tWideString& wide, tStatus2& status);

// A string that is incomplete for want of memory is reported, not written.
void copyWideStringToLStr(const tWideString& wide, tTextTarget target, tStatusRecord& record);
void copyWideStringToUTF8LStr(const tWideString& wide, tTextTarget target, tStatusRecord& record);
void scopedWstringToLStr(const tWideString& wide, tTextTarget target, tStatus2& status);

// The bytes as they are, less one trailing NUL.
void convertLStrToString(tTextIn text, tString& narrow, tStatusRecord& record, tOrigin storage = kNarrowStringStorage);
void copyStringToLStr(std::string_view narrow, tTextTarget target, tStatusRecord& record);
void convertStringToLStr(std::string_view narrow, tTextTarget target, tStatus2& status);

} // namespace nQOVNAI100
