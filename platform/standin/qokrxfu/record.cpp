#include "standin/qokrxfu/record.h"

namespace nStandIn::nDetail {

std::shared_ptr<const tScript> enter(tCallKind kind, const char* name, std::vector<tValue> inputs, int32_t fault,
                                     tStatus2& status)
{
    auto script = recordEntry({kind, name, std::move(inputs), status.getCode()});
    if (fault != 0) {
        setFrameworkStatus(status, fault, name);
        return nullptr;
    }
    if (script)
        setFrameworkStatus(status, script->code, name);
    return script;
}

} // namespace nStandIn::nDetail
