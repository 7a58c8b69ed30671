// Strain gages and other bridge sensors.
#include "qokrxfu/channelCreation.h"
#include "qovnai/channels/vncreateChannel.h"
#include "qovnai/channelsBridge.h"

using namespace nQOVNAI100;

int32_t DAQCreateAIStrainGageChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                  double minVal, double maxVal, uint32_t units, uint32_t strainConfig,
                                  double leadResistance, double initialVoltage, uint32_t excitationSource,
                                  double excitation, double gageFactor, double gageResistance, double poissonRatio,
                                  tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel(
        "DAQCreateAIStrainGageChan", MAPICreateAIStrainGageChan,
        {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal), number("maxVal", maxVal),
        enumeration("units", kAIStrainUnits, units), enumeration("strainConfig", kAIStrainGageConfig, strainConfig),
        number("leadWireResist", leadResistance), number("initialBridgeVoltage", initialVoltage),
        enumeration("excitSource", kAIExcitationSource, excitationSource), number("excitValue", excitation),
        number("gageFactor", gageFactor), number("nominalGageResist", gageResistance),
        number("poissonRatio", poissonRatio), trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAIVoltageChanWithExcit(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                        uint32_t terminalConfig, double minVal, double maxVal, uint32_t units,
                                        uint32_t bridgeConfig, uint32_t excitationSource, double excitation,
                                        uint32_t useExcitForScaling, tTextIn customScale, tTextOut namesOut,
                                        tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateAIVoltageChanWithExcit", MAPICreateAIVoltageChanWithExcit,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo},
                         enumeration("terminalConfig", kAITerminalConfig, terminalConfig), number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAIVoltageUnits, units),
                         enumeration("bridgeConfig", kAIBridgeConfig, bridgeConfig),
                         enumeration("excitSource", kAIExcitationSource, excitationSource),
                         number("excitVal", excitation), boolean("useExcitForScaling", useExcitForScaling),
                         trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAIBridgeChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name, double minVal,
                              double maxVal, uint32_t units, uint32_t bridgeConfig, uint32_t excitationSource,
                              double excitation, double bridgeResistance, tTextIn customScale, tTextOut namesOut,
                              tErrorOut errorInfo) noexcept
{
    return createChannel(
        "DAQCreateAIBridgeChan", MAPICreateAIBridgeChan, {app, refnum, physicalChannel, name, namesOut, errorInfo},
        number("minVal", minVal), number("maxVal", maxVal), enumeration("units", kAIBridgeUnits, units),
        enumeration("bridgeConfig", kAIBridgeConfig, bridgeConfig),
        enumeration("voltageExcitSource", kAIExcitationSource, excitationSource), number("voltageExcitVal", excitation),
        number("nominalBridgeResistance", bridgeResistance), trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAIForceBridgeTwoPointLinChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                              tTextIn name, double minVal, double maxVal, uint32_t units,
                                              uint32_t bridgeConfig, uint32_t excitationSource, double excitation,
                                              double bridgeResistance, double firstElectrical, double secondElectrical,
                                              uint32_t electricalUnits, double firstPhysical, double secondPhysical,
                                              uint32_t physicalUnits, tTextIn customScale, tTextOut namesOut,
                                              tErrorOut errorInfo) noexcept
{
    return createChannel(
        "DAQCreateAIForceBridgeTwoPointLinChan", MAPICreateAIForceBridgeTwoPointLinChan,
        {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal), number("maxVal", maxVal),
        enumeration("units", kAIForceUnits, units), enumeration("bridgeConfig", kAIBridgeConfig, bridgeConfig),
        enumeration("voltageExcitSource", kAIExcitationSource, excitationSource), number("voltageExcitVal", excitation),
        number("nominalBridgeResistance", bridgeResistance), number("firstElectricalValue", firstElectrical),
        number("secondElectricalValue", secondElectrical),
        enumeration("electricalUnits", kAIBridgeElectricalUnits, electricalUnits),
        number("firstPhysicalValue", firstPhysical), number("secondPhysicalValue", secondPhysical),
        enumeration("physicalUnits", kAIBridgePhysicalUnits, physicalUnits),
        trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAIForceBridgeTableChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                        double minVal, double maxVal, uint32_t units, uint32_t bridgeConfig,
                                        uint32_t excitationSource, double excitation, double bridgeResistance,
                                        tArrayIn<double> electricalValues, uint32_t electricalUnits,
                                        tArrayIn<double> physicalValues, uint32_t physicalUnits, tTextIn customScale,
                                        tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel(
        "DAQCreateAIForceBridgeTableChan", MAPICreateAIForceBridgeTableChan,
        {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal), number("maxVal", maxVal),
        enumeration("units", kAIForceUnits, units), enumeration("bridgeConfig", kAIBridgeConfig, bridgeConfig),
        enumeration("voltageExcitSource", kAIExcitationSource, excitationSource), number("voltageExcitVal", excitation),
        number("nominalBridgeResistance", bridgeResistance), array("electricalValues", electricalValues),
        enumeration("electricalUnits", kAIBridgeElectricalUnits, electricalUnits),
        array("physicalValues", physicalValues), enumeration("physicalUnits", kAIBridgePhysicalUnits, physicalUnits),
        trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAIForceBridgePolynomialChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                             double minVal, double maxVal, uint32_t units, uint32_t bridgeConfig,
                                             uint32_t excitationSource, double excitation, double bridgeResistance,
                                             tArrayIn<double> forwardCoeffs, tArrayIn<double> reverseCoeffs,
                                             uint32_t electricalUnits, uint32_t physicalUnits, tTextIn customScale,
                                             tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateAIForceBridgePolynomialChan", MAPICreateAIForceBridgePolynomialChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAIForceUnits, units),
                         enumeration("bridgeConfig", kAIBridgeConfig, bridgeConfig),
                         enumeration("voltageExcitSource", kAIExcitationSource, excitationSource),
                         number("voltageExcitVal", excitation), number("nominalBridgeResistance", bridgeResistance),
                         array("forwardCoeffs", forwardCoeffs), array("reverseCoeffs", reverseCoeffs),
                         enumeration("electricalUnits", kAIBridgeElectricalUnits, electricalUnits),
                         enumeration("physicalUnits", kAIBridgePhysicalUnits, physicalUnits),
                         trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAIPressureBridgeTwoPointLinChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                                 tTextIn name, double minVal, double maxVal, uint32_t units,
                                                 uint32_t bridgeConfig, uint32_t excitationSource, double excitation,
                                                 double bridgeResistance, double firstElectrical,
                                                 double secondElectrical, uint32_t electricalUnits,
                                                 double firstPhysical, double secondPhysical, uint32_t physicalUnits,
                                                 tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel(
        "DAQCreateAIPressureBridgeTwoPointLinChan", MAPICreateAIPressureBridgeTwoPointLinChan,
        {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal), number("maxVal", maxVal),
        enumeration("units", kAIPressureUnits, units), enumeration("bridgeConfig", kAIBridgeConfig, bridgeConfig),
        enumeration("voltageExcitSource", kAIExcitationSource, excitationSource), number("voltageExcitVal", excitation),
        number("nominalBridgeResistance", bridgeResistance), number("firstElectricalValue", firstElectrical),
        number("secondElectricalValue", secondElectrical),
        enumeration("electricalUnits", kAIBridgeElectricalUnits, electricalUnits),
        number("firstPhysicalValue", firstPhysical), number("secondPhysicalValue", secondPhysical),
        enumeration("physicalUnits", kAIBridgePhysicalUnits, physicalUnits),
        trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAIPressureBridgeTableChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                           double minVal, double maxVal, uint32_t units, uint32_t bridgeConfig,
                                           uint32_t excitationSource, double excitation, double bridgeResistance,
                                           tArrayIn<double> electricalValues, uint32_t electricalUnits,
                                           tArrayIn<double> physicalValues, uint32_t physicalUnits, tTextIn customScale,
                                           tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel(
        "DAQCreateAIPressureBridgeTableChan", MAPICreateAIPressureBridgeTableChan,
        {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal), number("maxVal", maxVal),
        enumeration("units", kAIPressureUnits, units), enumeration("bridgeConfig", kAIBridgeConfig, bridgeConfig),
        enumeration("voltageExcitSource", kAIExcitationSource, excitationSource), number("voltageExcitVal", excitation),
        number("nominalBridgeResistance", bridgeResistance), array("electricalValues", electricalValues),
        enumeration("electricalUnits", kAIBridgeElectricalUnits, electricalUnits),
        array("physicalValues", physicalValues), enumeration("physicalUnits", kAIBridgePhysicalUnits, physicalUnits),
        trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAIPressureBridgePolynomialChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                                tTextIn name, double minVal, double maxVal, uint32_t units,
                                                uint32_t bridgeConfig, uint32_t excitationSource, double excitation,
                                                double bridgeResistance, tArrayIn<double> forwardCoeffs,
                                                tArrayIn<double> reverseCoeffs, uint32_t electricalUnits,
                                                uint32_t physicalUnits, tTextIn customScale, tTextOut namesOut,
                                                tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateAIPressureBridgePolynomialChan", MAPICreateAIPressureBridgePolynomialChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAIPressureUnits, units),
                         enumeration("bridgeConfig", kAIBridgeConfig, bridgeConfig),
                         enumeration("voltageExcitSource", kAIExcitationSource, excitationSource),
                         number("voltageExcitVal", excitation), number("nominalBridgeResistance", bridgeResistance),
                         array("forwardCoeffs", forwardCoeffs), array("reverseCoeffs", reverseCoeffs),
                         enumeration("electricalUnits", kAIBridgeElectricalUnits, electricalUnits),
                         enumeration("physicalUnits", kAIBridgePhysicalUnits, physicalUnits),
                         trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAITorqueBridgeTwoPointLinChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                               tTextIn name, double minVal, double maxVal, uint32_t units,
                                               uint32_t bridgeConfig, uint32_t excitationSource, double excitation,
                                               double bridgeResistance, double firstElectrical, double secondElectrical,
                                               uint32_t electricalUnits, double firstPhysical, double secondPhysical,
                                               uint32_t physicalUnits, tTextIn customScale, tTextOut namesOut,
                                               tErrorOut errorInfo) noexcept
{
    return createChannel(
        "DAQCreateAITorqueBridgeTwoPointLinChan", MAPICreateAITorqueBridgeTwoPointLinChan,
        {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal), number("maxVal", maxVal),
        enumeration("units", kAITorqueUnits, units), enumeration("bridgeConfig", kAIBridgeConfig, bridgeConfig),
        enumeration("voltageExcitSource", kAIExcitationSource, excitationSource), number("voltageExcitVal", excitation),
        number("nominalBridgeResistance", bridgeResistance), number("firstElectricalValue", firstElectrical),
        number("secondElectricalValue", secondElectrical),
        enumeration("electricalUnits", kAIBridgeElectricalUnits, electricalUnits),
        number("firstPhysicalValue", firstPhysical), number("secondPhysicalValue", secondPhysical),
        enumeration("physicalUnits", kAIBridgePhysicalUnits, physicalUnits),
        trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAITorqueBridgeTableChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                         double minVal, double maxVal, uint32_t units, uint32_t bridgeConfig,
                                         uint32_t excitationSource, double excitation, double bridgeResistance,
                                         tArrayIn<double> electricalValues, uint32_t electricalUnits,
                                         tArrayIn<double> physicalValues, uint32_t physicalUnits, tTextIn customScale,
                                         tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel(
        "DAQCreateAITorqueBridgeTableChan", MAPICreateAITorqueBridgeTableChan,
        {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal), number("maxVal", maxVal),
        enumeration("units", kAITorqueUnits, units), enumeration("bridgeConfig", kAIBridgeConfig, bridgeConfig),
        enumeration("voltageExcitSource", kAIExcitationSource, excitationSource), number("voltageExcitVal", excitation),
        number("nominalBridgeResistance", bridgeResistance), array("electricalValues", electricalValues),
        enumeration("electricalUnits", kAIBridgeElectricalUnits, electricalUnits),
        array("physicalValues", physicalValues), enumeration("physicalUnits", kAIBridgePhysicalUnits, physicalUnits),
        trimmedText("customScaleName", customScale));
}

int32_t DAQCreateAITorqueBridgePolynomialChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                              tTextIn name, double minVal, double maxVal, uint32_t units,
                                              uint32_t bridgeConfig, uint32_t excitationSource, double excitation,
                                              double bridgeResistance, tArrayIn<double> forwardCoeffs,
                                              tArrayIn<double> reverseCoeffs, uint32_t electricalUnits,
                                              uint32_t physicalUnits, tTextIn customScale, tTextOut namesOut,
                                              tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateAITorqueBridgePolynomialChan", MAPICreateAITorqueBridgePolynomialChan,
                         {app, refnum, physicalChannel, name, namesOut, errorInfo}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kAITorqueUnits, units),
                         enumeration("bridgeConfig", kAIBridgeConfig, bridgeConfig),
                         enumeration("voltageExcitSource", kAIExcitationSource, excitationSource),
                         number("voltageExcitVal", excitation), number("nominalBridgeResistance", bridgeResistance),
                         array("forwardCoeffs", forwardCoeffs), array("reverseCoeffs", reverseCoeffs),
                         enumeration("electricalUnits", kAIBridgeElectricalUnits, electricalUnits),
                         enumeration("physicalUnits", kAIBridgePhysicalUnits, physicalUnits),
                         trimmedText("customScaleName", customScale));
}
