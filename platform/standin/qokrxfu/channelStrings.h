// The stand-in's channel strings, in plain UTF-8.
#pragma once

#include "standin/qokrxfu/record.h"

namespace nStandIn {

/// "Dev1/ai0:1, x" gives "Dev1/ai0", "Dev1/ai1" and "x".
KYREX_API std::vector<std::string> expandNames(std::string_view text);

/// Replaces the contents of a list or vector; a failed allocation is reported.
template <class tNames>
void storeNames(const std::vector<std::string>& names, tNames& output, tStatus2& status)
{
    output.clear();
    for (const std::string& name : names)
        output.push_back(tWideString(fromUTF8(name)));
    if (output.allocationFailed())
        setFrameworkStatus(status, kStandInOutOfMemory, __func__);
}

/// Replaces the contents of a string; a failed allocation is reported.
KYREX_API void storeText(std::string_view text, tWideString& output, tStatus2& status);

} // namespace nStandIn
