// The sources that this area's statuses name (see `tOrigin`).
#pragma once

namespace nQOVNAI100 {

inline constexpr char kTaskSource[] = "vntask";
inline constexpr char kUtilitySource[] = "vnutility";

} // namespace nQOVNAI100
