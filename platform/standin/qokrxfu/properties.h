// One map from object and identifier to value serves the functions that are named after an attribute, and the device
// capabilities. A get of what was never set leaves its result to the script.
#pragma once

#include <optional>

#include "qoluma/tValue.h"
#include "standin/qokrxfu/record.h"

namespace nStandIn {

/// The object is what the functions receive in front of the value, as the journal shows it: "Dev1", "myTask, [ai0]",
/// or nothing for the system. A capability that is given the class of a holder refuses all others.
KYREX_API void storeProperty(const std::string& object, tAttributeID id, tValue value,
                             std::optional<nQOKEL100::tClassID> holderClass = {});

template <class T>
void storeCapability(const std::string& device, tAttributeID id, const T& value)
{
    storeProperty(device, id, toValue(value), nQOLUMA100::tValue<T>::___classID);
}

/// Does to the map what the function's name says, and gives a get's result.
tScript exchangeProperty(std::string_view function, std::vector<tValue> inputs);

/// The body of the functions that are named after an attribute.
template <class... tArguments>
void accessProperty(const char* function, tArguments&&... arguments)
{
    if (!recordOperation(function, arguments...))
        return;
    std::vector<tValue> inputs;
    (nDetail::addInput(inputs, arguments), ...);
    const tScript stored = exchangeProperty(function, std::move(inputs));
    size_t next = 0;
    if (!(nDetail::giveResult(arguments, stored, next) && ...))
        setFrameworkStatus(std::get<sizeof...(arguments) - 1>(std::tie(arguments...)), kStandInOutOfMemory, function);
}

} // namespace nStandIn
