#pragma once

#include <string_view>

#include "moduleLinkage.h"
#include "qokrxfk/iKernelProxy.h"

namespace nStandIn {

/// Answers as the kernel side does, in the form that `tStatus2::readExternal` reads. What does not fit is cut off.
KYREX_API void writeSerializedStatus(nQODASK100::tKernelStatusArea& area, int32_t code, std::string_view component,
                                     std::string_view file, uint32_t line);

} // namespace nStandIn
