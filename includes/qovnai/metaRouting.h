// The framework's routing-information objects; it alone knows their attributes. None of these calls is logged.
#pragma once

#include "qovnai/types.h"

/// Opens an object, which the caller must close.
QOVNAI_API int32_t DAQmetaRoutingOpen(uint32_t* object, tErrorOut errorInfo) noexcept;

/// Reads a number.
QOVNAI_API int32_t DAQmetaRoutingGetU32Attribute(uint32_t object, uint32_t attribute, uint32_t* value,
                                                 tErrorOut errorInfo) noexcept;

/// Writes a number.
QOVNAI_API int32_t DAQmetaRoutingSetU32Attribute(uint32_t object, uint32_t attribute, uint32_t value,
                                                 tErrorOut errorInfo) noexcept;

/// Reads a text. After an error `value` is as it was.
QOVNAI_API int32_t DAQmetaRoutingGetStringAttribute(uint32_t object, uint32_t attribute, tTextOut value,
                                                    tErrorOut errorInfo) noexcept;

/// Writes a text, without the white space at its ends.
QOVNAI_API int32_t DAQmetaRoutingSetStringAttribute(uint32_t object, uint32_t attribute, tTextIn value,
                                                    tErrorOut errorInfo) noexcept;

/// Ends the life of the object.
QOVNAI_API int32_t DAQmetaRoutingClose(uint32_t object, tErrorOut errorInfo) noexcept;
