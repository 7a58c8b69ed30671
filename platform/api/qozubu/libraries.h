// The platform library's loader. Each function merges its failure into the code, and does nothing under an error.
#pragma once

#include <cstdint>

#include "moduleLinkage.h"

inline constexpr int32_t kPlatformEntryPointNotFound = -50255;

/// A loaded library or kernel-side component.
class iLib {
public:
    virtual void* findEntryPoint(const char* name, int32_t* status) = 0;

    // The objects of a kernel-side component. They must be closed before it is unloaded.
    virtual void* openObject(const char* name, uint32_t reserved1, uint32_t reserved2, int32_t* status) = 0;
    virtual void closeObject(void** object, int32_t* status) = 0;

protected:
    ~iLib() = default;
};

struct tLibLoadRequest {
    uint32_t version = 1;
    /// "scheme://host/name". The scheme is "zubltp" for a library and "zubktp" for a kernel-side component.
    const char* location;
    uint32_t flags = 0;
};

/// Null on failure.
KYREX_API iLib* libLoad(const tLibLoadRequest& request, int32_t* status);
KYREX_API void libUnload(iLib* library);
