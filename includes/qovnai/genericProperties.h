// The accessors that serve any attribute of a task that has a value of their type; `attributeID` says which.
//
//   I32, U32                  the driver may hold them in 64 bits; a value that does not fit is -50175
//   U32U64, F64U64            the driver holds them in 64 bits
//   Units                     an enumeration that a failed get leaves alone
//   Terminal                  a set of more than one name is -200098
//   TerminalVtr, PhysChanVtr  a list of names in one text
//   Observable                the attribute's observer can refuse a change
//
// Columns: export, type of the value, objects, kind, line.
#pragma once

#include "qovnai/propertyAccessors.h"

// clang-format off

/// The active property names the channels; none stands for all. A get fails unless they agree.
#define QOVNAI_CHANNEL_PROPERTIES(GET, SET, RESET) \
    GET(getChannelBoolAP, uint8_t, tChannels, tBool, 13738) \
    SET(setChannelBoolAP, uint8_t, tChannels, tBool) \
    RESET(resetChannelBoolAP, tChannels, tBool) \
    GET(getChannelF64AP, double, tChannels, tF64, 13888) \
    SET(setChannelF64AP, double, tChannels, tF64) \
    RESET(resetChannelF64AP, tChannels, tF64) \
    GET(getChannelF64VtrAP, tArrayOut<double>, tChannels, tF64Vtr) \
    SET(setChannelF64VtrAP, tArrayIn<double>, tChannels, tF64Vtr) \
    RESET(resetChannelF64VtrAP, tChannels, tF64Vtr) \
    GET(getChannelI32AP, int32_t, tChannels, tI32OrI64, 14188) \
    SET(setChannelI32AP, int32_t, tChannels, tI32OrI64) \
    RESET(resetChannelI32AP, tChannels, tI32OrI64) \
    GET(getChannelI32EnumAP, int32_t, tChannels, tEnum, 14338) \
    SET(setChannelI32EnumAP, int32_t, tChannels, tEnum) \
    RESET(resetChannelI32EnumAP, tChannels, tEnum) \
    GET(getChannelI32EnumObservableAP, int32_t, tChannels, tEnumObservable, 14488) \
    SET(setChannelI32EnumObservableAP, int32_t, tChannels, tEnumObservable) \
    RESET(resetChannelI32EnumObservableAP, tChannels, tEnumObservable) \
    GET(getChannelI32EnumVtrAP, tArrayOut<int32_t>, tChannels, tEnumVtr) \
    GET(getChannelTerminalAP, tTextOut, tChannels, tTerminal) \
    SET(setChannelTerminalAP, tTextIn, tChannels, tTerminal, 14738) \
    RESET(resetChannelTerminalAP, tChannels, tTerminal) \
    GET(getChannelTerminalVtrAP, tTextOut, tChannels, tJoinedNames) \
    GET(getChannelU32AP, uint32_t, tChannels, tU32OrU64, 14888) \
    SET(setChannelU32AP, uint32_t, tChannels, tU32OrU64) \
    RESET(resetChannelU32AP, tChannels, tU32OrU64) \
    GET(getChannelUnitsAP, int32_t, tChannels, tUnits, 15038) \
    SET(setChannelUnitsAP, int32_t, tChannels, tUnits) \
    RESET(resetChannelUnitsAP, tChannels, tUnits) \
    GET(getChannelWstringAP, tTextOut, tChannels, tWstring) \
    SET(setChannelWstringAP, tTextIn, tChannels, tWstring) \
    RESET(resetChannelWstringAP, tChannels, tWstring) \
    GET(getChannelWstringScaleAP, tTextOut, tChannels, tWstringScale) \
    SET(setChannelWstringScaleAP, tTextIn, tChannels, tWstringScale) \
    RESET(resetChannelWstringScaleAP, tChannels, tWstringScale) \
    GET(getChannelWstringObservableChanAP, tTextOut, tChannels, tWstringObservableChan) \
    GET(getChannelWstringVtrAP, tTextArrayOut, tChannels, tWstringVtr)

/// All devices of the task: when they differ, a get fails and gives the value of the first. The "Multi" accessors
/// serve the devices that the active property names, and compare nothing.
#define QOVNAI_DEVICE_PROPERTIES(GET, SET, RESET) \
    GET(getDeviceBoolAP, uint8_t, tAllDevices, tBool, 15665) \
    SET(setDeviceBoolAP, uint8_t, tAllDevices, tBool) \
    RESET(resetDeviceBoolAP, tAllDevices, tBool) \
    GET(getDeviceF64AP, double, tAllDevices, tF64, 15776) \
    SET(setDeviceF64AP, double, tAllDevices, tF64) \
    RESET(resetDeviceF64AP, tAllDevices, tF64) \
    GET(getDeviceI32EnumAP, int32_t, tAllDevices, tEnum, 15993) \
    SET(setDeviceI32EnumAP, int32_t, tAllDevices, tEnum) \
    RESET(resetDeviceI32EnumAP, tAllDevices, tEnum) \
    GET(getDeviceU32AP, uint32_t, tAllDevices, tU32OrU64, 16103) \
    SET(setDeviceU32AP, uint32_t, tAllDevices, tU32OrU64) \
    RESET(resetDeviceU32AP, tAllDevices, tU32OrU64) \
    GET(getDeviceWstringVtrAP, tTextArrayOut, tAllDevices, tWstringVtr) \
    GET(getDeviceMultiF64AP, double, tNamedDevices, tF64, 16277) \
    SET(setDeviceMultiF64AP, double, tNamedDevices, tF64) \
    RESET(resetDeviceMultiF64AP, tNamedDevices, tF64) \
    GET(getDeviceMultiI32EnumAP, int32_t, tNamedDevices, tEnum, 16423) \
    SET(setDeviceMultiI32EnumAP, int32_t, tNamedDevices, tEnum) \
    RESET(resetDeviceMultiI32EnumAP, tNamedDevices, tEnum)

/// Timing and triggering. The active property names devices; none stands for the whole task. A get asks the masters,
/// a set or reset reaches all.
#define QOVNAI_TIMING_PROPERTIES(GET, SET, RESET) \
    GET(getTimingBoolAP, uint8_t, tTiming, tBool, 17454) \
    SET(setTimingBoolAP, uint8_t, tTiming, tBool) \
    RESET(resetTimingBoolAP, tTiming, tBool) \
    GET(getTimingF64AP, double, tTiming, tF64, 17601) \
    SET(setTimingF64AP, double, tTiming, tF64) \
    RESET(resetTimingF64AP, tTiming, tF64) \
    GET(getTimingF64ObservableAP, double, tTiming, tF64Observable, 17747) \
    SET(setTimingF64ObservableAP, double, tTiming, tF64Observable) \
    RESET(resetTimingF64ObservableAP, tTiming, tF64Observable) \
    GET(getTimingF64VtrAP, tArrayOut<double>, tTiming, tF64Vtr) \
    SET(setTimingF64VtrAP, tArrayIn<double>, tTiming, tF64Vtr) \
    RESET(resetTimingF64VtrAP, tTiming, tF64Vtr) \
    GET(getTimingF64U64AP, double, tTiming, tF64U64, 18041) \
    SET(setTimingF64U64AP, double, tTiming, tF64U64) \
    RESET(resetTimingF64U64AP, tTiming, tF64U64) \
    GET(getTimingI32EnumAP, int32_t, tTiming, tEnum, 18205) \
    SET(setTimingI32EnumAP, int32_t, tTiming, tEnum) \
    RESET(resetTimingI32EnumAP, tTiming, tEnum) \
    GET(getTimingI32EnumObservableAP, int32_t, tTiming, tEnumObservable, 18351) \
    SET(setTimingI32EnumObservableAP, int32_t, tTiming, tEnumObservable) \
    RESET(resetTimingI32EnumObservableAP, tTiming, tEnumObservable) \
    GET(getTimingI32EnumVtrAP, tArrayOut<int32_t>, tTiming, tEnumVtr) \
    SET(setTimingI32EnumVtrAP, tArrayIn<int32_t>, tTiming, tEnumVtr) \
    RESET(resetTimingI32EnumVtrAP, tTiming, tEnumVtr) \
    GET(getTimingPhysChanVtrAP, tTextOut, tTiming, tJoinedNames) \
    SET(setTimingPhysChanVtrAP, tTextIn, tTiming, tJoinedNames) \
    RESET(resetTimingPhysChanVtrAP, tTiming, tJoinedNames) \
    GET(getTimingTerminalAP, tTextOut, tTiming, tTerminal) \
    SET(setTimingTerminalAP, tTextIn, tTiming, tTerminal, 18894) \
    RESET(resetTimingTerminalAP, tTiming, tTerminal) \
    GET(getTimingTerminalObservableAP, tTextOut, tTiming, tTerminalObservable) \
    SET(setTimingTerminalObservableAP, tTextIn, tTiming, tTerminalObservable, 19068) \
    RESET(resetTimingTerminalObservableAP, tTiming, tTerminalObservable) \
    GET(getTimingTerminalVtrAP, tTextOut, tTiming, tJoinedNames) \
    SET(setTimingTerminalVtrAP, tTextIn, tTiming, tJoinedNames) \
    RESET(resetTimingTerminalVtrAP, tTiming, tJoinedNames) \
    GET(getTimingU32AP, uint32_t, tTiming, tU32OrU64, 19313) \
    SET(setTimingU32AP, uint32_t, tTiming, tU32OrU64) \
    RESET(resetTimingU32AP, tTiming, tU32OrU64) \
    GET(getTimingU32U64AP, uint32_t, tTiming, tU32U64, 19479) \
    SET(setTimingU32U64AP, uint32_t, tTiming, tU32U64) \
    RESET(resetTimingU32U64AP, tTiming, tU32U64) \
    GET(getTimingWstringAP, tTextOut, tTiming, tWstring) \
    SET(setTimingWstringAP, tTextIn, tTiming, tWstring) \
    RESET(resetTimingWstringAP, tTiming, tWstring) \
    GET(getTimingWstringObservableAP, tTextOut, tTiming, tWstringObservable) \
    SET(setTimingWstringObservableAP, tTextIn, tTiming, tWstringObservable) \
    RESET(resetTimingWstringObservableAP, tTiming, tWstringObservable) \
    GET(getTimingWstringObservableChanAP, tTextOut, tTiming, tWstringObservableChan) \
    SET(setTimingWstringObservableChanAP, tTextIn, tTiming, tWstringObservableChan) \
    RESET(resetTimingWstringObservableChanAP, tTiming, tWstringObservableChan)

/// How the task is read. The active property is only logged. When the host cannot make a path, its error is the
/// status; when it cannot read one, the status is -50150.
#define QOVNAI_READER_PROPERTIES(GET, SET, RESET) \
    GET(getReaderBoolAP, uint8_t, tTaskReader, tBool, 16570) \
    SET(setReaderBoolAP, uint8_t, tTaskReader, tBool) \
    RESET(resetReaderBoolAP, tTaskReader, tBool) \
    GET(getReaderF64U64AP, double, tTaskReader, tF64U64, 16684) \
    GET(getReaderI32AP, int32_t, tTaskReader, tI32OrI64, 16722) \
    SET(setReaderI32AP, int32_t, tTaskReader, tI32OrI64) \
    RESET(resetReaderI32AP, tTaskReader, tI32OrI64) \
    GET(getReaderI32EnumAP, int32_t, tTaskReader, tEnum, 16836) \
    SET(setReaderI32EnumAP, int32_t, tTaskReader, tEnum) \
    RESET(resetReaderI32EnumAP, tTaskReader, tEnum) \
    GET(getReaderPathStringAP, tHostPath, tTaskReader, tPath, 16950) \
    SET(setReaderPathStringAP, tHostPath, tTaskReader, tPath, 16988) \
    RESET(resetReaderPathStringAP, tTaskReader, tPath) \
    GET(getReaderU32AP, uint32_t, tTaskReader, tU32OrU64, 17064) \
    SET(setReaderU32AP, uint32_t, tTaskReader, tU32OrU64) \
    RESET(resetReaderU32AP, tTaskReader, tU32OrU64) \
    GET(getReaderU64AP, uint64_t, tTaskReader, tU64, 17178) \
    SET(setReaderU64AP, uint64_t, tTaskReader, tU64) \
    RESET(resetReaderU64AP, tTaskReader, tU64) \
    GET(getReaderWstringAP, tTextOut, tTaskReader, tWstring) \
    SET(setReaderWstringAP, tTextIn, tTaskReader, tWstring) \
    RESET(resetReaderWstringAP, tTaskReader, tWstring)

/// How the task is written. The active property is only logged.
#define QOVNAI_WRITER_PROPERTIES(GET, SET, RESET) \
    GET(getWriterF64U64AP, double, tTaskWriter, tF64U64, 20135) \
    GET(getWriterI32AP, int32_t, tTaskWriter, tI32OrI64, 20173) \
    SET(setWriterI32AP, int32_t, tTaskWriter, tI32OrI64) \
    RESET(resetWriterI32AP, tTaskWriter, tI32OrI64) \
    GET(getWriterI32EnumAP, int32_t, tTaskWriter, tEnum, 20287) \
    SET(setWriterI32EnumAP, int32_t, tTaskWriter, tEnum) \
    RESET(resetWriterI32EnumAP, tTaskWriter, tEnum) \
    GET(getWriterU32AP, uint32_t, tTaskWriter, tU32OrU64, 20401)

/// The value that was last asked for, instead of the one in effect. A failed get leaves `value` alone, and an attribute
/// of 64 bits is not read.
#define QOVNAI_DESIRED_PROPERTIES(GET) \
    GET(getChannelF64DesiredAP, double, tDesiredOfChannels, tF64AsIs, kDesiredWithIDFirst, 981) \
    GET(getChannelI32DesiredAP, int32_t, tDesiredOfChannels, tI32AsIs, kDesired, 1037) \
    GET(getChannelU32DesiredAP, uint32_t, tDesiredOfChannels, tU32LoggedAsSigned, kDesired, 1094) \
    GET(getTimingF64DesiredAP, double, tDesiredOfTiming, tF64AsIs, kDesired, 1152) \
    GET(getTimingU32DesiredAP, uint32_t, tDesiredOfTiming, tU32AsIs, kDesired, 1208)

// clang-format on

QOVNAI_DECLARE_ON_TASK(QOVNAI_CHANNEL_PROPERTIES)
QOVNAI_DECLARE_ON_TASK(QOVNAI_DEVICE_PROPERTIES)
QOVNAI_DECLARE_ON_TASK(QOVNAI_TIMING_PROPERTIES)
QOVNAI_DECLARE_ON_TASK(QOVNAI_READER_PROPERTIES)
QOVNAI_DECLARE_ON_TASK(QOVNAI_WRITER_PROPERTIES)
QOVNAI_DESIRED_PROPERTIES(QOVNAI_DECLARE_TASK_GET)

// As their namesakes that end in "AP", without the active property.
QOVNAI_API int32_t getDeviceI32Enum(tTask* task, uint32_t attributeID, int32_t* value, tErrorOut* errorInfo) noexcept;
QOVNAI_API int32_t setDeviceI32Enum(tTask* task, uint32_t attributeID, const int32_t* value,
                                    tErrorOut* errorInfo) noexcept;
QOVNAI_API int32_t resetDeviceI32Enum(tTask* task, uint32_t attributeID, tErrorOut* errorInfo) noexcept;
