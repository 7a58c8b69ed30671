// Identifiers in the journal and in scripts: as their text, in lower case.
#pragma once

#include "qozubu/tZJGUID.h"
#include "standin/journal/tValue.h"

template <>
struct nStandIn::tValueTraits<tZJGUID> {
    KYREX_API static tValue toValue(const tZJGUID& id);
    KYREX_API static void fromValue(const tValue& value, tZJGUID& id);
};

template <>
struct nStandIn::tValueTraits<tZJRawGUID> {
    static tValue toValue(const tZJRawGUID& id) { return nStandIn::toValue(std::bit_cast<tZJGUID>(id)); }
};
