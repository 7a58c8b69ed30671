#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

/// Which attributes the host's editor offers: a preference and a list of devices for each selector.
class tFilterPreferences {
public:
    /// Null on failure.
    KYREX_API static tFilterPreferences* getInstance(tStatus2& status);

    KYREX_API uint32_t filtertest(tStatus2& status);
    /// The flag is read and then overwritten: not 0 when the identifiers apply.
    KYREX_API void getFilteredIDs(uint32_t selector, const tWideString& className, uint32_t& flag, tList<int32_t>& ids,
                                  tStatus2& status);
    KYREX_API void getConfDevices(uint32_t selector, tNameVector& devices, tStatus2& status);
    KYREX_API void setFilterPref(uint32_t selector, uint32_t preference, const tNameVector& devices, tStatus2& status);
    KYREX_API void getFilterPref(uint32_t selector, uint32_t* preference, tNameVector& devices, tStatus2& status);
};

} // namespace nQOVOTA100
