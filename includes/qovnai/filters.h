// Which attributes the host's editor offers in its property nodes. The framework keeps a preference and a list of
// devices for each selector. None of these calls is logged.
#pragma once

#include "qovnai/types.h"

/// The framework's self-test of its filters.
QOVNAI_API int32_t KyrexFilterTEST(uint32_t* outcome) noexcept;

/// The attributes of a property class that pass the filter, in the order in which the host lists the class's
/// properties. The framework reads and overwrites the flag; when it comes back 0, `ids` stays as it was. The host is
/// asked for its order once for each class, whatever the case of its name.
QOVNAI_API int32_t KyrexGetFilteredIDs120(const tTextIn* className, uint32_t* flag, tArrayOut<int32_t>* ids,
                                          uint32_t selector) noexcept;
/// The same for the selector 0.
QOVNAI_API int32_t KyrexGetFilteredIDs(const tTextIn* className, uint32_t* flag, tArrayOut<int32_t>* ids) noexcept;

/// The names of the configured devices.
QOVNAI_API int32_t KyrexGetConfDevices120(uint32_t selector, tTextArrayOut* devices) noexcept;
/// The same for the selector 0.
QOVNAI_API int32_t KyrexGetConfDevices(tTextArrayOut* devices) noexcept;

/// Sets the preference and its devices, whose names are not trimmed.
QOVNAI_API int32_t KyrexSetFilterPref120(uint32_t selector, uint32_t preference, tTextArrayIn devices) noexcept;
/// The same for the selector 0.
QOVNAI_API int32_t KyrexSetFilterPref(uint32_t preference, tTextArrayIn devices) noexcept;

/// Reads the preference and its devices.
QOVNAI_API int32_t KyrexGetFilterPref120(uint32_t selector, uint32_t* preference, tTextArrayOut* devices) noexcept;
/// The same for the selector 0.
QOVNAI_API int32_t KyrexGetFilterPref(uint32_t* preference, tTextArrayOut* devices) noexcept;
