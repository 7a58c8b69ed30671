// The stand-in's devices remember their power-up states until the end of the test.
#pragma once

#include "standin/qokrxfu/record.h"

namespace nStandIn {

/// Keeps the values that a "MAPISet..." brings, and gives those that a "MAPIGet..." of the same name finds.
std::vector<tValue> exchangePowerUpStates(std::string_view operation, const std::string& device,
                                          std::vector<tValue> values);

/// The body of every operation. Its texts say which device is meant; its other inputs are what the device stores.
template <class... tArguments>
void keepPowerUpStates(const char* operation, tArguments&&... arguments)
{
    if (!recordOperation(operation, arguments...))
        return;

    std::string device;
    std::vector<tValue> values;
    const auto sort = [&]<class T>(T& argument) {
        if constexpr (std::is_same_v<T, const tWideString>)
            device += toUTF8(argument) + "/";
        else
            nDetail::addInput(values, argument);
    };
    (sort(arguments), ...);

    const tScript stored{.results = exchangePowerUpStates(operation, device, std::move(values))};
    size_t next = 0;
    if (!(nDetail::giveResult(arguments, stored, next) && ...))
        setFrameworkStatus(std::get<sizeof...(arguments) - 1>(std::tie(arguments...)), kStandInOutOfMemory, operation);
}

} // namespace nStandIn
