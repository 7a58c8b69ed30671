#include "standin/qokrxfu/taskInterfaces.h"

using namespace nStandIn;

nQOKEL100::tObject* nQOVOTA100::tTask::queryInterface(const nQOKEL100::tClass* interfaceClass, tStatus2& status)
{
    const auto& asked = *static_cast<const tInterfaceClass*>(interfaceClass);
    uint32_t isOffered = 1;
    return recordService(__func__, asked.name, &isOffered, status) && isOffered ? asked.find(standIn(this)) : nullptr;
}
