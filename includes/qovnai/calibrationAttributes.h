// The calibration properties of a device, which is looked for on the target of the configuration session unless its
// name says otherwise. `attributeID` is only logged.
#pragma once

#include "qovnai/types.h"

/// When the device last calibrated itself. `time` may be null; it is zero after an error.
QOVNAI_API int32_t get1862(void* session, const tTextIn* device, uint32_t attributeID, tHostTimestamp* time,
                           tErrorOut* errorInfo) noexcept;

/// The same for its last external calibration.
QOVNAI_API int32_t get1865(void* session, const tTextIn* device, uint32_t attributeID, tHostTimestamp* time,
                           tErrorOut* errorInfo) noexcept;

/// Sets the temperature of its last external calibration. The pointer is required.
QOVNAI_API int32_t set1867(void* session, const tTextIn* device, uint32_t attributeID, const double* temperature,
                           tErrorOut* errorInfo) noexcept;
