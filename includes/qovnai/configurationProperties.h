// The accessors that serve one attribute each of what is reached without a task. The active property names the object.
// Unless it holds "::||::" and a target of its own, the object is one of the session's target. No lock is taken.
//
// Columns: export, type of the value, what the log calls the object, kind, API name, name of the value.
#pragma once

#include "qovnai/propertyAccessors.h"

// clang-format off

/// What a device keeps about its calibrations and its accessory connections.
#define QOVNAI_CALIBRATION_INFO_PROPERTIES(GET, SET) \
    GET(get1860, uint8_t, kDevice, tBool, "getSelfCal.Supported", "*SelfCalSupportedValue") \
    GET(get1864, double, kDevice, tF64, "getSelfCal.LastTemp", "*SelfCalLastTempValue") \
    GET(get1868, uint32_t, kDevice, tU32, "getExtCal.RecommendedInterval", "*ExtCalRecommendedIntervalValue") \
    GET(get1867, double, kDevice, tF64, "getExtCal.LastTemp", "*ExtCalLastTempValue") \
    GET(get1861, tTextOut, kDevice, tWstring, "getCal.UserDefinedInfo", "CalUserDefinedInfoValue") \
    SET(set1861, tTextIn, kDevice, tWstring, "setCal.UserDefinedInfo", "CalUserDefinedInfoValue") \
    GET(get191C, uint32_t, kDevice, tU32, "getCal.UserDefinedInfo.MaxSize", "*CalUserDefinedInfoMaxSizeValue") \
    GET(get223B, double, kDevice, tF64, "getDevTemp", "*CalDevTempValue") \
    GET(get2FEB, uint32_t, kDevice, tU32, "getAccConnectionCount", "*AccessoryConnectionCountValue") \
    SET(set2FEB, uint32_t, kDevice, tU32, "setAccConnectionCount", "*AccessoryConnectionCountValue") \
    GET(get2FEC, uint32_t, kDevice, tU32, "getRecommendedAccConnectionCountLimit", \
        "*RecommendedAccessoryConnectionCountLimitValue")

/// What a device is, what is attached to it, and its analog inputs.
#define QOVNAI_DEVICE_IDENTITY_PROPERTIES(GET) \
    GET(get22CA, uint8_t, kDevice, tBool, "getDevIsSimulated", "*DevIsSimulatedValue") \
    GET(get29A9, int32_t, kDevice, tEnum, "getProductCategory", "*ProductCategoryValue") \
    GET(get631, tTextOut, kDevice, tWstring, "getProductType", "DevProductTypeValue") \
    GET(get231D, uint32_t, kDevice, tU32, "getProductNum", "*DevProductNumValue") \
    GET(get632, uint32_t, kDevice, tU32, "getDevSerialNum", "*DevDevSerialNumValue") \
    GET(get2F6D, tTextArrayOut, kDevice, tWstringVtr, "getAccessory.ProductTypes", "DevAccessoryProductTypesValue") \
    GET(get2F6E, tArrayOut<uint32_t>, kDevice, tU32Vtr, "getAccessory.ProductNums", "DevAccessoryProductNumsValue") \
    GET(get2F6F, tArrayOut<uint32_t>, kDevice, tU32Vtr, "getAccessory.SerialNums", "DevAccessorySerialNumsValue") \
    GET(get2A8A, uint32_t, kDevice, tU32, "getCarrierSerialNum", "*CarrierSerialNumValue") \
    GET(get3171, tTextOut, kDevice, tWstring, "getMoorbox.DevName", "MoorboxDevNameValue") \
    GET(get3178, tTextArrayOut, kDevice, tWstringVtr, "getMoorbox.BankDevNames", "MoorboxBankDevNamesValue") \
    GET(get29B6, tTextArrayOut, kDevice, tWstringVtr, "getChassis.ModuleDevNames", "ChassisModuleDevNamesValue") \
    GET(get231E, tTextArrayOut, kDevice, tWstringVtr, "getAI.PhysicalChans", "DevAIPhysicalChansValue") \
    GET(get2FD2, tArrayOut<int32_t>, kDevice, tEnumVtr, "getAI.MeasTypes", "DevAISupportedMeasTypesValue") \
    GET(get2337, tTextArrayOut, kDevice, tWstringVtr, "getAI.IntPhysicalChans", "DevAIIntPhysicalChansValue")

/// A device's other channels and its terminals, and where it sits: bus, slot and network.
#define QOVNAI_DEVICE_LAYOUT_PROPERTIES(GET, SET) \
    GET(get231F, tTextArrayOut, kDevice, tWstringVtr, "getAO.PhysicalChans", "DevAOPhysicalChansValue") \
    GET(get2FD3, tArrayOut<int32_t>, kDevice, tEnumVtr, "getAO.OutputTypes", "DevAOSupportedOutputTypesValue") \
    GET(get2320, tTextArrayOut, kDevice, tWstringVtr, "getDI.Lines", "DevDILinesValue") \
    GET(get2321, tTextArrayOut, kDevice, tWstringVtr, "getDI.Ports", "DevDIPortsValue") \
    GET(get2322, tTextArrayOut, kDevice, tWstringVtr, "getDO.Lines", "DevDOLinesValue") \
    GET(get2323, tTextArrayOut, kDevice, tWstringVtr, "getDO.Ports", "DevDOPortsValue") \
    GET(get2324, tTextArrayOut, kDevice, tWstringVtr, "getCI.PhysicalChans", "DevCIPhysicalChansValue") \
    GET(get2FD4, tArrayOut<int32_t>, kDevice, tEnumVtr, "getCI.MeasTypes", "DevCISupportedMeasTypesValue") \
    GET(get2325, tTextArrayOut, kDevice, tWstringVtr, "getCO.PhysicalChans", "DevCOPhysicalChansValue") \
    GET(get2FD5, tArrayOut<int32_t>, kDevice, tEnumVtr, "getCO.OutputTypes", "DevCOSupportedOutputTypesValue") \
    GET(get2FD6, uint8_t, kDevice, tBool, "getTEDS.HWTEDSSupported", "*DevTEDSHWTEDSSupportedValue") \
    GET(get2326, int32_t, kDevice, tEnum, "getBusType", "*DevBusTypeValue") \
    GET(get2327, uint32_t, kDevice, tU32, "getPCI.BusNum", "*DevPCIBusNumValue") \
    GET(get2328, uint32_t, kDevice, tU32, "getPCI.DevNum", "*DevPCIDevNumValue") \
    GET(get2520, uint32_t, kDevice, tU32, "getPCI.BAR0", "*DevPCIBAR0Value") \
    GET(get2521, uint32_t, kDevice, tU32, "getPCI.BAR1", "*DevPCIBAR1Value") \
    GET(get2329, uint32_t, kDevice, tU32, "getPXI.ChassisNum", "*DevPXIChassisNumValue") \
    GET(get232A, uint32_t, kDevice, tU32, "getPXI.SlotNum", "*DevPXISlotNumValue") \
    GET(get29B7, tTextOut, kDevice, tWstring, "getKubolt.ChassisDevName", "DevKuboltChassisDevNameValue") \
    GET(get29B8, uint32_t, kDevice, tU32, "getKubolt.SlotNum", "*DevKuboltSlotNumValue") \
    GET(get3161, tTextOut, kDevice, tWstring, "getKurack.ChassisDevName", "DevKurackChassisDevNameValue") \
    GET(get3162, uint32_t, kDevice, tU32, "getKurack.SlotNum", "*DevKurackSlotNumValue") \
    GET(get2A8B, tTextOut, kDevice, tWstring, "getTCPIP.Hostname", "DevTCPIPHostnameValue") \
    GET(get2A8C, tTextOut, kDevice, tWstring, "getTCPIP.EthernetIP", "DevTCPIPEthernetIPValue") \
    GET(get2A8D, tTextOut, kDevice, tWstring, "getTCPIP.WirelessIP", "DevTCPIPWirelessIPValue") \
    GET(get2A40, tTextArrayOut, kDevice, tWstringVtr, "getTerminals", "DevTerminalsValue") \
    GET(get2ECF, uint8_t, kDevice, tBool, "getAdvanced.TSeriesLegacyCompatibility", \
        "*DevTSeriesLegacyCompatibilityValue") \
    SET(set2ECF, uint8_t, kDevice, tBool, "setAdvanced.TSeriesLegacyCompatibility", \
        "*DevTSeriesLegacyCompatibilityValue")

/// Who saved a channel, scale or task, and what a user may do to it.
#define QOVNAI_STORED_OBJECT_PROPERTIES(GET) \
    GET(get22D0, tTextOut, kChannel, tWstring, "getAuthor", "PersistedChanAuthorValue") \
    GET(get22D1, uint8_t, kChannel, tBool, "getAllowInteractiveEditing", "*PersistedChanAllowInteractiveEditingValue") \
    GET(get22D2, uint8_t, kChannel, tBool, "getAllowInteractiveDeletion", \
        "*PersistedChanAllowInteractiveDeletionValue") \
    GET(get22D4, tTextOut, kScale, tWstring, "getAuthor", "PersistedScaleAuthorValue") \
    GET(get22D5, uint8_t, kScale, tBool, "getAllowInteractiveEditing", "*PersistedScaleAllowInteractiveEditingValue") \
    GET(get22D6, uint8_t, kScale, tBool, "getAllowInteractiveDeletion", \
        "*PersistedScaleAllowInteractiveDeletionValue") \
    GET(get22CC, tTextOut, kTask, tWstring, "getAuthor", "PersistedTaskAuthorValue") \
    GET(get22CD, uint8_t, kTask, tBool, "getAllowInteractiveEditing", "*PersistedTaskAllowInteractiveEditingValue") \
    GET(get22CE, uint8_t, kTask, tBool, "getAllowInteractiveDeletion", "*PersistedTaskAllowInteractiveDeletionValue")

/// What a physical channel supports, and the data sheet of its sensor.
#define QOVNAI_PHYSICAL_CHANNEL_PROPERTIES(GET) \
    GET(get2FD7, tArrayOut<int32_t>, kPhysicalChannel, tEnumVtr, "getAI.MeasTypes", \
        "PhysicalChanAISupportedMeasTypesValue") \
    GET(get2FD9, tArrayOut<int32_t>, kPhysicalChannel, tEnumVtr, "getAO.OutputTypes", \
        "PhysicalChanAOSupportedOutputTypesValue") \
    GET(get2FDA, tArrayOut<int32_t>, kPhysicalChannel, tEnumVtr, "getCI.MeasTypes", \
        "PhysicalChanCISupportedMeasTypesValue") \
    GET(get2FDB, tArrayOut<int32_t>, kPhysicalChannel, tEnumVtr, "getCO.OutputTypes", \
        "PhysicalChanCOSupportedOutputTypesValue") \
    GET(get21DA, uint32_t, kPhysicalChannel, tU32, "getTEDS.MfgID", "*PhysicalChanTEDSMfgIDValue") \
    GET(get21DB, uint32_t, kPhysicalChannel, tU32, "getTEDS.ModelNum", "*PhysicalChanTEDSModelNumValue") \
    GET(get21DC, uint32_t, kPhysicalChannel, tU32, "getTEDS.SerialNum", "*PhysicalChanTEDSSerialNumValue") \
    GET(get21DD, uint32_t, kPhysicalChannel, tU32, "getTEDS.VersionNum", "*PhysicalChanTEDSVersionNumValue") \
    GET(get21DE, tTextOut, kPhysicalChannel, tWstring, "getTEDS.VersionLetter", "PhysicalChanTEDSVersionLetterValue") \
    GET(get21DF, tArrayOut<uint8_t>, kPhysicalChannel, tU8Vtr, "getTEDS.BitStream", "PhysicalChanTEDSBitStreamValue") \
    GET(get228F, tArrayOut<uint32_t>, kPhysicalChannel, tU32Vtr, "getTEDS.TemplateIDs", \
        "PhysicalChanTEDSTemplateIDsValue")

/// The settings of a timing source. A list of channels (`tJoinedNames`) comes as one text.
#define QOVNAI_TIMING_SOURCE_PROPERTIES(GET) \
    GET(get2269, int32_t, kTimingSource, tEnum, "getTimingSrcType", "*TimingSrcTypeValue") \
    GET(get2554, double, kTimingSource, tF64, "getControlLoopFromTask.SleepTime", "*TimingSrcSleepTimeValue") \
    GET(get226A, tTextOut, kTimingSource, tWstring, "getFreq.Counter", "TimingSrcFreqCtrValue") \
    GET(get224A, double, kTimingSource, tF64, "getFreq.Freq", "*TimingSrcFreqValue") \
    GET(get226F, tTextOut, kTimingSource, tJoinedNames, "getDigChangeDetect.RisingEdgePhysicalChans", \
        "DigChangeDetectRisingEdgePhysicalChansValue") \
    GET(get2270, tTextOut, kTimingSource, tJoinedNames, "getDigChangeDetect.FallingEdgePhysicalChans", \
        "DigChangeDetectFallingEdgePhysicalChansValue") \
    GET(get226C, tTextOut, kTimingSource, tWstring, "getDigitalEdgeCtr.Counter", "TimingSrcDigitalEdgeCtrCtrValue") \
    GET(get224C, int32_t, kTimingSource, tEnum, "getDigitalEdgeCtr.Edge", "*TimingSrcDigitalEdgeCtrEdgeValue") \
    GET(get224D, uint32_t, kTimingSource, tU32, "getDigitalEdgeCtr.EdgeCount", "*TimingSrcDigitalEdgeCtrEdgeCntValue") \
    GET(get224E, tTextOut, kTimingSource, tWstring, "getDigitalEdgeCtr.Term", "TimingSrcDigitalEdgeCtrTermValue") \
    GET(get224F, int32_t, kTimingSource, tEnum, "getSignalFromTask.Signal", "*TimingSrcSignalValue")

/// Custom scales. The type of a scale cannot be set.
#define QOVNAI_SCALE_PROPERTIES(GET, SET) \
    GET(get1226, tTextOut, kScale, tWstring, "getDescr", "ScaleDescrValue") \
    SET(set1226, tTextIn, kScale, tWstring, "setDescr", "ScaleDescrValue") \
    GET(get191B, tTextOut, kScale, tWstring, "getScaledUnits", "ScaleScaledUnitsValue") \
    SET(set191B, tTextIn, kScale, tWstring, "setScaledUnits", "ScaleScaledUnitsValue") \
    GET(get18F7, int32_t, kScale, tEnum, "getPreScaledUnits", "*ScalePreScaledUnitsValue") \
    SET(set18F7, int32_t, kScale, tEnum, "setPreScaledUnits", "*ScalePreScaledUnitsValue") \
    GET(get1929, int32_t, kScale, tEnum, "getScaleType", "*ScaleTypeValue") \
    GET(get1227, double, kScale, tF64, "getLin.Slope", "*ScaleLinSlopeValue") \
    SET(set1227, double, kScale, tF64, "setLin.Slope", "*ScaleLinSlopeValue") \
    GET(get1228, double, kScale, tF64, "getLin.YIntercept", "*ScaleLinYInterceptValue") \
    SET(set1228, double, kScale, tF64, "setLin.YIntercept", "*ScaleLinYInterceptValue") \
    GET(get1229, double, kScale, tF64, "getMap.ScaledMax", "*ScaleMapScaledMaxValue") \
    SET(set1229, double, kScale, tF64, "setMap.ScaledMax", "*ScaleMapScaledMaxValue") \
    GET(get1231, double, kScale, tF64, "getMap.PreScaledMax", "*ScaleMapPreScaledMaxValue") \
    SET(set1231, double, kScale, tF64, "setMap.PreScaledMax", "*ScaleMapPreScaledMaxValue") \
    GET(get1230, double, kScale, tF64, "getMap.ScaledMin", "*ScaleMapScaledMinValue") \
    SET(set1230, double, kScale, tF64, "setMap.ScaledMin", "*ScaleMapScaledMinValue") \
    GET(get1232, double, kScale, tF64, "getMap.PreScaledMin", "*ScaleMapPreScaledMinValue") \
    SET(set1232, double, kScale, tF64, "setMap.PreScaledMin", "*ScaleMapPreScaledMinValue") \
    GET(get1234, tArrayOut<double>, kScale, tF64Vtr, "getPoly.ForwardCoeff", "ScalePolyForwardCoeffValue") \
    SET(set1234, tArrayIn<double>, kScale, tF64Vtr, "setPoly.ForwardCoeff", "ScalePolyForwardCoeffValue") \
    GET(get1235, tArrayOut<double>, kScale, tF64Vtr, "getPoly.ReverseCoeff", "ScalePolyReverseCoeffValue") \
    SET(set1235, tArrayIn<double>, kScale, tF64Vtr, "setPoly.ReverseCoeff", "ScalePolyReverseCoeffValue") \
    GET(get1236, tArrayOut<double>, kScale, tF64Vtr, "getTable.ScaledVals", "ScaleTableScaledValsValue") \
    SET(set1236, tArrayIn<double>, kScale, tF64Vtr, "setTable.ScaledVals", "ScaleTableScaledValsValue") \
    GET(get1237, tArrayOut<double>, kScale, tF64Vtr, "getTable.PreScaledVals", "ScaleTablePreScaledValsValue") \
    SET(set1237, tArrayIn<double>, kScale, tF64Vtr, "setTable.PreScaledVals", "ScaleTablePreScaledValsValue")

/// The usage and the ratings of a switch channel.
#define QOVNAI_SWITCH_CHANNEL_PROPERTIES(GET, SET) \
    GET(get18E4, int32_t, kSwitchChannel, tEnum, "getUsage", "*SwitchChanUsageValue") \
    SET(set18E4, int32_t, kSwitchChannel, tEnum, "setUsage", "*SwitchChanUsageValue") \
    GET(get2F9E, uint8_t, kSwitchChannel, tBool, "getAnlgBusSharingEnable", "*AnlgBusSharingEnableValue") \
    SET(set2F9E, uint8_t, kSwitchChannel, tBool, "setAnlgBusSharingEnable", "*AnlgBusSharingEnableValue") \
    GET(get648, double, kSwitchChannel, tF64, "getMaxACCarryCurrent", "*SwitchChanMaxACCarryCurrentValue") \
    GET(get646, double, kSwitchChannel, tF64, "getMaxACSwitchCurrent", "*SwitchChanMaxACSwitchCurrentValue") \
    GET(get642, double, kSwitchChannel, tF64, "getMaxACCarryPwr", "*SwitchChanMaxACCarryPwrValue") \
    GET(get644, double, kSwitchChannel, tF64, "getMaxACSwitchPwr", "*SwitchChanMaxACSwitchPwrValue") \
    GET(get647, double, kSwitchChannel, tF64, "getMaxDCCarryCurrent", "*SwitchChanMaxDCCarryCurrentValue") \
    GET(get645, double, kSwitchChannel, tF64, "getMaxDCSwitchCurrent", "*SwitchChanMaxDCSwitchCurrentValue") \
    GET(get643, double, kSwitchChannel, tF64, "getMaxDCCarryPwr", "*SwitchChanMaxDCCarryPwrValue") \
    GET(get649, double, kSwitchChannel, tF64, "getMaxDCSwitchPwr", "*SwitchChanMaxDCSwitchPwrValue") \
    GET(get651, double, kSwitchChannel, tF64, "getMaxACVoltage", "*SwitchChanMaxACVoltageValue") \
    GET(get650, double, kSwitchChannel, tF64, "getMaxDCVoltage", "*SwitchChanMaxDCVoltageValue") \
    GET(get18E5, uint32_t, kSwitchChannel, tU32, "getWireMode", "*SwitchChanWireModeValue") \
    GET(get640, double, kSwitchChannel, tF64, "getBandwidth", "*SwitchChanBandwidthValue") \
    GET(get641, double, kSwitchChannel, tF64, "getImpedance", "*SwitchChanImpedanceValue")

/// The behaviour and the make-up of a switch device.
#define QOVNAI_SWITCH_DEVICE_PROPERTIES(GET, SET) \
    GET(get1244, double, kDevice, tF64, "getSettlingTime", "*SwitchDevSettlingTimeValue") \
    SET(set1244, double, kDevice, tF64, "setSettlingTime", "*SwitchDevSettlingTimeValue") \
    GET(get17DA, uint8_t, kDevice, tBool, "getAutoConnAnlgBus", "*SwitchDevAutoConnAnlgBusValue") \
    SET(set17DA, uint8_t, kDevice, tBool, "setAutoConnAnlgBus", "*SwitchDevAutoConnAnlgBusValue") \
    GET(get22DB, uint8_t, kDevice, tBool, "getPwrDownLatchRelaysAfterSettling", \
        "*SwitchDevPwrDownLatchRelaysAfterSettlingValue") \
    SET(set22DB, uint8_t, kDevice, tBool, "setPwrDownLatchRelaysAfterSettling", \
        "*SwitchDevPwrDownLatchRelaysAfterSettlingValue") \
    GET(get1243, uint8_t, kDevice, tBool, "getSettled", "*SwitchDevSettledValue") \
    GET(get17DC, tTextOut, kDevice, tWstring, "getRelayList", "SwitchDevRelayListValue") \
    GET(get18E6, uint32_t, kDevice, tU32, "getNumRelays", "*SwitchDevNumRelaysValue") \
    GET(get18E7, tTextOut, kDevice, tWstring, "getSwitchChanList", "SwitchDevSwitchChanListValue") \
    GET(get18E8, uint32_t, kDevice, tU32, "getNumSwitchChans", "*SwitchDevNumSwitchChansValue") \
    GET(get18E9, uint32_t, kDevice, tU32, "getNumRows", "*SwitchDevNumRowsValue") \
    GET(get18EA, uint32_t, kDevice, tU32, "getNumColumns", "*SwitchDevNumColumnsValue") \
    GET(get193D, tTextOut, kDevice, tWstring, "getTopology", "SwitchDevTopologyValue") \
    GET(get301A, double, kDevice, tF64, "getTemp", "*SwitchDevTemperatureValue")

#define QOVNAI_NAMED_OBJECT_PROPERTIES(GET, SET) \
    QOVNAI_CALIBRATION_INFO_PROPERTIES(GET, SET) \
    QOVNAI_DEVICE_IDENTITY_PROPERTIES(GET) \
    QOVNAI_DEVICE_LAYOUT_PROPERTIES(GET, SET) \
    QOVNAI_STORED_OBJECT_PROPERTIES(GET) \
    QOVNAI_PHYSICAL_CHANNEL_PROPERTIES(GET) \
    QOVNAI_TIMING_SOURCE_PROPERTIES(GET) \
    QOVNAI_SCALE_PROPERTIES(GET, SET) \
    QOVNAI_SWITCH_CHANNEL_PROPERTIES(GET, SET) \
    QOVNAI_SWITCH_DEVICE_PROPERTIES(GET, SET)

/// What the driver knows, and its version. These have no active property and do not use the session.
#define QOVNAI_SYSTEM_PROPERTIES(GET) \
    GET(get1265, tTextArrayOut, tWstringVtr, "getGlobalChans", "SysGlobalChansValue") \
    GET(get1266, tTextArrayOut, tWstringVtr, "getScales", "SysScalesValue") \
    GET(get1267, tTextArrayOut, tWstringVtr, "getTasks", "SysTasksValue") \
    GET(get193B, tTextArrayOut, tWstringVtr, "getDevNames", "SysDevNamesValue") \
    GET(get1272, uint32_t, tU32, "getMajorVersion", "*SysQODAQMajorVersionValue") \
    GET(get1923, uint32_t, tU32, "getMinorVersion", "*SysQODAQMinorVersionValue") \
    GET(get2F22, uint32_t, tU32, "getUpdateVersion", "*SysQODAQUpdateVersionValue")

// clang-format on

QOVNAI_NAMED_OBJECT_PROPERTIES(QOVNAI_DECLARE_SESSION_GET, QOVNAI_DECLARE_SESSION_SET)
QOVNAI_SYSTEM_PROPERTIES(QOVNAI_DECLARE_SYSTEM_GET)

// Two flags of a device: the low byte of the driver's value. The calls are not logged.
QOVNAI_API int32_t get2307(void* session, const tTextIn* device, uint32_t attributeID, uint8_t* value,
                           tErrorOut* errorInfo) noexcept;
QOVNAI_API int32_t get2308(void* session, const tTextIn* device, uint32_t attributeID, uint8_t* value,
                           tErrorOut* errorInfo) noexcept;
