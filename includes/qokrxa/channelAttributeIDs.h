// The channel attributes that enumeration parameters configure, ordered by identifier.
#pragma once

#include "qokrxfu/types.h"

namespace nQOKRXA100 {

inline constexpr tAttributeID kAIAccelUnits = 0x0673;
inline constexpr tAttributeID kAIMeasurementType = 0x0695;
inline constexpr tAttributeID kAICurrentUnits = 0x0701;
inline constexpr tAttributeID kAIFrequencyUnits = 0x0806;
inline constexpr tAttributeID kAIResistanceUnits = 0x0955;
inline constexpr tAttributeID kAIRTDType = 0x1032;
inline constexpr tAttributeID kAITemperatureUnits = 0x1033;
inline constexpr tAttributeID kAIThermocoupleCJCSource = 0x1035;
inline constexpr tAttributeID kAIThermocoupleType = 0x1050;
inline constexpr tAttributeID kAIVoltageUnits = 0x1094;
inline constexpr tAttributeID kAITerminalConfig = 0x1097;
inline constexpr tAttributeID kAOOutputType = 0x1108;
inline constexpr tAttributeID kAOCurrentUnits = 0x1109;
inline constexpr tAttributeID kAOVoltageUnits = 0x1184;
inline constexpr tAttributeID kAIVoltageRMSUnits = 0x17E2;
inline constexpr tAttributeID kAICurrentRMSUnits = 0x17E3;
inline constexpr tAttributeID kAICurrentShuntLocation = 0x17F2;
inline constexpr tAttributeID kAIExcitationSource = 0x17F4;
inline constexpr tAttributeID kChannelType = 0x187F;
inline constexpr tAttributeID kAIResistanceConfig = 0x1881;
inline constexpr tAttributeID kCIMeasurementType = 0x18A0;
inline constexpr tAttributeID kCOOutputType = 0x18B5;
inline constexpr tAttributeID kAIAccelSensitivityUnits = 0x219C;
inline constexpr tAttributeID kAOFuncGenType = 0x2A18;
inline constexpr tAttributeID kAuxiliaryUsageType = 0x303D;
inline constexpr tAttributeID kAIChargeUnits = 0x3112;
inline constexpr tAttributeID kAIAccelChargeSensitivityUnits = 0x3114;

} // namespace nQOKRXA100
