// The interfaces that a task hands out on request. A script for "queryInterface" with the result 0 withholds them.
#pragma once

#include "standin/qokrxfu/tasks.h"

namespace nStandIn {

/// The class by which an interface is asked for. It makes no instances; it finds a task's object.
class tInterfaceClass final : public nQOKEL100::tClass {
public:
    using tFind = nQOKEL100::tObject* (*)(tStandInTask&);

    constexpr tInterfaceClass(const char* interfaceName, tFind findObject) : name(interfaceName), find(findObject) {}

    nQOKEL100::tObject* newInstance(tStatus2&) const override { return nullptr; }
    void deleteInstance(nQOKEL100::tObject*, tStatus2&) const override {}

    const char* const name;
    const tFind find;
};

} // namespace nStandIn
