// Built-in, position and IEPE sensors.
#include "qokrxfu/channelCreation.h"
#include "qovnai/channels/vncreateChannel.h"
#include "qovnai/channelsSensor.h"

using namespace nQOVNAI100;

int32_t DAQCreateAITempBuiltInSensorChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                         uint32_t units, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateAITempBuiltInSensorChan", MAPICreateAITempBuiltInSensorChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo},
                         enumeration("units", kAITemperatureUnits, units));
}

int32_t DAQCreateAIPosLVDTChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                               double minVal, double maxVal, uint32_t units, double sensitivity,
                               uint32_t sensitivityUnits, uint32_t excitationSource, double excitation,
                               double excitationFrequency, uint32_t wireMode, tTextIn customScale, tTextOut namesOut,
                               tErrorOut errorInfo) noexcept
{
    return createChannel(
        "DAQCreateAIPosLVDTChan", MAPICreateAIPosLVDTChan, {app, refnum, physicalChannel, name, namesOut, errorInfo},
        number("minVal", minVal), number("maxVal", maxVal), enumeration("units", kAILVDTUnits, units),
        number("sensitivity", sensitivity), enumeration("sensitivityUnits", kAILVDTSensitivityUnits, sensitivityUnits),
        enumeration("voltageExcitSource", kAIExcitationSource, excitationSource), number("excitVal", excitation),
        number("excitFreq", excitationFrequency), enumeration("ACExcitWireMode", kAIACExcitationWireMode, wireMode),
        trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAIPosRVDTChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                               double minVal, double maxVal, uint32_t units, double sensitivity,
                               uint32_t sensitivityUnits, uint32_t excitationSource, double excitation,
                               double excitationFrequency, uint32_t wireMode, tTextIn customScale, tTextOut namesOut,
                               tErrorOut errorInfo) noexcept
{
    return createChannel(
        "DAQCreateAIPosRVDTChan", MAPICreateAIPosRVDTChan, {app, refnum, physicalChannel, name, namesOut, errorInfo},
        number("minVal", minVal), number("maxVal", maxVal), enumeration("units", kAIRVDTUnits, units),
        number("sensitivity", sensitivity), enumeration("sensitivityUnits", kAIRVDTSensitivityUnits, sensitivityUnits),
        enumeration("voltageExcitSource", kAIExcitationSource, excitationSource), number("excitVal", excitation),
        number("excitFreq", excitationFrequency), enumeration("ACExcitWireMode", kAIACExcitationWireMode, wireMode),
        trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAIPosEddyCurrProxProbeChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                            double minVal, double maxVal, uint32_t units, double sensitivity,
                                            uint32_t sensitivityUnits, tTextIn customScale, tTextOut namesOut,
                                            tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateAIPosEddyCurrProxProbeChan", MAPICreateAIPosEddyCurrProxProbeChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAIEddyCurrentProbeUnits, units),
                         number("sensitivity", sensitivity),
                         enumeration("sensitivityUnits", kAIEddyCurrentProbeSensitivityUnits, sensitivityUnits),
                         trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAIAccelChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                             uint32_t terminalConfig, double minVal, double maxVal, uint32_t units, double sensitivity,
                             uint32_t sensitivityUnits, uint32_t excitationSource, double excitation,
                             tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel(
        "DAQCreateAIAccelChan", MAPICreateAIAccelChan, {app, refnum, physicalChannel, name, namesOut, errorInfo},
        enumeration("terminalConfig", kAITerminalConfig, terminalConfig), number("minVal", minVal),
        number("maxVal", maxVal), enumeration("units", kAIAccelUnits, units), number("sensitivity", sensitivity),
        enumeration("sensitivityUnits", kAIAccelSensitivityUnits, sensitivityUnits),
        enumeration("currentExcitSrc", kAIExcitationSource, excitationSource), number("excitVal", excitation),
        trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAIVelocityIEPEChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                    uint32_t terminalConfig, double minVal, double maxVal, uint32_t units,
                                    double sensitivity, uint32_t sensitivityUnits, uint32_t excitationSource,
                                    double excitation, tTextIn customScale, tTextOut namesOut,
                                    tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateAIVelocityIEPEChan", MAPICreateAIVelocityIEPEChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo},
                         enumeration("terminalConfig", kAITerminalConfig, terminalConfig), number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAIVelocityUnits, units),
                         number("sensitivity", sensitivity),
                         enumeration("sensitivityUnits", kAIVelocitySensitivityUnits, sensitivityUnits),
                         enumeration("excitSrc", kAIExcitationSource, excitationSource), number("excitVal", excitation),
                         trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAIForceIEPEChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                 uint32_t terminalConfig, double minVal, double maxVal, uint32_t units,
                                 double sensitivity, uint32_t sensitivityUnits, uint32_t excitationSource,
                                 double excitation, tTextIn customScale, tTextOut namesOut,
                                 tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateAIForceIEPEChan", MAPICreateAIForceIEPEChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo},
                         enumeration("terminalConfig", kAITerminalConfig, terminalConfig), number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAIForceUnits, units),
                         number("sensitivity", sensitivity),
                         enumeration("sensitivityUnits", kAIForceSensitivityUnits, sensitivityUnits),
                         enumeration("currentExcitSrc", kAIExcitationSource, excitationSource),
                         number("excitVal", excitation), trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAIMicrophoneChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                  uint32_t terminalConfig, uint32_t units, double sensitivity, double maxPressureLevel,
                                  uint32_t excitationSource, double excitation, tTextIn customScale, tTextOut namesOut,
                                  tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateAIMicrophoneChan", MAPICreateAIMicrophoneChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo},
                         enumeration("terminalConfig", kAITerminalConfig, terminalConfig),
                         enumeration("units", kAISoundPressureUnits, units), number("micSensitivity", sensitivity),
                         number("maxSndPressLevel", maxPressureLevel),
                         enumeration("currExcSrc", kAIExcitationSource, excitationSource),
                         number("currExcVal", excitation), trimmedText("customScaleName", customScale));
}
