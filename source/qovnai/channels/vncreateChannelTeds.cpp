// Sensors that carry a data sheet, from which the driver takes what describes the sensor itself.
#include "qokrxfu/channelCreation.h"
#include "qovnai/channels/vncreateChannel.h"
#include "qovnai/channelsTeds.h"

using namespace nQOVNAI100;

int32_t DAQCreateTEDSAIVoltageChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                   uint32_t terminalConfig, double minVal, double maxVal, uint32_t units,
                                   tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateTEDSAIVoltageChan", MAPICreateTEDSAIVoltageChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo},
                         enumeration("terminalConfig", kAITerminalConfig, terminalConfig), number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAIVoltageUnits, units),
                         trimmedText("customScaleName", customScale));
}

int32_t DAQCreateTEDSAICurrentChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                   uint32_t terminalConfig, double minVal, double maxVal, uint32_t units,
                                   uint32_t shuntLocation, double shuntResistance, tTextIn customScale,
                                   tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateTEDSAICurrentChan", MAPICreateTEDSAICurrentChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo},
                         enumeration("terminalConfig", kAITerminalConfig, terminalConfig), number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAICurrentUnits, units),
                         enumeration("shuntResistorLoc", kAICurrentShuntLocation, shuntLocation),
                         number("extShuntResistorVal", shuntResistance, tLogType::specialF64),
                         trimmedText("customScaleName", customScale));
}

int32_t DAQCreateTEDSAIThrmcplChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                   double minVal, double maxVal, uint32_t units, uint32_t cjcSource, double cjcVal,
                                   tTextIn cjcChannel, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateTEDSThrmcplChan", MAPICreateTEDSAIThrmcplChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAITemperatureUnits, units),
                         enumeration("cjcSource", kAICJCSource, cjcSource), number("cjcVal", cjcVal),
                         trimmedText("cjcChannel", cjcChannel));
}

int32_t DAQCreateTEDSAIRTDChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                               double minVal, double maxVal, uint32_t units, uint32_t resistanceConfig,
                               uint32_t excitationSource, double excitation, tTextOut namesOut,
                               tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateTEDSAIRTDChan", MAPICreateTEDSAIRTDChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAITemperatureUnits, units),
                         enumeration("resistanceConfig", kAIResistanceConfig, resistanceConfig),
                         enumeration("currentExcitSource", kAIExcitationSource, excitationSource),
                         number("currentExcitVal", excitation));
}

int32_t DAQCreateTEDSAIThrmstrChanIex(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                      double minVal, double maxVal, uint32_t units, uint32_t resistanceConfig,
                                      uint32_t excitationSource, double excitation, tTextOut namesOut,
                                      tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateTEDSAIThrmstrChanIex", MAPICreateTEDSAIThrmstrChanIex,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAITemperatureUnits, units),
                         enumeration("resistanceConfig", kAIResistanceConfig, resistanceConfig),
                         enumeration("currentExcitSource", kAIExcitationSource, excitationSource),
                         number("currentExcitVal", excitation));
}

int32_t DAQCreateTEDSAIThrmstrChanVex(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                      double minVal, double maxVal, uint32_t units, uint32_t resistanceConfig,
                                      uint32_t excitationSource, double excitation, double r1, tTextOut namesOut,
                                      tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateTEDSAIThrmstrChanVex", MAPICreateTEDSAIThrmstrChanVex,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAITemperatureUnits, units),
                         enumeration("resistanceConfig", kAIResistanceConfig, resistanceConfig),
                         enumeration("voltageExcitSource", kAIExcitationSource, excitationSource),
                         number("voltageExcitVal", excitation), number("r1", r1));
}

int32_t DAQCreateTEDSAIResistanceChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                      double minVal, double maxVal, uint32_t units, uint32_t resistanceConfig,
                                      uint32_t excitationSource, double excitation, tTextIn customScale,
                                      tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateTEDSAIResistanceChan", MAPICreateTEDSAIResistanceChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAIResistanceUnits, units),
                         enumeration("resistanceConfig", kAIResistanceConfig, resistanceConfig),
                         enumeration("currentExcitSrc", kAIExcitationSource, excitationSource),
                         number("extCurrentExcitVal", excitation), trimmedText("customScaleName", customScale));
}

int32_t DAQCreateTEDSAIStrainGageChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                      double minVal, double maxVal, uint32_t units, double leadResistance,
                                      double initialVoltage, uint32_t excitationSource, double excitation,
                                      tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateTEDSAIStrainGageChan", MAPICreateTEDSAIStrainGageChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAIStrainUnits, units),
                         number("leadWireResist", leadResistance), number("initialBridgeVoltage", initialVoltage),
                         enumeration("excitSource", kAIExcitationSource, excitationSource),
                         number("excitValue", excitation), trimmedText("customScaleName", customScale));
}

int32_t DAQCreateTEDSAIForceBridgeChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                       double minVal, double maxVal, uint32_t units, uint32_t excitationSource,
                                       double excitation, tTextIn customScale, tTextOut namesOut,
                                       tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateTEDSAIForceBridgeChan", MAPICreateTEDSAIForceBridgeChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAIForceUnits, units),
                         enumeration("voltageExcitSource", kAIExcitationSource, excitationSource),
                         number("voltageExcitVal", excitation), trimmedText("customScaleName", customScale));
}

int32_t DAQCreateTEDSAIPressureBridgeChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                          double minVal, double maxVal, uint32_t units, uint32_t excitationSource,
                                          double excitation, tTextIn customScale, tTextOut namesOut,
                                          tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateTEDSAIPressureBridgeChan", MAPICreateTEDSAIPressureBridgeChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAIPressureUnits, units),
                         enumeration("voltageExcitSource", kAIExcitationSource, excitationSource),
                         number("voltageExcitVal", excitation), trimmedText("customScaleName", customScale));
}

int32_t DAQCreateTEDSAITorqueBridgeChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                        double minVal, double maxVal, uint32_t units, uint32_t excitationSource,
                                        double excitation, tTextIn customScale, tTextOut namesOut,
                                        tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateTEDSAITorqueBridgeChan", MAPICreateTEDSAITorqueBridgeChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAITorqueUnits, units),
                         enumeration("voltageExcitSource", kAIExcitationSource, excitationSource),
                         number("voltageExcitVal", excitation), trimmedText("customScaleName", customScale));
}

int32_t DAQCreateTEDSAIBridgeChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                  double minVal, double maxVal, uint32_t units, uint32_t excitationSource,
                                  double excitation, tTextIn customScale, tTextOut namesOut,
                                  tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateTEDSAIBridgeChan", MAPICreateTEDSAIBridgeChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAIBridgeUnits, units),
                         enumeration("voltageExcitSource", kAIExcitationSource, excitationSource),
                         number("voltageExcitVal", excitation), trimmedText("customScaleName", customScale));
}

int32_t DAQCreateTEDSAIVoltageChanWithExcit(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                            uint32_t terminalConfig, double minVal, double maxVal, uint32_t units,
                                            uint32_t excitationSource, double excitation, tTextIn customScale,
                                            tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateTEDSAIVoltageChanWithExcit", MAPICreateTEDSAIVoltageChanWithExcit,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo},
                         enumeration("terminalConfig", kAITerminalConfig, terminalConfig), number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAIVoltageUnits, units),
                         enumeration("excitSource", kAIExcitationSource, excitationSource),
                         number("excitVal", excitation), trimmedText("customScaleName", customScale));
}

int32_t DAQCreateTEDSAIPosLVDTChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                   double minVal, double maxVal, uint32_t units, uint32_t excitationSource,
                                   double excitation, double excitationFrequency, uint32_t wireMode,
                                   tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateTEDSAIPosLVDTChan", MAPICreateTEDSAIPosLVDTChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAILVDTUnits, units),
                         enumeration("voltageExcitSource", kAIExcitationSource, excitationSource),
                         number("excitVal", excitation), number("excitFreq", excitationFrequency),
                         enumeration("ACExcitWireMode", kAIACExcitationWireMode, wireMode),
                         trimmedText("customScaleName", customScale));
}

int32_t DAQCreateTEDSAIPosRVDTChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                   double minVal, double maxVal, uint32_t units, uint32_t excitationSource,
                                   double excitation, double excitationFrequency, uint32_t wireMode,
                                   tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateTEDSAIPosRVDTChan", MAPICreateTEDSAIPosRVDTChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAIRVDTUnits, units),
                         enumeration("voltageExcitSource", kAIExcitationSource, excitationSource),
                         number("excitVal", excitation), number("excitFreq", excitationFrequency),
                         enumeration("ACExcitWireMode", kAIACExcitationWireMode, wireMode),
                         trimmedText("customScaleName", customScale));
}

int32_t DAQCreateTEDSAIAccelChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                 uint32_t terminalConfig, double minVal, double maxVal, uint32_t units,
                                 uint32_t excitationSource, double excitation, tTextIn customScale, tTextOut namesOut,
                                 tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateTEDSAIAccelChan", MAPICreateTEDSAIAccelChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo},
                         enumeration("terminalConfig", kAITerminalConfig, terminalConfig), number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAIAccelUnits, units),
                         enumeration("currentExcitSrc", kAIExcitationSource, excitationSource),
                         number("excitVal", excitation), trimmedText("customScaleName", customScale));
}

int32_t DAQCreateTEDSAIForceIEPEChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                     uint32_t terminalConfig, double minVal, double maxVal, uint32_t units,
                                     uint32_t excitationSource, double excitation, tTextIn customScale,
                                     tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateTEDSAIForceIEPEChan", MAPICreateTEDSAIForceIEPEChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo},
                         enumeration("terminalConfig", kAITerminalConfig, terminalConfig), number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAIForceUnits, units),
                         enumeration("currentExcitSrc", kAIExcitationSource, excitationSource),
                         number("excitVal", excitation), trimmedText("customScaleName", customScale));
}

int32_t DAQCreateTEDSAIMicrophoneChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                      uint32_t terminalConfig, uint32_t units, double maxPressureLevel,
                                      uint32_t excitationSource, double excitation, tTextIn customScale,
                                      tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateTEDSAIMicrophoneChan", MAPICreateTEDSAIMicrophoneChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo},
                         enumeration("terminalConfig", kAITerminalConfig, terminalConfig),
                         enumeration("units", kAISoundPressureUnits, units),
                         number("maxSndPressLevel", maxPressureLevel),
                         enumeration("currExcSrc", kAIExcitationSource, excitationSource),
                         number("currExcVal", excitation), trimmedText("customScaleName", customScale));
}
