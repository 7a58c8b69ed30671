#pragma once

#include "qovnai/bridge/descriptors.h"

namespace nQOVNAI100 {

struct tNamedResult : tResult<tEnumValue> {
    std::span<const tValueName> names;

    void logResult(tCall& call) const
    {
        if (pointer)
            call.log.text(name, nameOfValue(*pointer, names));
    }
};

/// An enumeration value that the framework writes into the caller's variable. Logged as text: its name in the table.
inline tNamedResult namedResult(const char* name, std::span<const tValueName> names, tEnumValue* pointer)
{
    return {result(name, pointer), names};
}

} // namespace nQOVNAI100
