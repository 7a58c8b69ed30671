// The rules for the names of objects, and the trim that names from the host go through.
#pragma once

#include "qorusk/status.h"

namespace nQOVNAI100 {

/// Removes spaces, tabs, line ends, form feeds and vertical tabs at both ends; nothing when the status holds an error.
void trimWhitespace(tWideString& text, tStatus2& status);

/// Checks a name by the rules of its kind, a number of the host's: kinds 0, 1 and 5 may hold inner spaces and "::",
/// kinds 2 to 4 hardly any punctuation, and any other kind refuses every name. `position` gets the index of the
/// character that was refused, or -1.
void ValidateObjectName(std::u16string_view name, uint32_t kind, tStatusRecord& record, int64_t* position = nullptr);

/// The same, and the report of a refused character shows the name and the position.
void checkObjectName(const tWideString& name, uint32_t kind, tStatus2& status);

} // namespace nQOVNAI100
