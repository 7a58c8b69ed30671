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

/// Add a number. A 64-bit count comes as a double or in two halves.
QOVNAI_API void DAQErrorReportAddI32(uint32_t token, int32_t key, int32_t value) noexcept;
QOVNAI_API void DAQErrorReportAddU32(uint32_t token, int32_t key, uint32_t value) noexcept;
QOVNAI_API void DAQErrorReportAddF64(uint32_t token, int32_t key, double value) noexcept;
QOVNAI_API void DAQErrorReportAddU64AsF64(uint32_t token, int32_t key, double value) noexcept;
QOVNAI_API void DAQErrorReportAddU64AsU32s(uint32_t token, int32_t key, uint32_t high, uint32_t low) noexcept;

/// Add a text or a list of texts. The W and MB forms are alike: both read the system's ANSI code page.
QOVNAI_API void DAQErrorReportAddWString(uint32_t token, int32_t key, tTextIn value) noexcept;
QOVNAI_API void DAQErrorReportAddMBString(uint32_t token, int32_t key, tTextIn value) noexcept;
QOVNAI_API void DAQErrorReportAddWStringVector(uint32_t token, int32_t key, tTextArrayIn values) noexcept;
QOVNAI_API void DAQErrorReportAddMBStringVector(uint32_t token, int32_t key, tTextArrayIn values) noexcept;

/// Adds the name of an attribute.
QOVNAI_API void DAQErrorReportAddAttribute(uint32_t token, int32_t key, int32_t attribute) noexcept;

/// Adds the name of a value of the attribute's enumeration.
QOVNAI_API void DAQErrorReportAddEnum(uint32_t token, int32_t key, int32_t attribute, int32_t value) noexcept;

/// Add two items: the name of an attribute, and its value.
QOVNAI_API void DAQErrorReportAddAttributeAndI32(uint32_t token, int32_t attribute, int32_t value) noexcept;
QOVNAI_API void DAQErrorReportAddAttributeAndU32(uint32_t token, int32_t attribute, uint32_t value) noexcept;
QOVNAI_API void DAQErrorReportAddAttributeAndF64(uint32_t token, int32_t attribute, double value) noexcept;
QOVNAI_API void DAQErrorReportAddAttributeAndU64AsF64(uint32_t token, int32_t attribute, double value) noexcept;
QOVNAI_API void DAQErrorReportAddAttributeAndU64AsU32s(uint32_t token, int32_t attribute, uint32_t high,
                                                       uint32_t low) noexcept;
QOVNAI_API void DAQErrorReportAddAttributeAndWString(uint32_t token, int32_t attribute, tTextIn value) noexcept;
