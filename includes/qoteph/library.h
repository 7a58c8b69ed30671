#pragma once

#include "os/os.h"
#include "qorusk/status.h"

namespace nQOVNAI100 {

/// A library that stays loaded until the process ends.
struct tLibrary {
    nOS::tModule handle = nullptr;
    bool loaded = false;
};

/// The name has no extension.
inline void loadLibraryWithStatus(const char* name, tLibrary& library, tStatusRecord& record)
{
    if (record.isFatal())
        return;
    library.handle = nOS::loadModule(name);
    if (!library.handle)
        setStatusRecord(record, kErrorLibraryNotLoaded, {"library", 26});
    library.loaded = record.isNotFatal();
}

} // namespace nQOVNAI100
