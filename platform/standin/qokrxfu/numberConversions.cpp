#include "qokrxfu/numberConversions.h"

#include "standin/qokrxfu/record.h"

namespace nQOVOTA100 {

using namespace nStandIn;

void u64_convertToF64(const uint64_t& value, double* converted, tStatus2& status)
{
    if (recordService(__func__, value, converted, status))
        *converted = static_cast<double>(value);
}

void f64_convertToU64(const double& value, uint64_t* converted, tStatus2& status)
{
    constexpr int32_t kNotACount = -200394;

    if (!recordService(__func__, value, converted, status))
        return;
    if (value >= 0 && value < 0x1p64)
        *converted = static_cast<uint64_t>(value);
    else
        setFrameworkStatus(status, kNotACount, __func__);
}

} // namespace nQOVOTA100
