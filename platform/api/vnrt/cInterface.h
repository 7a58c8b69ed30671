// The host's C interface, through which its programs (VIs) are opened, filled and run.
#pragma once

#include "vnrt/types.h"

/// One entry of an open VI's parameter table.
struct tVIParameter {
    /// Points to one byte for a boolean, to four for a number, and to a host string handle for a text.
    void* data;
    /// Whoever writes the data sets this to 0.
    uint32_t status;
};

static_assert(sizeof(tVIParameter) == 16 && offsetof(tVIParameter, status) == 8);

/// Memory that the caller lends to the host for the life of a call.
struct tVIWorkArea {
    alignas(8) std::byte bytes[256];
};

/// Only the entries that the library uses have names.
struct tCInterfaceFunctionTable {
    void* entry0;
    tHostError (*createContext)(void** context, int32_t kind, int32_t flags);
    tHostError (*destroyContext)(void* context);
    tHostError (*prepareContext)(void* context);
    tHostError (*openApplication)(uintptr_t, uintptr_t, uintptr_t, uint32_t* application, tVIWorkArea* workArea);
    tHostError (*openVI)(uint32_t application, const char* path, uintptr_t, uintptr_t, uint32_t* vi,
                         tVIParameter** parameters, uint64_t* hostData, tVIWorkArea* workArea);
    tHostError (*prepareVI)(uint32_t vi);
    void* entries7To8[2];
    tHostError (*runVI)(uint32_t vi, uint32_t flags, uintptr_t, tVIWorkArea* workArea);
    tHostError (*closeApplication)(uint32_t* application);
    tHostError (*closeVI)(uint32_t* vi);
    void* entries12To33[22];
    tHostError (*storeText)(void* data, int32_t length, const char* text);
    tHostError (*storeTextInSecondForm)(const char* text, int32_t length, void* data);
};

static_assert(offsetof(tCInterfaceFunctionTable, runVI) == 9 * sizeof(void*));
static_assert(offsetof(tCInterfaceFunctionTable, storeText) == 34 * sizeof(void*));
