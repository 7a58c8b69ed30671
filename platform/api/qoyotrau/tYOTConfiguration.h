#pragma once

#include <cstdint>

#include "moduleLinkage.h"

namespace nQOYOTRA100 {

/// A hardware configuration that the host holds by a handle.
class tYOTConfiguration {
public:
    /// Null for a handle that names none.
    KYREX_API static tYOTConfiguration* handleToPtr(uint32_t handle);
};

} // namespace nQOYOTRA100
