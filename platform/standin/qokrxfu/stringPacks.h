#pragma once

#include <string_view>

namespace nStandIn {

/// "German" for the class name of the German string pack; empty for a name that is no pack's.
std::string_view languageOfStringPack(std::string_view className);

} // namespace nStandIn
