#pragma once

#include "qovnai/bridge/stringPacks.h"

namespace nQOVNAI100 {

/// Holds the string pack of the host's language. An override of the report language does not apply to it.
class tSTIBstringPackAccessor {
public:
    /// Does nothing when a pack is held already.
    void loadStringPack(tStatus2& status);

    /// Without a pack, an error with the origin `missingPack`.
    void getString(uint32_t id, tWideString& text, tOrigin missingPack, tStatus2& status) const;

private:
    tOwnedInstance<iStringResource> _pack;
};

} // namespace nQOVNAI100
