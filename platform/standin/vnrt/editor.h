// The host's editor: its target, its property classes, and the VIs that it runs. `resetStandIns` undoes all of it.
//
// The entries of the C interface are journaled under the names of their members. A run reads as
// "runVI(path, flags, [10=text, 11=7])", with the parameters that were written. A VI or application that is left open
// is a fault. A script for `GetCInterfaceFunctionTable` makes the table absent.
#pragma once

#include <vector>

#include "standin/vnrt/host.h"

namespace nStandIn::nHost {

/// The location of every context's target; empty at first.
HOST_API void setTargetURL(std::string_view location);
HOST_API std::string targetURL();

/// The host keeps the array that it hands out.
HOST_API void addPropertyClass(std::string_view name, const std::vector<int32_t>& ids);
/// Null for an unknown class.
HOST_API array1D<int32_t>** propertyListOf(std::string_view name);

HOST_API const tCInterfaceFunctionTable& cInterface();

} // namespace nStandIn::nHost
