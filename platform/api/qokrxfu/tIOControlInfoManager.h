// What the host's I/O name controls show.
#pragma once

#include "qoluma/tValue.h"
#include "qozubu/tMap.h"

namespace nQOVOTA100 {

/// The keys of a filter map. The device is a wide string, the others are unsigned 32-bit numbers.
struct tIOControlInfo {
    static constexpr std::u16string_view kIOControlFilter_bitfield = u"bitfield";
    static constexpr std::u16string_view kIOControlFilter_device = u"device";
    static constexpr std::u16string_view kIOControlFilter_projectFilter = u"projectFilter";
    static constexpr std::u16string_view kIOControlFilter_showInvalidItems = u"showInvalidItems";
};

using tIOControlFilters = nQOKRXS100::tMap<std::u16string_view, std::unique_ptr<nQOLUMA100::iValue>>;

/// The numbers mean something only to the framework and the host's editor.
struct tIONameEntry {
    bool allocationFailed() const { return name.allocationFailed(); }

    tWideString name;
    uint32_t id;
    uint32_t g;
    uint32_t f;
};

class tIOControlInfoManager {
public:
    KYREX_API static tIOControlInfoManager* const _instance;

    /// Not 0 when the list for these inputs differs from the one that `getIONames` last gave.
    KYREX_API uint32_t hasIOControlInfoChanged(const tWideString& location, const tWideString& className,
                                               const tIOControlFilters& filters, tStatus2& status);
    KYREX_API void getIONames(const tWideString& location, const tWideString& className,
                              const tIOControlFilters& filters, tNameList& names, tList<tIONameEntry>& entries,
                              tStatus2& status);
    /// May rewrite the name.
    KYREX_API void getControlGUID(tWideString& name, const tWideString& second, const tWideString& third,
                                  tString& identifier, tStatus2& status);
};

} // namespace nQOVOTA100
