// The framework's services for the host's editor. Answers that are not described here come from scripts.
#pragma once

#include "qokrxfu/objectQueries.h"
#include "standin/qokrxfu/storageSession.h"

/// The library never looks into one.
class nQOVOTA100::tControlObjectQueryList {};

namespace nStandIn {

/// Adds to the list that every name control shows, which has then changed. It is empty at the start of a test.
KYREX_API void addIOName(std::string_view name, uint32_t id, uint32_t g, uint32_t f);

inline constexpr char kAssistantFolder[] = "C:\\Kyrex\\";
/// The host name of a store is its location behind this.
inline constexpr char kHostNamePrefix[] = "machine of the store ";

/// Every code but 0 has the same text, by language; any other language reads as English.
inline constexpr const char16_t* kStatusTexts[] = {
    u"Timeout of 5 µs", u"Délai dépassé", u"Zeitüberschreitung", u"時間切れ", u"시간 초과", u"超时",
};

} // namespace nStandIn
