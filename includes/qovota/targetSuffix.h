// The name of a device, scale or stored object may end in the location of its target: "Dev1::||::URL=...".
#pragma once

#include "qorusk/status.h"

namespace nQOVNAI100 {

inline constexpr std::u16string_view kURLSuffix = u"::||::URL=";

bool hasTargetSuffix(std::u16string_view name);

/// `name` may be the same string as `fullName`. The location is empty when there is no suffix.
void splitNameAndLocation(const tWideString& fullName, tWideString& location, tWideString& name, tStatus2& status);

} // namespace nQOVNAI100
