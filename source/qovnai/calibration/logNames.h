// The enumerations that KSeries and Moorbox calibrations log by name.
#pragma once

#include "qokrxfu/enumerations.h"
#include "qovnai/bridge/descriptors.h"

namespace nQOVNAI100 {

// Both give an empty text for a value that they do not know.
const char* calFunctionLogName(tCalFunction function);
const char* couplingLogName(tCoupling coupling);

template <const char* (*kLogName)(tEnumValue)>
struct tLoggedByName : tDescriptor {
    const char* name;
    tEnumValue value;

    void logParameter(tCall& call) const { call.log.text(name, kLogName(value)); }
    tEnumValue argument() const { return value; }
};

inline tLoggedByName<calFunctionLogName> calFunction(tCalFunction function)
{
    return {{}, "calFunction", function};
}

inline tLoggedByName<couplingLogName> namedCoupling(tCoupling coupling)
{
    return {{}, "couplingStr", coupling};
}

} // namespace nQOVNAI100
