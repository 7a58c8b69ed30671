// The accessors that serve one attribute of a task each. Unless a comment says otherwise, the active property is only
// logged.
//
// Columns: export, type of the value, kind (for a time, its objects), API name, name of the value, line.
#pragma once

#include "qovnai/propertyAccessors.h"

// clang-format off

/// The task itself. A null array is -50352.
#define QOVNAI_TASK_PROPERTIES(GET) \
    GET(get1273, tTextArrayOut, tTaskNames, "getChannels", "TaskChannelsValue") \
    GET(get2181, uint32_t, tU32, "getNumChans", "*TaskNumChansValue", 10136) \
    GET(get230E, tTextArrayOut, tTaskNames, "getDevices", "TaskDevicesValue") \
    GET(get29BA, uint32_t, tU32, "getNumDevices", "*TaskNumDevicesValue", 10221) \
    GET(get1274, uint8_t, tBool, "getDone", "*TaskCompleteValue", 10263)

/// Buffer sizes, in samples. One that exceeds 32 bits is -50175.
#define QOVNAI_BUFFER_PROPERTIES(GET, SET, RESET) \
    GET(get186C, uint32_t, tBufferSize, "getInput.BufSize", "*BufInputBufSizeValue", 58) \
    SET(set186C, uint32_t, tBufferSize, "setInput.BufSize", "*BufInputBufSizeValue") \
    RESET(reset186C, "resetInput.BufSize") \
    GET(get230A, uint32_t, tBufferSize, "getInput.OnbrdBufSize", "*BufInputOnbrdBufSizeValue", 170) \
    GET(get186D, uint32_t, tBufferSize, "getOutput.BufSize", "*BufOutputBufSizeValue", 215) \
    SET(set186D, uint32_t, tBufferSize, "setOutput.BufSize", "*BufOutputBufSizeValue") \
    RESET(reset186D, "resetOutput.BufSize") \
    GET(get230B, uint32_t, tBufferSize, "getOutput.OnbrdBufSize", "*BufOutputOnbrdBufSizeValue", 327) \
    SET(set230B, uint32_t, tBufferSize, "setOutput.OnbrdBufSize", "*BufOutputOnbrdBufSizeValue") \
    RESET(reset230B, "resetOutput.OnbrdBufSize")

/// Faults that a read has met, in pairs: whether there is one, and the channels or devices that have it. A null array
/// is -50352.
#define QOVNAI_READ_STATUS_PROPERTIES(GET) \
    GET(get2A98, uint8_t, tBool, "getCommonModeRangeErrorChansExist", \
        "*ReadCommonModeRangeErrorChansExistValue", 5319) \
    GET(get2A99, tTextArrayOut, tStatusNames, "getCommonModeRangeErrorChans", "ReadCommonModeRangeErrorChansValue") \
    GET(get3088, uint8_t, tBool, "getExcitFaultChansExist", "*ReadExcitFaultChansExistValue", 5407) \
    GET(get3089, tTextArrayOut, tStatusNames, "getExcitFaultChans", "ReadExcitFaultChansValue") \
    GET(get29E6, uint8_t, tBool, "getOvercurrentChansExist", "*ReadOvercurrentChansExistValue", 5495) \
    GET(get29E7, tTextArrayOut, tStatusNames, "getOvercurrentChans", "ReadOvercurrentChansValue") \
    GET(get3081, uint8_t, tBool, "getOvertemperatureChansExist", "*ReadOvertemperatureChansExistValue", 5583) \
    GET(get3082, tTextArrayOut, tStatusNames, "getOvertemperatureChans", "ReadOvertemperatureChansValue") \
    GET(get3100, uint8_t, tBool, "getOpenChansExist", "*ReadOpenChansExistValue", 5671) \
    GET(get3101, tTextArrayOut, tStatusNames, "getOpenChans", "ReadOpenChansValue") \
    GET(get2A09, uint8_t, tBool, "getOpenCurrentLoopChansExist", "*ReadOpenCurrentLoopChansExistValue", 5759) \
    GET(get2A0A, tTextArrayOut, tStatusNames, "getOpenCurrentLoopChans", "ReadOpenCurrentLoopChansValue") \
    GET(get2A96, uint8_t, tBool, "getOpenThrmcplChansExist", "*ReadOpenThrmcplChansExistValue", 5847) \
    GET(get2A97, tTextArrayOut, tStatusNames, "getOpenThrmcplChans", "ReadOpenThrmcplChansValue") \
    GET(get2174, uint8_t, tBool, "getOverloadedChansExist", "*ReadOverloadedChansExistValue", 5935) \
    GET(get2175, tTextArrayOut, tStatusNames, "getOverloadedChans", "ReadOverloadedChansValue") \
    GET(get3118, uint8_t, tBool, "getPLL.UnlockedChansExist", "*ReadPLLUnlockedChansExistValue", 6023) \
    GET(get3119, tTextArrayOut, tStatusNames, "getPLL.UnlockedChans", "ReadPLLUnlockedChansValue") \
    GET(get313D, uint8_t, tBool, "getSync.UnlockedChansExist", "*ReadSyncUnlockedChansExistValue", 6111) \
    GET(get313E, tTextArrayOut, tStatusNames, "getSync.UnlockedChans", "ReadSyncUnlockedChansValue") \
    GET(get2F70, uint8_t, tBool, "getAccessoryInsertionOrRemovalDetected", \
        "*ReadAccessoryInsertionOrRemovalDetectedValue", 6199) \
    GET(get2F71, tTextArrayOut, tStatusNames, "getDevsWithInsertedOrRemovedAccessories", \
        "ReadDevsWithInsertedOrRemovedAccessoriesValue")

/// The same for writes.
#define QOVNAI_WRITE_STATUS_PROPERTIES(GET) \
    GET(get29E8, uint8_t, tBool, "getOvercurrentChansExist", "*WriteOvercurrentChansExistValue", 10985) \
    GET(get29E9, tTextArrayOut, tStatusNames, "getOvercurrentChans", "WriteOvercurrentChansValue") \
    GET(get2A84, uint8_t, tBool, "getOvertemperatureChansExist", "*WriteOvertemperatureChansExistValue", 11073) \
    GET(get3083, tTextArrayOut, tStatusNames, "getOvertemperatureChans", "WriteOvertemperatureChansValue") \
    GET(get30BB, uint8_t, tBool, "getExternalOvervoltageChansExist", \
        "*WriteExternalOvervoltageChansExistValue", 11161) \
    GET(get30BC, tTextArrayOut, tStatusNames, "getExternalOvervoltageChans", "WriteExternalOvervoltageChansValue") \
    GET(get3084, uint8_t, tBool, "getOverloadedChansExist", "*WriteOverloadedChansExistValue", 11249) \
    GET(get3085, tTextArrayOut, tStatusNames, "getOverloadedChans", "WriteOverloadedChansValue") \
    GET(get29EA, uint8_t, tBool, "getOpenCurrentLoopChansExist", "*WriteOpenCurrentLoopChansExistValue", 11337) \
    GET(get29EB, tTextArrayOut, tStatusNames, "getOpenCurrentLoopChans", "WriteOpenCurrentLoopChansValue") \
    GET(get29EC, uint8_t, tBool, "getPowerSupplyFaultChansExist", "*WritePowerSupplyFaultChansExistValue", 11425) \
    GET(get29ED, tTextArrayOut, tStatusNames, "getPowerSupplyFaultChans", "WritePowerSupplyFaultChansValue") \
    GET(get313F, uint8_t, tBool, "getSync.UnlockedChansExist", "*WriteSyncUnlockedChansExistValue", 11513) \
    GET(get3140, tTextArrayOut, tStatusNames, "getSync.UnlockedChans", "WriteSyncUnlockedChansValue")

/// Points in time. The active property names channels, or the devices whose timing is meant; none stands for all. A get
/// that fails gives the time zero.
#define QOVNAI_TIME_PROPERTIES(GET, SET, RESET) \
    GET(get229A, tHostTimestamp, tChannels, "getAIChanCalCalDate") \
    SET(set229A, tHostTimestamp, tChannels, "setAIChanCalCalDate") \
    RESET(reset229A, tChannels, "resetAIChanCalCalDate") \
    GET(get229B, tHostTimestamp, tChannels, "getAIChanCalExpDate") \
    SET(set229B, tHostTimestamp, tChannels, "setAIChanCalExpDate") \
    RESET(reset229B, tChannels, "resetAIChanCalExpDate") \
    GET(get304D, tHostTimestamp, tTiming, "getStartTimeWhen") \
    SET(set304D, tHostTimestamp, tTiming, "setStartTimeWhen") \
    RESET(reset304D, tTiming, "resetStartTimeWhen") \
    GET(get3131, tHostTimestamp, tTiming, "getArmStartTimeWhen") \
    SET(set3131, tHostTimestamp, tTiming, "setArmStartTimeWhen") \
    RESET(reset3131, tTiming, "resetArmStartTimeWhen") \
    GET(get3137, tHostTimestamp, tTiming, "getSyncPulseTimeWhen") \
    SET(set3137, tHostTimestamp, tTiming, "setSyncPulseTimeWhen") \
    RESET(reset3137, tTiming, "resetSyncPulseTimeWhen") \
    GET(get3182, tHostTimestamp, tTiming, "getFirstSampClkWhen") \
    SET(set3182, tHostTimestamp, tTiming, "setFirstSampClkWhen") \
    RESET(reset3182, tTiming, "resetFirstSampClkWhen") \
    GET(get313A, tHostTimestamp, tTiming, "getFirstSampTimestampVal") \
    GET(get314B, tHostTimestamp, tTiming, "getStartTrigTimestampVal") \
    GET(get312F, tHostTimestamp, tTiming, "getRefTrigTimestampVal") \
    GET(get3134, tHostTimestamp, tTiming, "getArmStartTrigTimestampVal")

// clang-format on

QOVNAI_TASK_PROPERTIES(QOVNAI_DECLARE_TASK_OWN_GET)
QOVNAI_DECLARE_ON_TASK(QOVNAI_BUFFER_PROPERTIES)
QOVNAI_READ_STATUS_PROPERTIES(QOVNAI_DECLARE_TASK_GET)
QOVNAI_WRITE_STATUS_PROPERTIES(QOVNAI_DECLARE_TASK_GET)
QOVNAI_DECLARE_ON_TASK(QOVNAI_TIME_PROPERTIES)

/// The task's name. A get that fails leaves `name` alone.
QOVNAI_API int32_t get1276(tTask* task, uint32_t attributeID, tTextOut* name, tErrorOut* errorInfo) noexcept;

/// The units that the data sheet of a channel's sensor gives.
QOVNAI_API int32_t get21E0(tTask* task, const tTextIn* channel, uint32_t attributeID, tTextOut* units,
                           tErrorOut* errorInfo) noexcept;

// The physical channel of the named channels. A set of more than one name is -200098.
QOVNAI_API int32_t get18F5(tTask* task, const tTextIn* channels, uint32_t attributeID, tTextOut* name,
                           tErrorOut* errorInfo) noexcept;
QOVNAI_API int32_t set18F5(tTask* task, const tTextIn* channels, uint32_t attributeID, const tTextIn* name,
                           tErrorOut* errorInfo) noexcept;

/// A flag of the named channels: the low byte of the driver's value. The call is not logged.
QOVNAI_API int32_t get2304(tTask* task, const tTextIn* channels, uint32_t attributeID, uint8_t* value,
                           tErrorOut* errorInfo) noexcept;
