// Strain gages and other bridge sensors.
// The parameters that all channel exports share are explained in channels.h.
#pragma once

#include "qovnai/types.h"

/// Measures strain; `initialVoltage` is the bridge's output without load.
QOVNAI_API int32_t DAQCreateAIStrainGageChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                             double minVal, double maxVal, uint32_t units, uint32_t strainConfig,
                                             double leadResistance, double initialVoltage, uint32_t excitationSource,
                                             double excitation, double gageFactor, double gageResistance,
                                             double poissonRatio, tTextIn customScale, tTextOut namesOut,
                                             tErrorOut errorInfo) noexcept;

/// Measures the voltage of a sensor that needs excitation, optionally divided by the excitation.
QOVNAI_API int32_t DAQCreateAIVoltageChanWithExcit(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                                   tTextIn name, uint32_t terminalConfig, double minVal, double maxVal,
                                                   uint32_t units, uint32_t bridgeConfig, uint32_t excitationSource,
                                                   double excitation, uint32_t useExcitForScaling, tTextIn customScale,
                                                   tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Measures the voltage ratio of a bridge.
QOVNAI_API int32_t DAQCreateAIBridgeChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                         double minVal, double maxVal, uint32_t units, uint32_t bridgeConfig,
                                         uint32_t excitationSource, double excitation, double bridgeResistance,
                                         tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Measures force with a bridge that is scaled by a line through two points.
QOVNAI_API int32_t DAQCreateAIForceBridgeTwoPointLinChan(
    const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name, double minVal, double maxVal,
    uint32_t units, uint32_t bridgeConfig, uint32_t excitationSource, double excitation, double bridgeResistance,
    double firstElectrical, double secondElectrical, uint32_t electricalUnits, double firstPhysical,
    double secondPhysical, uint32_t physicalUnits, tTextIn customScale, tTextOut namesOut,
    tErrorOut errorInfo) noexcept;

/// Measures force with a bridge that is scaled by a table.
QOVNAI_API int32_t DAQCreateAIForceBridgeTableChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                                   tTextIn name, double minVal, double maxVal, uint32_t units,
                                                   uint32_t bridgeConfig, uint32_t excitationSource, double excitation,
                                                   double bridgeResistance, tArrayIn<double> electricalValues,
                                                   uint32_t electricalUnits, tArrayIn<double> physicalValues,
                                                   uint32_t physicalUnits, tTextIn customScale, tTextOut namesOut,
                                                   tErrorOut errorInfo) noexcept;

/// Measures force with a bridge that is scaled by a polynomial and its reverse.
QOVNAI_API int32_t DAQCreateAIForceBridgePolynomialChan(
    const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name, double minVal, double maxVal,
    uint32_t units, uint32_t bridgeConfig, uint32_t excitationSource, double excitation, double bridgeResistance,
    tArrayIn<double> forwardCoeffs, tArrayIn<double> reverseCoeffs, uint32_t electricalUnits, uint32_t physicalUnits,
    tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Measures pressure with a bridge that is scaled by a line through two points.
QOVNAI_API int32_t DAQCreateAIPressureBridgeTwoPointLinChan(
    const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name, double minVal, double maxVal,
    uint32_t units, uint32_t bridgeConfig, uint32_t excitationSource, double excitation, double bridgeResistance,
    double firstElectrical, double secondElectrical, uint32_t electricalUnits, double firstPhysical,
    double secondPhysical, uint32_t physicalUnits, tTextIn customScale, tTextOut namesOut,
    tErrorOut errorInfo) noexcept;

/// Measures pressure with a bridge that is scaled by a table.
QOVNAI_API int32_t DAQCreateAIPressureBridgeTableChan(
    const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name, double minVal, double maxVal,
    uint32_t units, uint32_t bridgeConfig, uint32_t excitationSource, double excitation, double bridgeResistance,
    tArrayIn<double> electricalValues, uint32_t electricalUnits, tArrayIn<double> physicalValues,
    uint32_t physicalUnits, tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Measures pressure with a bridge that is scaled by a polynomial and its reverse.
QOVNAI_API int32_t DAQCreateAIPressureBridgePolynomialChan(
    const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name, double minVal, double maxVal,
    uint32_t units, uint32_t bridgeConfig, uint32_t excitationSource, double excitation, double bridgeResistance,
    tArrayIn<double> forwardCoeffs, tArrayIn<double> reverseCoeffs, uint32_t electricalUnits, uint32_t physicalUnits,
    tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept;

/// Measures torque with a bridge that is scaled by a line through two points.
QOVNAI_API int32_t DAQCreateAITorqueBridgeTwoPointLinChan(
    const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name, double minVal, double maxVal,
    uint32_t units, uint32_t bridgeConfig, uint32_t excitationSource, double excitation, double bridgeResistance,
    double firstElectrical, double secondElectrical, uint32_t electricalUnits, double firstPhysical,
    double secondPhysical, uint32_t physicalUnits, tTextIn customScale, tTextOut namesOut,
    tErrorOut errorInfo) noexcept;

/// Measures torque with a bridge that is scaled by a table.
QOVNAI_API int32_t DAQCreateAITorqueBridgeTableChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                                    tTextIn name, double minVal, double maxVal, uint32_t units,
                                                    uint32_t bridgeConfig, uint32_t excitationSource, double excitation,
                                                    double bridgeResistance, tArrayIn<double> electricalValues,
                                                    uint32_t electricalUnits, tArrayIn<double> physicalValues,
                                                    uint32_t physicalUnits, tTextIn customScale, tTextOut namesOut,
                                                    tErrorOut errorInfo) noexcept;

/// Measures torque with a bridge that is scaled by a polynomial and its reverse.
QOVNAI_API int32_t DAQCreateAITorqueBridgePolynomialChan(
    const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name, double minVal, double maxVal,
    uint32_t units, uint32_t bridgeConfig, uint32_t excitationSource, double excitation, double bridgeResistance,
    tArrayIn<double> forwardCoeffs, tArrayIn<double> reverseCoeffs, uint32_t electricalUnits, uint32_t physicalUnits,
    tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept;

// A rosette is a raw channel for each gage and a calculated channel for each of `measurements`.

/// Creates a rosette from the constants of its gages.
QOVNAI_API int32_t DAQCreateAIRosetteStrainGageChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel,
                                                    tTextIn name, double minVal, double maxVal, uint32_t rosetteType,
                                                    double gageOrientation, tArrayIn<int32_t> measurements,
                                                    uint32_t strainConfig, double leadResistance,
                                                    uint32_t excitationSource, double excitation, double gageFactor,
                                                    double gageResistance, double poissonRatio, tTextOut rawNamesOut,
                                                    tTextOut calculatedNamesOut, tErrorOut errorInfo) noexcept;

/// Creates a rosette with the driver's defaults for its gages. The name comes first here.
QOVNAI_API int32_t DAQCreateAIStrainRosetteChannels(const uint32_t* app, tRefnum refnum, tTextIn name,
                                                    tTextIn physicalChannel, uint32_t rosetteType,
                                                    double gageOrientation, tArrayIn<int32_t> measurements,
                                                    tTextOut rawNamesOut, tTextOut calculatedNamesOut,
                                                    tErrorOut errorInfo) noexcept;
