// Analog outputs.
#include "qokrxfu/channelCreation.h"
#include "qovnai/channels.h"
#include "qovnai/channels/vncreateChannel.h"

using namespace nQOVNAI100;

int32_t DAQCreateAOVoltageChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                               uint32_t terminalConfig, double minVal, double maxVal, uint32_t units,
                               tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateAOVoltageChan", MAPICreateAOVoltageChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo},
                         enumeration("terminalConfig", kAITerminalConfig, terminalConfig), number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAOVoltageUnits, units),
                         trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAOCurrentChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                               double minVal, double maxVal, uint32_t units, tTextIn customScale, tTextOut namesOut,
                               tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateAOCurrentChan", MAPICreateAOCurrentChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAOCurrentUnits, units),
                         trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAOFuncGenChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                               uint32_t type, double frequency, double amplitude, double offset, tTextOut namesOut,
                               tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateAOFuncGenChan", MAPICreateAOFuncGenChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo},
                         enumeration("type", kAOFuncGenType, type), number("frequency", frequency),
                         number("amplitude", amplitude), number("offset", offset));
}
