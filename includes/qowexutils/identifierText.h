// Object identifiers cross to and from the host as text: "00000001-0002-0003-0405-060708090a0b".
#pragma once

#include "qowexutils/nVNConvert.h"
#include "qozubu/tZJGUID.h"

namespace nQOVNAI100 {

/// With the terminator.
inline constexpr size_t kGUIDTextSize = 37;

/// The buffer holds `kGUIDTextSize` bytes. A null one is an error, which is merged into the code if one is given.
void formatGUIDAsText(const tZJGUID& id, char* buffer, int32_t* status = nullptr);

void convertGUIDToLStr(const tZJGUID& id, tTextTarget target, tStatus2& status);

/// All zeros under an error. Which texts are identifiers is up to the platform's parser; it refuses with a bare code.
tZJGUID convertLStrToGUID(tTextIn text, tStatus2& status);

} // namespace nQOVNAI100
