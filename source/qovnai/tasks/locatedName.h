// The name of a device, scale or stored object, completed so that it addresses the target of the caller's session.
#pragma once

#include "qovnai/bridge/descriptors.h"

namespace nQOVNAI100 {

/// The lines that a status carries when there is no memory for one of the three texts.
struct tNameLines {
    uint32_t location = 0;
    uint32_t name = location + 3;
    uint32_t joined = location + 17;
};

/// When the session manager is fetched, and so whether its failure concerns a name that has a location already.
enum class tManagerLookup { whenNeeded, always };

/// Converts and filters the text. Unless it names a target itself, the session's location follows it, without a
/// separator.
tWideString locateName(tCall& call, const void* session, tTextIn text, tNameLines lines,
                       tManagerLookup lookup = tManagerLookup::whenNeeded,
                       tText::tTreatment filter = filterWhiteSpaceW);

} // namespace nQOVNAI100
