// The accessory with which Tandorin modules are calibrated.
#include "qokrxfu/calibrationAccessory.h"
#include "qovnai/calibration/vncalibration.h"
#include "qovnai/calibrationAccessory.h"

using namespace nQOVNAI100;

int32_t DAQGetAccessoryConnections(tTextIn device, tTextIn channels, tTextArrayOut* connections,
                                   tErrorOut errorInfo) noexcept
{
    return onDevice("DAQGetAccessoryConnections", MAPITandorinGetPossibleCalAccConnections, errorInfo,
                    trimmedText("device", device), channelNames(channels),
                    textArrayResult("possibleConnections", connections));
}

int32_t DAQConnectAccessoryChannels(uint32_t calHandle, tTextIn channels, tTextIn connection,
                                    tErrorOut errorInfo) noexcept
{
    return inSession("DAQConnectAccessoryChannels", MAPITandorinConnectCalAccChannels, calHandle, errorInfo,
                     channelNames(channels), trimmedText("connection", connection));
}

int32_t DAQDisconnectAccessoryChannels(uint32_t calHandle, tErrorOut errorInfo) noexcept
{
    return inSession("DAQDisconnectAccessoryChannels", MAPITandorinDisconnectCalAccChannels, calHandle, errorInfo);
}

int32_t DAQSetAccessoryBridgeOutput(uint32_t calHandle, double voltsPerVolt, tErrorOut errorInfo) noexcept
{
    return inSession("DAQSetAccessoryBridgeOutput", MAPITandorinSetCalAccBridgeOutput, calHandle, errorInfo,
                     number("voltsPerVolt", voltsPerVolt));
}
