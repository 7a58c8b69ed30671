// The accessors that serve one attribute each of how a task is read and written. The active property is only logged.
//
// Columns: export, type of the value, kind, the library's function, API name, name of the value, line.
#pragma once

#include "qovnai/propertyAccessors.h"

// clang-format off

/// What a waveform read gives: 10287 (samples), 10140 (and timing) or 10141 (and attributes); any other value is
/// -200077. And whether a read of all samples takes what is there instead of waiting for the end of a finite task.
#define QOVNAI_READ_MODE_PROPERTIES(GET, SET, RESET) \
    GET(get1225, int32_t, tEnum, getWaveformAttributeMode, "getWfmAttr", "*ReadWfmAttrValue", 5098) \
    SET(set1225, int32_t, tEnum, setWaveformAttributeMode, "setWfmAttr", "*ReadWfmAttrValue") \
    RESET(reset1225, resetWaveformAttributeMode, "resetWfmAttr") \
    GET(get1215, uint8_t, tBool, getReadAllAvailable, "getReadAllAvailSamp", "*ReadReadAllAvailSampValue", 5208) \
    SET(set1215, uint8_t, tBool, setReadAllAvailable, "setReadAllAvailSamp", "*ReadReadAllAvailSampValue") \
    RESET(reset1215, resetReadAllAvailable, "resetReadAllAvailSamp")

/// The shape of a read's data, and of a write's. A task that cannot read, or cannot write, is -200092.
#define QOVNAI_DATA_SHAPE_PROPERTIES(GET) \
    GET(get217A, uint32_t, tU32, getRawDataWidth<getReader>, "getRawDataWidth", "*ReadRawDataWidthValue", 6287) \
    GET(get217B, uint32_t, tU32, getReaderTotalChannelCount, "getNumChans", "*ReadNumChansValue", 6330) \
    GET(get217C, uint32_t, tU32, getBooleansPerChannel<getReader>, "getDI.NumBooleansPerChan", \
        "*ReadDigitalLinesBytesPerChanValue", 6373) \
    GET(get217D, uint32_t, tU32, getRawDataWidth<getWriter>, "getRawDataWidth", "*WriteRawDataWidthValue", 11601) \
    GET(get217E, uint32_t, tU32, getWriterTotalChannelCount, "getNumChans", "*WriteNumChansValue", 11644) \
    GET(get217F, uint32_t, tU32, getBooleansPerChannel<getWriter>, "getDO.NumBooleansPerChan", \
        "*WriteDigitalLinesBytesPerChanValue", 11687)

// clang-format on

QOVNAI_DECLARE_ON_TASK(QOVNAI_READ_MODE_PROPERTIES)
QOVNAI_DATA_SHAPE_PROPERTIES(QOVNAI_DECLARE_TASK_GET)

// The channels that a read takes, as one text. A get that fails leaves `channelsToRead` alone.
QOVNAI_API int32_t get1823(tTask* task, const tTextIn* activeProperty, uint32_t attributeID, tTextOut* channelsToRead,
                           tErrorOut* errorInfo) noexcept;
QOVNAI_API int32_t set1823(tTask* task, const tTextIn* activeProperty, uint32_t attributeID,
                           const tTextIn* channelsToRead, tErrorOut* errorInfo) noexcept;
QOVNAI_API int32_t reset1823(tTask* task, const tTextIn* activeProperty, uint32_t attributeID,
                             tErrorOut* errorInfo) noexcept;
