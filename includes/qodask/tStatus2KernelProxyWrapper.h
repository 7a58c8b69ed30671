// A status cannot cross from the kernel side as an object: it comes back serialized, or as a bare code.
#pragma once

#include "qokrxfk/iKernelProxy.h"
#include "qorusk/status.h"

namespace nQOVNAI100 {

using nQODASK100::iKernelProxy;
using nQODASK100::tKernelReply;

/// Makes one call through the proxy, also under an error, and merges the kernel side's status.
void callKernelProxyWithStatus(iKernelProxy& proxy, const uint32_t* argument, tKernelReply& reply, tStatus2& status);

} // namespace nQOVNAI100
