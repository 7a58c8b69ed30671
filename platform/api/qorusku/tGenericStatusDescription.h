#pragma once

#include <span>

#include "qorusku/tStatus2.h"

namespace nQOBRUN100 {

struct tUsageAndDataType {
    /// What the value means, numbered like the report keys.
    int32_t usage;
    int32_t dataType;
};

/// The description of statuses that come from the driver's lower layers. It has usages in place of report items.
class KYREX_API tGenericStatusDescription : public nQORUSK100::tStatus2Description {
public:
    static constexpr auto ___classID = nQOKEL100::makeClassID("nQOBRUN100::tGenericStatusDescription");

    void* dynamicCast(nQOKEL100::tClassID id) override;

    std::span<const tUsageAndDataType> getUsageAndDataTypeList() const;
    void setUsage(int32_t usage, std::u16string_view text);
};

} // namespace nQOBRUN100
