// Adding channels to a task. Each operation appends the names of the channels that it makes to `created`.
#pragma once

#include "qokrxfu/enumerations.h"

namespace nQOVOTA100 {

KYREX_API void MAPICreateChannel(tTask* task, const tWideString& name, const tWideString& physicalChannel,
                                 int32_t usageType, tChannelType channelType, tLineGrouping grouping,
                                 const tWideString& customScale, tNameList& created, tStatus2& status);

KYREX_API void MAPICreateAIVoltageChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                       tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                       tVoltageUnits units, const tWideString& customScale, tNameList& created,
                                       tStatus2& status);
KYREX_API void MAPICreateAIVoltageRMSChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                          tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                          tVoltageUnits units, const tWideString& customScale, tNameList& created,
                                          tStatus2& status);
KYREX_API void MAPICreateAICurrentChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                       tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                       tCurrentUnits units, tCurrentShuntResistorLocation shuntLocation,
                                       double shuntResistance, const tWideString& customScale, tNameList& created,
                                       tStatus2& status);
KYREX_API void MAPICreateAICurrentRMSChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                          tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                          tCurrentUnits units, tCurrentShuntResistorLocation shuntLocation,
                                          double shuntResistance, const tWideString& customScale, tNameList& created,
                                          tStatus2& status);
KYREX_API void MAPICreateAIChargeChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                      tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                      tChargeUnits units, const tWideString& customScale, tNameList& created,
                                      tStatus2& status);
KYREX_API void MAPICreateAIAccelChargeChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                           tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                           tAccelUnits units, double sensitivity,
                                           tAccelChargeSensitivityUnits sensitivityUnits,
                                           const tWideString& customScale, tNameList& created, tStatus2& status);
KYREX_API void MAPICreateAIAccel4WireDCVoltageChan(tTask* task, const tWideString& physicalChannel,
                                                   const tWideString& name, tTerminalConfiguration terminalConfig,
                                                   double minVal, double maxVal, tAccelUnits units, double sensitivity,
                                                   tAccelSensitivityUnits sensitivityUnits,
                                                   tExcitationSource excitationSource, double excitation,
                                                   uint32_t useExcitForScaling, const tWideString& customScale,
                                                   tNameList& created, tStatus2& status);
KYREX_API void MAPICreateAIFreqVoltageChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                           double minVal, double maxVal, tFrequencyUnits units, double level,
                                           double hysteresis, const tWideString& customScale, tNameList& created,
                                           tStatus2& status);
KYREX_API void MAPICreateAIResistanceChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                          double minVal, double maxVal, tResistanceUnits units,
                                          tResistanceConfiguration resistanceConfig, tExcitationSource excitationSource,
                                          double excitation, const tWideString& customScale, tNameList& created,
                                          tStatus2& status);
KYREX_API void MAPICreateAIThrmcplChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                       double minVal, double maxVal, tTemperatureUnits units,
                                       tThermocoupleType thermocoupleType, tCJCSource cjcSource, double cjcVal,
                                       const tWideString& cjcChannel, tNameList& created, tStatus2& status);
KYREX_API void MAPICreateAIRTDChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                   double minVal, double maxVal, tTemperatureUnits units, tRTDType rtdType,
                                   tResistanceConfiguration resistanceConfig, tExcitationSource excitationSource,
                                   double excitation, double r0, tNameList& created, tStatus2& status);
KYREX_API void MAPICreateAIThrmstrChanIex(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                          double minVal, double maxVal, tTemperatureUnits units,
                                          tResistanceConfiguration resistanceConfig, tExcitationSource excitationSource,
                                          double excitation, double a, double b, double c, tNameList& created,
                                          tStatus2& status);
KYREX_API void MAPICreateAIThrmstrChanVex(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                          double minVal, double maxVal, tTemperatureUnits units,
                                          tResistanceConfiguration resistanceConfig, tExcitationSource excitationSource,
                                          double excitation, double a, double b, double c, double r1,
                                          tNameList& created, tStatus2& status);

KYREX_API void MAPICreateAOVoltageChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                       tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                       tVoltageUnits units, const tWideString& customScale, tNameList& created,
                                       tStatus2& status);
KYREX_API void MAPICreateAOCurrentChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                       double minVal, double maxVal, tCurrentUnits units,
                                       const tWideString& customScale, tNameList& created, tStatus2& status);
KYREX_API void MAPICreateAOFuncGenChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                       tFuncGenType type, double frequency, double amplitude, double offset,
                                       tNameList& created, tStatus2& status);

// A channel for each line, or one for all.
KYREX_API void MAPICreateDILineChan(tTask* task, const tWideString& lines, const tWideString& name, tNameList& created,
                                    tStatus2& status);
KYREX_API void MAPICreateDIPortChan(tTask* task, const tWideString& lines, const tWideString& name, tNameList& created,
                                    tStatus2& status);
KYREX_API void MAPICreateDOLineChan(tTask* task, const tWideString& lines, const tWideString& name, tNameList& created,
                                    tStatus2& status);
KYREX_API void MAPICreateDOPortChan(tTask* task, const tWideString& lines, const tWideString& name, tNameList& created,
                                    tStatus2& status);

} // namespace nQOVOTA100
