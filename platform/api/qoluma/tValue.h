// A value of any type, as the framework passes it to operations that serve many attributes.
#pragma once

#include "qokrxfu/tAttribute.h"
#include "qozubu/memory.h"

namespace nQOLUMA100 {

class iValue : public nQOKEL100::tObject, public nQOKRXS100::tOnPlatformHeap {};

template <class T>
class tValue final : public iValue {
public:
    static constexpr auto ___classID = nQOKEL100::makeClassID("nQOLUMA100::tValue", nQOTOV200::kValueTypeID<T>);

    explicit tValue(nQORUSK100::tStatus2&) {}
    /// Reports a copy that failed.
    tValue(const T& held, nQORUSK100::tStatus2& status) : value(held)
    {
        if constexpr (requires { value.allocationFailed(); })
            status.setCode(value.allocationFailed() ? kZJOutOfMemory : 0);
    }

    void* dynamicCast(nQOKEL100::tClassID classID) override { return classID == ___classID ? this : nullptr; }

    T value{};
};

} // namespace nQOLUMA100
