// Identifiers in the journal and in scripts: as their text, in lower case.
#pragma once

#include "qozubu/tZJGUID.h"
#include "standin/journal/tValue.h"

template <>
struct nStandIn::tValueTraits<tZJGUID> {
    KYREX_API static tValue toValue(const tZJGUID& id);
    KYREX_API static void fromValue(const tValue& value, tZJGUID& id);
};
