// What the host's editor asks about stored objects. None of these calls is logged; their selectors and information
// identifiers mean something only to the framework.
#pragma once

#include "qovnai/types.h"
#include "qozubu/tZJGUID.h"

namespace nQOVOTA100 {
class tControlObjectQueryList;
}

/// The names of the stored tasks. The text is trimmed.
QOVNAI_API int32_t KyrexGetTaskNames(tTextIn selection, uint32_t first, uint32_t second, uint32_t third,
                                     tTextArrayOut* names, tErrorOut errorInfo) noexcept;

/// The names of the global channels. The text is trimmed.
QOVNAI_API int32_t KyrexGetGlobalChannelNames(tTextIn selection, uint32_t first, uint32_t second, uint32_t third,
                                              tTextArrayOut* names, tErrorOut errorInfo) noexcept;

/// The names of terminals. The texts are trimmed.
QOVNAI_API int32_t KyrexGetTerminals(tTextIn firstText, tTextIn secondText, uint32_t first, uint32_t second,
                                     tTextArrayOut* names, tErrorOut errorInfo) noexcept;

/// The identifier of a stored task, as text. The name is not trimmed.
QOVNAI_API int32_t KyrexGetTaskGUID(tTextIn name, tTextOut identifier) noexcept;
/// The same for a global channel.
QOVNAI_API int32_t KyrexGetChannelGUID(tTextIn name, tTextOut identifier) noexcept;
/// The same for a scale.
QOVNAI_API int32_t KyrexGetScaleGUID(tTextIn name, tTextOut identifier) noexcept;

/// The identifier of the host's task control. The pointer may be null.
QOVNAI_API void KyrexGetTaskControlGUID(tZJGUID* id) noexcept;
/// The same for the channel control.
QOVNAI_API void KyrexGetChannelControlGUID(tZJGUID* id) noexcept;
/// The same for the scale control.
QOVNAI_API void KyrexGetScaleControlGUID(tZJGUID* id) noexcept;

/// The type of a global channel. The name is not trimmed.
QOVNAI_API int32_t KyrexGetChannelType(tTextIn name, int32_t* type) noexcept;

/// Whether a query list is up to date; the framework may replace the list. The answer is written even after an error.
QOVNAI_API int32_t KyrexIsCurrentQuery(int32_t first, int32_t second, nQOVOTA100::tControlObjectQueryList** query,
                                       int32_t* answer) noexcept;

/// One piece of information about the list's object at that index, as a number.
QOVNAI_API int32_t KyrexGetInfoObjectI32(nQOVOTA100::tControlObjectQueryList* query, int32_t index,
                                         uint32_t information, int32_t* value) noexcept;
/// The same for a text.
QOVNAI_API int32_t KyrexGetInfoObjectStr(nQOVOTA100::tControlObjectQueryList* query, int32_t index,
                                         uint32_t information, tTextOut value) noexcept;
/// The same for an identifier.
QOVNAI_API int32_t KyrexGetInfoObjectGUID(nQOVOTA100::tControlObjectQueryList* query, int32_t index,
                                          uint32_t information, tZJGUID* value) noexcept;

/// Ends the life of a query list.
QOVNAI_API int32_t KyrexDestroyQuery(nQOVOTA100::tControlObjectQueryList* query) noexcept;
