// For other modules, to check that they can work with this library.
#pragma once

#include "qorusku/tStatus2.h"
#include "qovnai/types.h"
#include "qozubu/tZJVersion.h"

namespace nQOVNAI100 {

/// The library's version, and the oldest one that it can replace. Both leave the status alone.
QOVNAI_LINKAGE tZJVersion getCurrentVersion(nQORUSK100::tStatus2& status) noexcept;
QOVNAI_LINKAGE tZJVersion getOldestCompatibleVersion(nQORUSK100::tStatus2& status) noexcept;

/// Reports an error unless the range of versions that the caller can work with overlaps the library's. The caller's
/// name, which may be null, appears in the trace.
QOVNAI_LINKAGE void compareVersion(tZJVersion newest, tZJVersion oldest, nQORUSK100::tStatus2& status,
                                   const char* component) noexcept;

} // namespace nQOVNAI100
