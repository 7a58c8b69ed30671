// The call logger's stand-in. It keeps every record as text, and notes a fault for any that is malformed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "moduleLinkage.h"

#ifdef BUILDING_LOGGER
#define LOGGER_API MODULE_EXPORT
#else
#define LOGGER_API MODULE_IMPORT
#endif

namespace nStandIn::nLogger {

/// An entry reads "name:type=value": "rate:19=1000", "data:92=[1, 2]", "units:103=[0x1094, 10348]". A Boolean shows
/// its width: "enabled:21/4=1".
struct tRecord {
    std::string apiName;
    std::vector<std::string> parameters{};
    /// Without the status.
    std::vector<std::string> results{};
    /// None when the record was not closed.
    std::optional<int32_t> status{};
};

/// It is off at the start of every test.
LOGGER_API void switchOn(bool on = true);
/// Counts only before the library has looked at the logger.
LOGGER_API void setVersion(uint32_t major, uint32_t minor);

LOGGER_API std::vector<tRecord> records();
/// Empty when there is none.
LOGGER_API tRecord lastRecord();

} // namespace nStandIn::nLogger
