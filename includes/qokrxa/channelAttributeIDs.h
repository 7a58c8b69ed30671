// The attributes of channels and scales that parameters configure, ordered by identifier.
#pragma once

#include "qokrxfu/types.h"

namespace nQOKRXA100 {

inline constexpr tAttributeID kAICoupling = 0x0064;
inline constexpr tAttributeID kAIBridgeConfig = 0x0087;
inline constexpr tAttributeID kCITimebaseSource = 0x0143;
inline constexpr tAttributeID kCIFrequencyMethod = 0x0144;
inline constexpr tAttributeID kCOTimebaseSource = 0x0339;
inline constexpr tAttributeID kCOTimebaseActiveEdge = 0x0341;
inline constexpr tAttributeID kAIAccelUnits = 0x0673;
inline constexpr tAttributeID kAIMeasurementType = 0x0695;
inline constexpr tAttributeID kCICountEdgesDirection = 0x0696;
inline constexpr tAttributeID kCICountEdgesActiveEdge = 0x0697;
inline constexpr tAttributeID kAICurrentUnits = 0x0701;
inline constexpr tAttributeID kCIFrequencyStartingEdge = 0x0799;
inline constexpr tAttributeID kAIFrequencyUnits = 0x0806;
inline constexpr tAttributeID kCIPulseWidthUnits = 0x0823;
inline constexpr tAttributeID kCIPulseWidthStartingEdge = 0x0825;
inline constexpr tAttributeID kCITwoEdgeFirstEdge = 0x0833;
inline constexpr tAttributeID kCITwoEdgeSecondEdge = 0x0834;
inline constexpr tAttributeID kCIPeriodStartingEdge = 0x0852;
inline constexpr tAttributeID kAIRVDTUnits = 0x0877;
inline constexpr tAttributeID kCIEncoderZIndexPhase = 0x0889;
inline constexpr tAttributeID kAILVDTUnits = 0x0910;
inline constexpr tAttributeID kAIResistanceUnits = 0x0955;
inline constexpr tAttributeID kAIStrainUnits = 0x0981;
inline constexpr tAttributeID kAIStrainGageConfig = 0x0982;
inline constexpr tAttributeID kAIRTDType = 0x1032;
inline constexpr tAttributeID kAITemperatureUnits = 0x1033;
inline constexpr tAttributeID kAIThermocoupleCJCSource = 0x1035;
inline constexpr tAttributeID kAIThermocoupleType = 0x1050;
inline constexpr tAttributeID kCIGPSSyncMethod = 0x1092;
inline constexpr tAttributeID kAIVoltageUnits = 0x1094;
inline constexpr tAttributeID kAITerminalConfig = 0x1097;
inline constexpr tAttributeID kAOOutputType = 0x1108;
inline constexpr tAttributeID kAOCurrentUnits = 0x1109;
inline constexpr tAttributeID kCOIdleState = 0x1170;
inline constexpr tAttributeID kAOVoltageUnits = 0x1184;
inline constexpr tAttributeID kAISoundPressureUnits = 0x1528;
inline constexpr tAttributeID kAIVoltageRMSUnits = 0x17E2;
inline constexpr tAttributeID kAICurrentRMSUnits = 0x17E3;
inline constexpr tAttributeID kAICurrentShuntLocation = 0x17F2;
inline constexpr tAttributeID kAIExcitationSource = 0x17F4;
inline constexpr tAttributeID kChannelType = 0x187F;
inline constexpr tAttributeID kAIResistanceConfig = 0x1881;
inline constexpr tAttributeID kAOTerminalConfig = 0x188E;
inline constexpr tAttributeID kCIMeasurementType = 0x18A0;
inline constexpr tAttributeID kCIFrequencyUnits = 0x18A1;
inline constexpr tAttributeID kCIPeriodUnits = 0x18A3;
inline constexpr tAttributeID kCIAngularEncoderUnits = 0x18A6;
inline constexpr tAttributeID kCILinearEncoderUnits = 0x18A9;
inline constexpr tAttributeID kCITwoEdgeUnits = 0x18AC;
inline constexpr tAttributeID kCISemiPeriodUnits = 0x18AF;
inline constexpr tAttributeID kCOOutputType = 0x18B5;
inline constexpr tAttributeID kAIACExcitationWireMode = 0x18CD;
inline constexpr tAttributeID kCOPulseFrequencyUnits = 0x18D5;
inline constexpr tAttributeID kCOPulseTimeUnits = 0x18D6;
inline constexpr tAttributeID kCOPulseTerminal = 0x18E1;
inline constexpr tAttributeID kAICJCSource = 0x18F1;
inline constexpr tAttributeID kScalePreScaledUnits = 0x18F7;
inline constexpr tAttributeID kCIPeriodMethod = 0x192C;
inline constexpr tAttributeID kAILVDTSensitivityUnits = 0x219A;
inline constexpr tAttributeID kAIRVDTSensitivityUnits = 0x219B;
inline constexpr tAttributeID kAIAccelSensitivityUnits = 0x219C;
inline constexpr tAttributeID kCIEncoderDecodingType = 0x21E6;
inline constexpr tAttributeID kCITimestampUnits = 0x22B3;
inline constexpr tAttributeID kZAMP5583Range = 0x2971;
inline constexpr tAttributeID kAOFuncGenType = 0x2A18;
inline constexpr tAttributeID kAIEddyCurrentProbeSensitivityUnits = 0x2ABF;
inline constexpr tAttributeID kAIEddyCurrentProbeUnits = 0x2AC0;
inline constexpr tAttributeID kCIPulseFrequencyUnits = 0x2F0B;
inline constexpr tAttributeID kCIPulseTimeUnits = 0x2F13;
inline constexpr tAttributeID kAIForceUnits = 0x2F75;
inline constexpr tAttributeID kAIPressureUnits = 0x2F76;
inline constexpr tAttributeID kAITorqueUnits = 0x2F77;
inline constexpr tAttributeID kAIForceSensitivityUnits = 0x2F81;
inline constexpr tAttributeID kAIBridgeElectricalUnits = 0x2F87;
inline constexpr tAttributeID kAIBridgePhysicalUnits = 0x2F88;
inline constexpr tAttributeID kAIBridgeUnits = 0x2F92;
inline constexpr tAttributeID kAIVelocityUnits = 0x2FF4;
inline constexpr tAttributeID kAIVelocitySensitivityUnits = 0x2FF7;
inline constexpr tAttributeID kAIRosetteType = 0x2FFE;
inline constexpr tAttributeID kAuxiliaryUsageType = 0x303D;
inline constexpr tAttributeID kCIDutyCycleStartingEdge = 0x3092;
inline constexpr tAttributeID kCIAngularVelocityUnits = 0x30D8;
inline constexpr tAttributeID kCILinearVelocityUnits = 0x30DA;
inline constexpr tAttributeID kAIChargeUnits = 0x3112;
inline constexpr tAttributeID kAIAccelChargeSensitivityUnits = 0x3114;

} // namespace nQOKRXA100
