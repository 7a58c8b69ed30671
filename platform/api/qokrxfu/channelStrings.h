// Channel strings: names separated by commas, where "Dev1/ai0:3" is a range. Every function replaces its output.
#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

/// Removes the white space at both ends.
KYREX_API void filterWhiteSpaceW(tWideString& text, tStatus2& status);
KYREX_API void filterWhiteSpacemb(tString& text, tStatus2& status);

// Join names.
KYREX_API void cpListToStringW(const tNameList& names, tWideString& text, tStatus2& status);
KYREX_API void cpVectorToStringWc(const tNameVector& names, tWideString& text, tStatus2& status);

// Split into single names, expanding ranges.
KYREX_API void cpStringWcToVector(const tWideString& text, tNameVector& names, tStatus2& status);
KYREX_API void parseStringToChannelListW(const tWideString& text, tNameList& names, tStatus2& status);
KYREX_API void parseStringToChannelVectorW(const tWideString& text, tNameVector& names, tStatus2& status);
KYREX_API void parseColonSyntaxStringToListW(const tWideString& text, tNameList& names, tStatus2& status);
KYREX_API void parseColonSyntaxStringToVectorW(const tWideString& text, tNameVector& names, tStatus2& status);

/// Collapses runs of names into ranges.
KYREX_API void combineChannelListUsingRangeSyntaxW(tWideString& text, tStatus2& status);

} // namespace nQOVOTA100
