// The names under which the driver API takes enumeration values, in alphabetical order.
#pragma once

#include "qokrxfu/types.h"

namespace nQOKRXA100 {

using tAccelChargeSensitivityUnits = tEnumValue;
using tAccelSensitivityUnits = tEnumValue;
using tAccelUnits = tEnumValue;
using tACExcitWireMode = tEnumValue;
using tAcquisitionType = tEnumValue;
using tAngleUnits = tEnumValue;
using tAngularVelocityUnits = tEnumValue;
using tBridgeConfiguration = tEnumValue;
using tBridgeElectricalUnits = tEnumValue;
using tBridgePhysicalUnits = tEnumValue;
using tBridgeShuntCalSource = tEnumValue;
using tBridgeUnits = tEnumValue;
using tCalFunction = tEnumValue;
using tCalMode = tEnumValue;
using tCalSubMode = tEnumValue;
using tChannelType = tEnumValue;
using tChargeUnits = tEnumValue;
using tCJCSource = tEnumValue;
using tCountDirection = tEnumValue;
using tCounterFrequencyMethod = tEnumValue;
using tCoupling = tEnumValue;
using tCurrentShuntResistorLocation = tEnumValue;
using tCurrentUnits = tEnumValue;
using tEddyCurrentProxProbeSensitivityUnits = tEnumValue;
using tEdge = tEnumValue;
using tEncoderType = tEnumValue;
using tEncoderZIndexPhase = tEnumValue;
using tExcitationSource = tEnumValue;
using tForceIEPESensorSensitivityUnits = tEnumValue;
using tForceUnits = tEnumValue;
using tFrequencyUnits = tEnumValue;
using tFuncGenType = tEnumValue;
using tGpsSignalType = tEnumValue;
using tLengthUnits = tEnumValue;
using tLevel = tEnumValue;
using tLineGrouping = tEnumValue;
using tLoggingMode = tEnumValue;
using tLoggingOperation = tEnumValue;
using tLVDTSensitivityUnits = tEnumValue;
using tPolarity = tEnumValue;
using tPressureUnits = tEnumValue;
using tResistanceConfiguration = tEnumValue;
using tResistanceUnits = tEnumValue;
using tRTDType = tEnumValue;
using tRVDTSensitivityUnits = tEnumValue;
using tShuntCalSelect = tEnumValue;
using tShuntElementLocation = tEnumValue;
using tSlope = tEnumValue;
using tSoundPressureUnits = tEnumValue;
using tStorageClass = tEnumValue;
using tStrainGageBridgeType = tEnumValue;
using tStrainGageRosetteMeasurementType = tEnumValue;
using tStrainGageRosetteType = tEnumValue;
using tStrainUnits = tEnumValue;
using tTemperatureUnits = tEnumValue;
using tTerminalConfiguration = tEnumValue;
using tThermocoupleType = tEnumValue;
using tTimescale = tEnumValue;
using tTimestampEvent = tEnumValue;
using tTimeUnits = tEnumValue;
using tTorqueUnits = tEnumValue;
using tUnitsPreScaled = tEnumValue;
using tUsageTypeAO = tEnumValue;
using tVelocityIEPESensorSensitivityUnits = tEnumValue;
using tVelocityUnits = tEnumValue;
using tVoltageUnits = tEnumValue;
using tVRBConnectorType = tEnumValue;
using tWindowTriggerCondition1 = tEnumValue;
using tWriteBasicTEDSOptions = tEnumValue;
using tZAMP5583Range = tEnumValue;
using tZAMPChassisCommMode = tEnumValue;
using tZAMPModuleDigitizationMode = tEnumValue;

} // namespace nQOKRXA100
