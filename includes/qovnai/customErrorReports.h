// Error reports that a host program puts together itself, and the framework words like its own. A session is used by
// one thread at a time. No call tells of a failure: what could not be added is missing from the report. The token 0
// does nothing, and the keys are the framework's report keys.
#pragma once

#include "qovnai/types.h"

/// Begins an empty report. After a failure the token is as it was.
QOVNAI_API void DAQErrorReportCreateSession(uint32_t* token) noexcept;

/// Writes the report, as that of the error -1, and ends the session. The name may be null.
QOVNAI_API void DAQErrorReportFinalizeSession(uint32_t token, const tTextIn* name, tErrorOut errorInfo) noexcept;

/// Adds one of the framework's titles.
QOVNAI_API void DAQErrorReportAddTitle(uint32_t token, int32_t title) noexcept;

/// Adds a signed 32-bit number.
QOVNAI_API void DAQErrorReportAddI32(uint32_t token, int32_t key, int32_t value) noexcept;
/// Adds an unsigned 32-bit number.
QOVNAI_API void DAQErrorReportAddU32(uint32_t token, int32_t key, uint32_t value) noexcept;
/// Adds a floating-point number.
QOVNAI_API void DAQErrorReportAddF64(uint32_t token, int32_t key, double value) noexcept;
/// Adds a 64-bit count that comes as a double; nothing when the double cannot be converted.
QOVNAI_API void DAQErrorReportAddU64AsF64(uint32_t token, int32_t key, double value) noexcept;
/// Adds a 64-bit count that comes in two halves.
QOVNAI_API void DAQErrorReportAddU64AsU32s(uint32_t token, int32_t key, uint32_t high, uint32_t low) noexcept;

/// Adds a text. Despite the name, it is read in the system's ANSI code page.
QOVNAI_API void DAQErrorReportAddWString(uint32_t token, int32_t key, tTextIn value) noexcept;
/// The same as `DAQErrorReportAddWString`.
QOVNAI_API void DAQErrorReportAddMBString(uint32_t token, int32_t key, tTextIn value) noexcept;
/// Adds a list of texts as one item. They too are read in the system's ANSI code page.
QOVNAI_API void DAQErrorReportAddWStringVector(uint32_t token, int32_t key, tTextArrayIn values) noexcept;
/// The same as `DAQErrorReportAddWStringVector`.
QOVNAI_API void DAQErrorReportAddMBStringVector(uint32_t token, int32_t key, tTextArrayIn values) noexcept;

/// Adds the name of an attribute.
QOVNAI_API void DAQErrorReportAddAttribute(uint32_t token, int32_t key, int32_t attribute) noexcept;

/// Adds the name of a value of the attribute's enumeration.
QOVNAI_API void DAQErrorReportAddEnum(uint32_t token, int32_t key, int32_t attribute, int32_t value) noexcept;

/// Adds two items: the name of an attribute, and its value, a signed 32-bit number.
QOVNAI_API void DAQErrorReportAddAttributeAndI32(uint32_t token, int32_t attribute, int32_t value) noexcept;
/// The same for an unsigned 32-bit number.
QOVNAI_API void DAQErrorReportAddAttributeAndU32(uint32_t token, int32_t attribute, uint32_t value) noexcept;
/// The same for a floating-point number.
QOVNAI_API void DAQErrorReportAddAttributeAndF64(uint32_t token, int32_t attribute, double value) noexcept;
/// The same for a 64-bit count that comes as a double; neither item when the double cannot be converted.
QOVNAI_API void DAQErrorReportAddAttributeAndU64AsF64(uint32_t token, int32_t attribute, double value) noexcept;
/// The same for a 64-bit count that comes in two halves.
QOVNAI_API void DAQErrorReportAddAttributeAndU64AsU32s(uint32_t token, int32_t attribute, uint32_t high,
                                                       uint32_t low) noexcept;
/// The same for a text.
QOVNAI_API void DAQErrorReportAddAttributeAndWString(uint32_t token, int32_t attribute, tTextIn value) noexcept;
