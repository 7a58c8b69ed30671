// Analog inputs of electrical quantities, acceleration and temperature.
#include "qokrxfu/channelCreation.h"
#include "qovnai/channels.h"
#include "qovnai/channels/vncreateChannel.h"

using namespace nQOVNAI100;

int32_t DAQCreateAIVoltageChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                               uint32_t terminalConfig, double minVal, double maxVal, uint32_t units,
                               tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateAIVoltageChan", MAPICreateAIVoltageChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo},
                         enumeration("terminalConfig", kAITerminalConfig, terminalConfig), number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAIVoltageUnits, units),
                         trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAIVoltageRMSChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                  uint32_t terminalConfig, double minVal, double maxVal, uint32_t units,
                                  tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateAIVoltageRMSChan", MAPICreateAIVoltageRMSChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo},
                         enumeration("terminalConfig", kAITerminalConfig, terminalConfig), number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAIVoltageRMSUnits, units),
                         trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAICurrentChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                               uint32_t terminalConfig, double minVal, double maxVal, uint32_t units,
                               uint32_t shuntLocation, double shuntResistance, tTextIn customScale, tTextOut namesOut,
                               tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateAICurrentChan", MAPICreateAICurrentChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo},
                         enumeration("terminalConfig", kAITerminalConfig, terminalConfig), number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAICurrentUnits, units),
                         enumeration("shuntResistorLoc", kAICurrentShuntLocation, shuntLocation),
                         number("extShuntResistorVal", shuntResistance, tLogType::specialF64),
                         trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAICurrentRMSChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                  uint32_t terminalConfig, double minVal, double maxVal, uint32_t units,
                                  uint32_t shuntLocation, double shuntResistance, tTextIn customScale,
                                  tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateAICurrentRMSChan", MAPICreateAICurrentRMSChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo},
                         enumeration("terminalConfig", kAITerminalConfig, terminalConfig), number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAICurrentRMSUnits, units),
                         enumeration("shuntResistorLoc", kAICurrentShuntLocation, shuntLocation),
                         number("extShuntResistorVal", shuntResistance, tLogType::specialF64),
                         trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAIChargeChannel(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                 uint32_t terminalConfig, double minVal, double maxVal, uint32_t units,
                                 tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannelLoggedInOrder(
        "DAQCreateAIChargeChannel", MAPICreateAIChargeChan, {app, refnum, physicalChannel, name, namesOut, errorInfo},
        enumeration("terminalConfig", kAITerminalConfig, terminalConfig), number("minVal", minVal),
        number("maxVal", maxVal), enumeration("units", kAIChargeUnits, units), text("customScale", customScale));
}

int32_t DAQCreateAIAccelChargeChannel(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                      uint32_t terminalConfig, double minVal, double maxVal, uint32_t units,
                                      double sensitivity, uint32_t sensitivityUnits, tTextIn customScale,
                                      tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannelLoggedInOrder("DAQCreateAIAccelChargeChannel", MAPICreateAIAccelChargeChan,
                                      {app, refnum, physicalChannel, name, namesOut, errorInfo},
                                      enumeration("terminalConfig", kAITerminalConfig, terminalConfig),
                                      number("minVal", minVal), number("maxVal", maxVal),
                                      enumeration("units", kAIAccelUnits, units), number("sensitivity", sensitivity),
                                      enumeration("sensitivityUnits", kAIAccelChargeSensitivityUnits, sensitivityUnits),
                                      text("customScale", customScale));
}

int32_t DAQCreateAIAccel4WireDCVoltageChannel(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                              tTextIn name, uint32_t terminalConfig, double minVal, double maxVal,
                                              uint32_t units, double sensitivity, uint32_t sensitivityUnits,
                                              uint32_t excitationSource, double excitation, uint32_t useExcitForScaling,
                                              tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannelLoggedInOrder(
        "DAQCreateAIAccel4WireDCVoltageChannel", MAPICreateAIAccel4WireDCVoltageChan,
        {app, refnum, physicalChannel, name, namesOut, errorInfo},
        enumeration("terminalConfig", kAITerminalConfig, terminalConfig), number("minVal", minVal),
        number("maxVal", maxVal), enumeration("units", kAIAccelUnits, units), number("sensitivity", sensitivity),
        enumeration("sensitivityUnits", kAIAccelSensitivityUnits, sensitivityUnits),
        enumeration("voltageExcitSource", kAIExcitationSource, excitationSource), number("voltageExcitVal", excitation),
        boolean("useExcitForScaling", useExcitForScaling), text("customScale", customScale));
}

int32_t DAQCreateAIFreqVoltageChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                   double minVal, double maxVal, uint32_t units, double level, double hysteresis,
                                   tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateAIFreqVoltageChan", MAPICreateAIFreqVoltageChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAIFrequencyUnits, units),
                         number("level", level), number("hysteresis", hysteresis),
                         trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAIResistanceChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                  double minVal, double maxVal, uint32_t units, uint32_t resistanceConfig,
                                  uint32_t excitationSource, double excitation, tTextIn customScale, tTextOut namesOut,
                                  tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateAIResistanceChan", MAPICreateAIResistanceChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAIResistanceUnits, units),
                         enumeration("resistanceConfig", kAIResistanceConfig, resistanceConfig),
                         enumeration("currentExcitSrc", kAIExcitationSource, excitationSource),
                         number("extCurrentExcitVal", excitation), trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAIThrmcplChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                               double minVal, double maxVal, uint32_t units, uint32_t thermocoupleType,
                               uint32_t cjcSource, double cjcVal, tTextIn cjcChannel, tTextOut namesOut,
                               tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateThrmcplChan", MAPICreateAIThrmcplChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAITemperatureUnits, units),
                         enumeration("thermocoupleType", kAIThermocoupleType, thermocoupleType),
                         enumeration("cjcSource", kAIThermocoupleCJCSource, cjcSource), number("cjcVal", cjcVal),
                         trimmedText("cjcChannel", cjcChannel));
}

int32_t DAQCreateAIRTDChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name, double minVal,
                           double maxVal, uint32_t units, uint32_t rtdType, uint32_t resistanceConfig,
                           uint32_t excitationSource, double excitation, double r0, tTextOut namesOut,
                           tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateAIRTDChan", MAPICreateAIRTDChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAITemperatureUnits, units),
                         enumeration("rtdType", kAIRTDType, rtdType),
                         enumeration("resistanceConfig", kAIResistanceConfig, resistanceConfig),
                         enumeration("currentExcitSource", kAIExcitationSource, excitationSource),
                         number("currentExcitVal", excitation), number("r0", r0));
}

int32_t DAQCreateAIThrmstrChanIex(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                  double minVal, double maxVal, uint32_t units, uint32_t resistanceConfig,
                                  uint32_t excitationSource, double excitation, double a, double b, double c,
                                  tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateAIThrmstrChanIex", MAPICreateAIThrmstrChanIex,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAITemperatureUnits, units),
                         enumeration("resistanceConfig", kAIResistanceConfig, resistanceConfig),
                         enumeration("currentExcitSource", kAIExcitationSource, excitationSource),
                         number("currentExcitVal", excitation), number("a", a), number("b", b), number("c", c));
}

int32_t DAQCreateAIThrmstrChanVex(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                  double minVal, double maxVal, uint32_t units, uint32_t resistanceConfig,
                                  uint32_t excitationSource, double excitation, double a, double b, double c, double r1,
                                  tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateAIThrmstrChanVex", MAPICreateAIThrmstrChanVex,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAITemperatureUnits, units),
                         enumeration("resistanceConfig", kAIResistanceConfig, resistanceConfig),
                         enumeration("voltageExcitSource", kAIExcitationSource, excitationSource),
                         number("voltageExcitVal", excitation), number("a", a), number("b", b), number("c", c),
                         number("r1", r1));
}
