// What digital lines do when their device powers up.
#include "qokrxfu/powerUpStates.h"
#include "qovnai/bridge/required.h"
#include "qovnai/devices/namedResult.h"
#include "qovnai/devices/vnpowerUpStates.h"
#include "qovnai/powerUpStates.h"

using namespace nQOVNAI100;

namespace {

constexpr tValueName kLogicFamilies[] = {
    {14619, "LogicFamily5V"}, {14620, "LogicFamily2Point5V"}, {14621, "LogicFamily3Point3V"}};

/// In place of a target: neither logged nor passed on.
constexpr tDescriptor kThisMachine;

constexpr auto setDigitalStates = [](auto&&... arguments) { MAPISetPowerUpStatesDigital(arguments...); };
constexpr auto getDigitalStates = [](auto&&... arguments) { MAPIGetPowerUpStatesDigital(arguments...); };

/// A name that the caller passes by a pointer. A null one is refused, and has no log entry.
tRequired<tText> byPointer(tText (*describe)(tTextIn, tLine), const tTextIn* pointer, tLine line)
{
    tText name = describe(orEmpty(pointer), line);
    if (!pointer)
        name.name = kUnlogged;
    return required(pointer, std::move(name));
}

template <class tOperation, class... tParameters>
int32_t onDigitalLines(const char* apiName, tOperation operation, tErrorOut* errorInfo, tParameters&&... parameters)
{
    return onTarget(apiName, operation, errorInfo, parameters..., errorTextAsGiven("extendedErrorInfoHdlPtr"));
}

template <class tOperation, class tTarget>
int32_t setLines(const char* apiName, tOperation operation, tTarget target, tRequired<tText> device,
                 const tTextArrayIn* channels, const tArrayIn<int32_t>* values, tErrorOut* errorInfo)
{
    const auto setIfGiven = [&](auto&&... arguments) {
        if (isGiven(channels))
            operation(arguments...);
    };
    return onDigitalLines(apiName, setIfGiven, errorInfo, target, device, channelNames(kChannelsEntry, channels),
                          valuesFor(channels, "powerUpStatesValue", values));
}

template <class tOperation, class tTarget>
int32_t getLines(const char* apiName, tOperation operation, tTarget target, tRequired<tText> device,
                 tTextArrayOut* channels, tArrayOut<int32_t>* values, tErrorOut* errorInfo)
{
    return onDigitalLines(apiName, operation, errorInfo, target, device, textArrayResult(kChannelsOutEntry, channels),
                          arrayResult("powerUpStateValueArrayOut", values));
}

} // namespace

int32_t DAQSetPowerUpStatesDigital(const tTextIn* device, const tTextArrayIn* channels, const tArrayIn<int32_t>* states,
                                   tErrorOut* errorInfo) noexcept
{
    return setLines("DAQSetPowerUpStatesDigital", setDigitalStates, kThisMachine, byPointer(deviceID, device, 47_line),
                    channels, states, errorInfo);
}

int32_t DAQGetPowerUpStatesDigital(const tTextIn* device, tTextArrayOut* channels, tArrayOut<int32_t>* states,
                                   tErrorOut* errorInfo) noexcept
{
    return getLines("DAQGetPowerUpStatesDigital", getDigitalStates, kThisMachine, byPointer(deviceID, device, 91_line),
                    channels, states, errorInfo);
}

int32_t DAQSetRemotePowerUpStatesDigital(tTextIn target, const tTextIn* device, const tTextArrayIn* channels,
                                         const tArrayIn<int32_t>* states, tErrorOut* errorInfo) noexcept
{
    return setLines("DAQSetRemotePowerUpStatesDigital", setDigitalStates, targetMachine(target, 149_line),
                    byPointer(deviceID, device, 144_line), channels, states, errorInfo);
}

int32_t DAQGetRemotePowerUpStatesDigital(tTextIn target, const tTextIn* device, tTextArrayOut* channels,
                                         tArrayOut<int32_t>* states, tErrorOut* errorInfo) noexcept
{
    return getLines("DAQGetRemotePowerUpStatesDigital", getDigitalStates, targetMachine(target, 206_line),
                    byPointer(deviceID, device, 201_line), channels, states, errorInfo);
}

int32_t DAQSetPowerUpStatesDigitalPullUpPullDown(tTextIn target, const tTextIn* device, const tTextArrayIn* channels,
                                                 const tArrayIn<int32_t>* settings, tErrorOut* errorInfo) noexcept
{
    return setLines("DAQSetPowerUpStatesDigitalPullUpPullDown", MAPISetPullUpPullDownDigital,
                    targetMachine(target, 814_line), byPointer(deviceID, device, 809_line), channels, settings,
                    errorInfo);
}

int32_t DAQGetPowerUpStatesDigitalPullUpPullDown(tTextIn target, const tTextIn* device, tTextArrayOut* channels,
                                                 tArrayOut<int32_t>* settings, tErrorOut* errorInfo) noexcept
{
    return getLines("DAQGetPowerUpStatesDigitalPullUpPullDown", MAPIGetPullUpPullDownDigital,
                    targetMachine(target, 756_line), byPointer(deviceID, device, 751_line), channels, settings,
                    errorInfo);
}

int32_t DAQSetPowerUpStatesDigitalLogicFamily(const tTextIn* target, const tTextIn* device, int32_t logicFamily,
                                              tErrorOut* errorInfo) noexcept
{
    return onDigitalLines("DAQSetPowerUpStatesDigitalLogicFamily", MAPISetPowerUpStatesDigitalLogicFamily, errorInfo,
                          byPointer(targetMachine, target, 671_line), byPointer(deviceID, device, 666_line),
                          namedValue("logicFamily", kLogicFamilies, logicFamily));
}

int32_t DAQGetPowerUpStatesDigitalLogicFamily(const tTextIn* target, const tTextIn* device, int32_t* logicFamily,
                                              tErrorOut* errorInfo) noexcept
{
    return onDigitalLines("DAQGetPowerUpStatesDigitalLogicFamily", MAPIGetPowerUpStatesDigitalLogicFamily, errorInfo,
                          byPointer(targetMachine, target, 714_line), byPointer(deviceID, device, 709_line),
                          namedResult("logicFamily", kLogicFamilies, logicFamily));
}
