// The names and identifiers of stored objects, and query lists of information objects.
#pragma once

#include "qokrxfu/types.h"
#include "qozubu/tZJGUID.h"

namespace nQOVOTA100 {

class tControlObjectQueryList;

KYREX_API void GetTaskNames(const tWideString& text, uint32_t first, uint32_t second, uint32_t third,
                            tNameVector& names, tStatus2& status);
KYREX_API void GetGlobalChannelNames(const tWideString& text, uint32_t first, uint32_t second, uint32_t third,
                                     tNameVector& names, tStatus2& status);
KYREX_API void GetTerminals(const tWideString& firstText, const tWideString& secondText, uint32_t first,
                            uint32_t second, tNameVector& names, tStatus2& status);

KYREX_API void MAPIGetTaskGUID(const tWideString& name, tZJGUID& id, tStatus2& status);
KYREX_API void MAPIGetChannelGUID(const tWideString& name, tZJGUID& id, tStatus2& status);
KYREX_API void MAPIGetScaleGUID(const tWideString& name, tZJGUID& id, tStatus2& status);
KYREX_API void MAPIGetChannelType(const tWideString& name, int32_t* type, tStatus2& status);

KYREX_API int32_t MAPIIsCurrentQuery(int32_t first, int32_t second, tControlObjectQueryList** query, tStatus2& status);
KYREX_API void MAPIGetInfoObjectI32(tControlObjectQueryList* query, int32_t index, uint32_t information, int32_t* value,
                                    tStatus2& status);
KYREX_API void MAPIGetInfoObjectStr(tControlObjectQueryList* query, int32_t index, uint32_t information,
                                    tWideString& value, tStatus2& status);
KYREX_API void MAPIGetInfoObjectGUID(tControlObjectQueryList* query, int32_t index, uint32_t information,
                                     tZJGUID* value, tStatus2& status);
KYREX_API void MAPIDestroyQuery(tControlObjectQueryList* query, tStatus2& status);

} // namespace nQOVOTA100
