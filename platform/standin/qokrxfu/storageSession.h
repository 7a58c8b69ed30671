// The stand-in's sessions on the configuration store. One that is left open at the end of a test is a fault.
#pragma once

#include "qokrxfu/storageSession.h"
#include "standin/qokrxfu/record.h"

namespace nStandIn {

// The store starts every test empty.
KYREX_API void addConfiguredDevice(std::string_view identifier);
KYREX_API void addStoredChannel(std::string_view name, std::string_view device);

} // namespace nStandIn
