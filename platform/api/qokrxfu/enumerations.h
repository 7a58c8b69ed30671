// The names under which the driver API takes enumeration values, in alphabetical order.
#pragma once

#include "qokrxfu/types.h"

namespace nQOKRXA100 {

using tAccelChargeSensitivityUnits = tEnumValue;
using tAccelSensitivityUnits = tEnumValue;
using tAccelUnits = tEnumValue;
using tAcquisitionType = tEnumValue;
using tChannelType = tEnumValue;
using tChargeUnits = tEnumValue;
using tCJCSource = tEnumValue;
using tCurrentShuntResistorLocation = tEnumValue;
using tCurrentUnits = tEnumValue;
using tEdge = tEnumValue;
using tExcitationSource = tEnumValue;
using tFrequencyUnits = tEnumValue;
using tFuncGenType = tEnumValue;
using tLevel = tEnumValue;
using tLineGrouping = tEnumValue;
using tPolarity = tEnumValue;
using tResistanceConfiguration = tEnumValue;
using tResistanceUnits = tEnumValue;
using tRTDType = tEnumValue;
using tTemperatureUnits = tEnumValue;
using tTerminalConfiguration = tEnumValue;
using tThermocoupleType = tEnumValue;
using tTimestampEvent = tEnumValue;
using tVoltageUnits = tEnumValue;

} // namespace nQOKRXA100
