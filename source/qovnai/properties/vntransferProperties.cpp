// The attributes of reads and writes that the library serves itself.
#include "qokrxa/attributeIDs.h"
#include "qokrxfu/channelStrings.h"
#include "qomarlock/statusDescriptions.h"
#include "qovnai/properties/accessors.h"
#include "qovnai/transferProperties.h"
#include "qovota/tTask.h"

using namespace nQOVNAI100;
using namespace nProperties;

namespace {

// ---- Two read attributes of which the task keeps a copy, so that a read need not look them up.

template <class T>
void setWithCopy(tTask* task, tAttributeID id, T value, T& copy, tStatus2& status)
{
    setSoleAttribute<tAttribute<T>>(task, getReadAttributePtr(task, id, status), value, status);
    if (status.isNotFatal())
        copy = value;
}

template <class T>
void resetWithCopy(tTask* task, tAttributeID id, T& copy, tStatus2& status)
{
    const auto* attribute = resetSoleAttribute<tAttribute<T>>(task, getReadAttributePtr(task, id, status), status);
    if (attribute && status.isNotFatal())
        copy = attribute->desiredValue;
}

void getWaveformAttributeMode(tTask* task, tEnumValue& mode, tStatus2&)
{
    mode = task->readState.waveformAttributeMode;
}

void setWaveformAttributeMode(tTask* task, tEnumValue mode, tStatus2& status)
{
    const std::initializer_list<tEnumValue> allowed{kSamplesOnly, kSamplesAndTiming, kSamplesTimingAndAttributes};

    if (std::ranges::count(allowed, mode) > 0) {
        setWithCopy(task, kReadWaveformAttributeMode, mode, task->readState.waveformAttributeMode, status);
    } else {
        const tDiscreteRangeErrorDescription<tEnumValue> description(mode, kReadWaveformAttributeMode, allowed, status);
        setStatus(status, kErrorInvalidAttributeValue, {"readAttributes", 89}, &description);
    }
}

void resetWaveformAttributeMode(tTask* task, tStatus2& status)
{
    resetWithCopy(task, kReadWaveformAttributeMode, task->readState.waveformAttributeMode, status);
}

void getReadAllAvailable(tTask* task, uint32_t& flag, tStatus2&)
{
    flag = task->readState.readAllAvailable;
}

void setReadAllAvailable(tTask* task, uint32_t flag, tStatus2& status)
{
    setWithCopy(task, kReadAllAvailable, flag, task->readState.readAllAvailable, status);
}

void resetReadAllAvailable(tTask* task, tStatus2& status)
{
    resetWithCopy(task, kReadAllAvailable, task->readState.readAllAvailable, status);
}

// ---- Widths and counts. `kGetSide` is `getReader` or `getWriter`.

template <auto kGetSide>
void getRawDataWidth(tTask* task, uint32_t& width, tStatus2& status)
{
    if (iChannelCounts* side = kGetSide(task, status))
        width = side->getRawDataWidth(status);
}

template <auto kGetSide>
void getBooleansPerChannel(tTask* task, uint32_t& count, tStatus2& status)
{
    if (iChannelCounts* side = kGetSide(task, status))
        count = side->getNumBooleansPerChannel(tChannelKind::digital, tScaledDataFormat::lineStates, status);
}

/// What a failing count gives is still added.
uint32_t countChannels(iChannelCounts* side, std::initializer_list<tChannelKind> kinds, tStatus2& status)
{
    uint32_t total = 0;
    for (const tChannelKind kind : kinds)
        if (side && status.isNotFatal())
            total += side->getNumChannels(kind, status);
    return total;
}

void getReaderTotalChannelCount(tTask* task, uint32_t& count, tStatus2& status)
{
    using enum tChannelKind;
    count = countChannels(getReader(task, status), {analog, digital, counter, other}, status);
}

void getWriterTotalChannelCount(tTask* task, uint32_t& count, tStatus2& status)
{
    using enum tChannelKind;
    count = countChannels(getWriter(task, status), {analog, digital, counter}, status);
}

// ---- The channels to read. Their text passes through the task's active-channel string.

void getChannelsToRead(tTask* task, tTextOut* text, tStatus2& status)
{
    tNameVector names;
    if (iReader* reader = getReader(task, status))
        reader->getChannelsToRead(0, names, status);
    cpVectorToStringWc(names, task->activeChannelString, status);
    scopedWstringToLStr(task->activeChannelString, text, status);
}

void setChannelsToRead(tTask* task, tTextIn text, tStatus2& status)
{
    convertLStrToWideString(text, task->activeChannelString, status);
    tNameVector names;
    parseStringToChannelVectorW(task->activeChannelString, names, status);
    setSoleAttribute<tWstringVtrAttribute>(task, getReadAttributePtr(task, kReadChannels, status), names, status);
}

void resetChannelsToRead(tTask* task, tStatus2& status)
{
    resetSoleAttribute<tWstringVtrAttribute>(task, getReadAttributePtr(task, kReadChannels, status), status);
}

constexpr tFamily kChannelsToRead{.activeEntry = "channels", .idEntry = kUnlogged, .errorEntry = kShortErrorEntry};
constexpr char kChannelsToReadEntry[] = "channelsToRead";

} // namespace

#define GET(name, tValue, tKind, function, apiName, valueName, line)                                                   \
    QOVNAI_GETTER(name, tTask, tValue)                                                                                 \
    {                                                                                                                  \
        return getThrough<tKind, tOfTask>(function, {kOnTask, apiName, valueName, {line}},                             \
                                          {subject, activeProperty, attributeID, errorInfo}, value);                   \
    }
#define SET(name, tValue, tKind, function, apiName, valueName)                                                         \
    QOVNAI_SETTER(name, tTask, tValue)                                                                                 \
    {                                                                                                                  \
        return setThrough<tKind, tOfTask>(function, {kOnTask, apiName, valueName},                                     \
                                          {subject, activeProperty, attributeID, errorInfo}, value);                   \
    }
#define RESET(name, function, apiName)                                                                                 \
    QOVNAI_RESETTER(name, tTask)                                                                                       \
    {                                                                                                                  \
        return resetThrough<tOfTask>(function, {kOnTask, apiName}, {subject, activeProperty, attributeID, errorInfo}); \
    }

QOVNAI_READ_MODE_PROPERTIES(GET, SET, RESET)
QOVNAI_DATA_SHAPE_PROPERTIES(GET)

int32_t get1823(tTask* task, const tTextIn* activeProperty, uint32_t attributeID, tTextOut* channelsToRead,
                tErrorOut* errorInfo) noexcept
{
    return getThrough<tHostText, tOfTask>(getChannelsToRead,
                                          {kChannelsToRead, "getReadChannelsToRead", kChannelsToReadEntry},
                                          {task, activeProperty, attributeID, errorInfo}, channelsToRead);
}

int32_t set1823(tTask* task, const tTextIn* activeProperty, uint32_t attributeID, const tTextIn* channelsToRead,
                tErrorOut* errorInfo) noexcept
{
    return setThrough<tHostText, tOfTask>(setChannelsToRead,
                                          {kChannelsToRead, "setReadChannelsToRead", kChannelsToReadEntry},
                                          {task, activeProperty, attributeID, errorInfo}, channelsToRead);
}

int32_t reset1823(tTask* task, const tTextIn* activeProperty, uint32_t attributeID, tErrorOut* errorInfo) noexcept
{
    return resetThrough<tOfTask>(resetChannelsToRead, {kChannelsToRead, "resetReadChannelsToRead"},
                                 {task, activeProperty, attributeID, errorInfo});
}
