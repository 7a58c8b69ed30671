// The levels that analog outputs drive when their device powers up.
#include "qokrxfu/channelPowerUpStates.h"
#include "qokrxfu/powerUpStates.h"
#include "qovnai/devices/vnpowerUpStates.h"
#include "qovnai/powerUpStates.h"

using namespace nQOVNAI100;

namespace {

constexpr char kChannelStringEntry[] = "physChanString";
constexpr char kValuesOutEntry[] = "valuesArrayOut";
constexpr char kTypesOutEntry[] = "typesArrayOut";

template <class tOperation>
int32_t setWithOutputTypes(const char* apiName, tOperation operation, tText target, const tTextArrayIn* channels,
                           const tArrayIn<double>* values, const tArrayIn<int32_t>* types, tErrorOut errorInfo)
{
    tCall call({apiName, kPowerUpSource}, errorInfo);
    auto namesIn = channelNames(kChannelsEntry, channels);
    auto valuesIn = valuesFor(channels, "valuesArray", values);
    auto typesIn = valuesFor(channels, "typesArray", types);
    call.logParameters(target, namesIn, valuesIn, typesIn);
    if (call.prepare(namesIn, valuesIn, typesIn, target))
        call.invoke(operation, target, namesIn, valuesIn, typesIn);
    return call.finish(errorReport());
}

// Two operations take the types first, though the values are still converted first.

void setTypesFirst(const tWideString& target, const tNameVector& channels, const tVector<double>& values,
                   const tVector<int32_t>& types, tStatus2& status)
{
    MAPISetAnalogPowerUpStatesWithOutputType(target, channels, types, values, status);
}

void getTypesFirst(const tWideString& target, const tWideString& channels, tNameVector& names, tVector<double>& values,
                   tVector<int32_t>& types, tStatus2& status)
{
    MAPIGetAnalogPowerUpStatesWithOutputType(target, channels, names, types, values, status);
}

} // namespace

int32_t DAQSetPowerUpStatesStaticAO(tTextIn target, tTextIn device, const tTextArrayIn* voltageChannels,
                                    const tArrayIn<double>* voltages, const tTextArrayIn* currentChannels,
                                    const tArrayIn<double>* currents, tErrorOut errorInfo) noexcept
{
    return onTarget("DAQSetPowerUpStatesStaticAO", MAPISetPowerUpStatesStaticAO, errorInfo,
                    targetMachine(target, 386_line), deviceID(device, 381_line),
                    channelNames("commaDelimitedVoltagePhysChanArray", voltageChannels),
                    valuesFor(voltageChannels, "voltagePowerUpStatesValue", voltages),
                    channelNames("commaDelimitedCurrentPhysChanArray", currentChannels),
                    valuesFor(currentChannels, "currentPowerUpStatesValue", currents), errorReport());
}

int32_t DAQGetPowerUpStatesStaticAO(tTextIn target, tTextIn device, tTextArrayOut* voltageChannels,
                                    tArrayOut<double>* voltages, tTextArrayOut* currentChannels,
                                    tArrayOut<double>* currents, tErrorOut errorInfo) noexcept
{
    return onTarget("DAQGetPowerUpStatesStaticAO", MAPIGetPowerUpStatesStaticAO, errorInfo,
                    targetMachine(target, 468_line), deviceID(device, 463_line),
                    textArrayResult("voltagePhysChanNamesArrayOut", voltageChannels),
                    arrayResult("voltagePowerUpStateValueArrayOut", voltages),
                    textArrayResult("currentPhysChanNamesArrayOut", currentChannels),
                    arrayResult("currentPowerUpStateValueArrayOut", currents), errorReport());
}

int32_t DAQSetSubsetPowerUpStatesWithOutputTypeStaticAO(tTextIn target, const tTextArrayIn* channels,
                                                        const tArrayIn<double>* values, const tArrayIn<int32_t>* types,
                                                        tErrorOut errorInfo) noexcept
{
    return setWithOutputTypes("DAQSetSubsetPowerUpStatesWithOutputTypeStaticAO",
                              MAPISetSubsetPowerUpStatesWithOutputTypeStaticAO, targetMachine(target, 282_line),
                              channels, values, types, errorInfo);
}

int32_t DAQGetSubsetPowerUpStatesWithOutputTypeStaticAO(tTextIn target, tTextIn channels, tTextArrayOut* names,
                                                        tArrayOut<double>* values, tArrayOut<int32_t>* types,
                                                        tErrorOut errorInfo) noexcept
{
    return onTarget("DAQGetSubsetPowerUpStatesWithOutputTypeStaticAO", MAPIGetSubsetPowerUpStatesWithOutputTypeStaticAO,
                    errorInfo, targetMachine(target, 543_line), trimmedText(kChannelStringEntry, channels, 538_line),
                    textArrayResult(kChannelsOutEntry, names), arrayResult(kValuesOutEntry, values),
                    arrayResult(kTypesOutEntry, types), errorReport());
}

int32_t DAQSetAnalogPowerUpStatesWithOutputType(tTextIn target, const tTextArrayIn* channels,
                                                const tArrayIn<int32_t>* types, const tArrayIn<double>* values,
                                                tErrorOut errorInfo) noexcept
{
    return setWithOutputTypes("DAQSetAnalogPowerUpStatesWithOutputType", setTypesFirst, targetMachine(target, 338_line),
                              channels, values, types, errorInfo);
}

int32_t DAQGetAnalogPowerUpStatesWithOutputType(tTextIn target, tTextIn channels, tTextArrayOut* names,
                                                tArrayOut<int32_t>* types, tArrayOut<double>* values,
                                                tErrorOut errorInfo) noexcept
{
    tCall call({"DAQGetAnalogPowerUpStatesWithOutputType", kPowerUpSource}, errorInfo);
    auto machine = targetMachine(target, 606_line);
    auto wanted = trimmedText(kChannelStringEntry, channels, 601_line);
    auto namesOut = textArrayResult(kChannelsOutEntry, names);
    auto typesOut = arrayResult(kTypesOutEntry, types);
    auto valuesOut = arrayResult(kValuesOutEntry, values);
    call.logParameters(machine, wanted);

    // The values are written back before the types, but logged after them.
    if (call.prepare(wanted, machine, valuesOut, typesOut))
        call.invoke(getTypesFirst, machine, wanted, namesOut, valuesOut, typesOut);
    return call.finish(namesOut, typesOut, valuesOut, errorReport());
}
