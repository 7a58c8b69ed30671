// Devices that are reached over the network.
#include "qokrxfu/networkDevices.h"
#include "qovnai/bridge/forward.h"
#include "qovnai/networkDevices.h"

using namespace nQOVNAI100;

namespace {

// Adds, deletes, reserves and releases network devices, each through one framework function. The
// exports describe their arguments for the log and the call, and onNetworkDevice adds the error
// report and returns the code. A device is named by the same description in all four, so it is
// filtered and logged alike.
constexpr char kSource[] = "vnnetwork";

// The order of the descriptions is the order of the operation's arguments, with a result such as
// deviceNameOut in its place among them.
template <class tOperation, class... tParameters>
int32_t onNetworkDevice(const char* apiName, tOperation operation, tErrorOut errorInfo, tParameters&&... parameters)
{
    return forwardCall({apiName, kSource}, errorInfo, operation, storedAsOwn(parameters)..., errorReport());
}

tText deviceName(tTextIn device)
{
    return filteredText("deviceName", device);
}

} // namespace

int32_t DAQAddNetworkDevice(tTextIn location, uint8_t attemptReservation, tTextIn device, double timeout,
                            tTextOut* nameOut, tErrorOut errorInfo) noexcept
{
    // Location and device are both plain texts, so exchanging them would compile and add the
    // device under the wrong name.
    return onNetworkDevice("DAQAddNetworkDevice", MAPIAddNetworkDevice, errorInfo,
                           filteredText("ipAddressOrHostname", location),
                           boolean("attemptReservation", attemptReservation), deviceName(device),
                           number("timeout", timeout), textResult("deviceNameOut", nameOut));
}

int32_t DAQDeleteNetworkDevice(tTextIn device, tErrorOut errorInfo) noexcept
{
    return onNetworkDevice("DAQDeleteNetworkDevice", MAPIDeleteNetworkDevice, errorInfo, deviceName(device));
}

int32_t DAQReserveNetworkDevice(tTextIn device, uint8_t overrideReservation, tErrorOut errorInfo) noexcept
{
    return onNetworkDevice("DAQReserveNetworkDevice", MAPIReserveNetworkDevice, errorInfo, deviceName(device),
                           boolean("overrideReservation", overrideReservation));
}

int32_t DAQUnreserveNetworkDevice(tTextIn device, tErrorOut errorInfo) noexcept
{
    return onNetworkDevice("DAQUnreserveNetworkDevice", MAPIUnreserveNetworkDevice, errorInfo, deviceName(device));
}
