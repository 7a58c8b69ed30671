// A scaling strategy tells a reader or writer where each channel's samples lie in the caller's memory. For every block
// of scans the framework calls the strategy, and the strategy calls each channel's scaler with an address and a stride.
#pragma once

#include "qokrxfu/types.h"

namespace nQOGANT100 {

using namespace nQOVOTA100;

/// What the framework needs to find a block's raw data; a strategy only passes it on.
struct tRawSource;
struct tRawSourceInfo;

/// Converts one channel between raw data and the caller's memory, in the direction of the transfer.
class iScaler {
public:
    enum class tScaledDataFormat : uint32_t {
        f64 = 2,
        portU8 = 3,
        portU32 = 4,
        unscaledI16 = 5,
        unscaledI32 = 6,
        unscaledU32 = 7,
        dutyCycleAndFrequency = 8,
        highAndLowTimes = 9,
        highAndLowTicks = 10,
        portU16 = 12,
        // From 16 on a sample is one byte for each line, and only the scaler knows its width.
        lineStates = 17,
        digitalWaveform = 18,
    };

    /// In bytes per sample.
    virtual uint32_t getWidth(tScaledDataFormat format, tStatus2& status) const = 0;
    virtual void scale(void* samples, uint32_t stride, tRawSource* source, tRawSourceInfo* sourceInfo, uint64_t offset,
                       uint64_t scans, tScaledDataFormat format, tStatus2& status) = 0;

protected:
    ~iScaler() = default;
};

using tScaledDataFormat = iScaler::tScaledDataFormat;

constexpr bool hasWidthOfItsOwn(tScaledDataFormat format)
{
    return static_cast<uint32_t>(format) < 16;
}

struct tScaler {
    iScaler* scaler;
};

class iScalingStrategy {
public:
    virtual ~iScalingStrategy() = default;

    virtual tScaledDataFormat getScaledDataFormat() const = 0;
    /// The channels of the transfer, in order, as indexes of the scalers.
    virtual void setChannelIDVtr(const tVector<uint32_t>& channelIDs) = 0;
    virtual void setScalerVtr(const tVector<tScaler>& scalers) = 0;
    /// `capacity` is the number of samples per channel that the whole transfer was asked for.
    virtual void scale(uint64_t capacity, uint64_t firstScan, uint64_t scans, tRawSource* const& source,
                       tRawSourceInfo* const& sourceInfo, tStatus2& status) = 0;
    /// Called at the end of a read, also of one that failed.
    virtual void endScaling(uint64_t capacity, uint64_t transferred, tStatus2& status) = 0;
};

class tScalingStrategy : public iScalingStrategy {
public:
    explicit tScalingStrategy(tScaledDataFormat format) : _format(format) {}

    tScaledDataFormat getScaledDataFormat() const final { return _format; }
    void setChannelIDVtr(const tVector<uint32_t>& channelIDs) final { _channelIDs = &channelIDs; }
    void setScalerVtr(const tVector<tScaler>& scalers) final { _scalers = &scalers; }
    void endScaling(uint64_t, uint64_t, tStatus2&) override {}

    // What the caller's data has room for, or 0 and null when it was sized by the task's own counts. The framework
    // refuses a transfer when they differ from the task's.
    uint32_t channelCount = 0;
    uint32_t lineCountPerChannel = 0;
    const tVector<uint32_t>* lineCounts = nullptr;

protected:
    KYREX_API uint32_t _getMaximumScaledDataWidth(tStatus2& status) const;

    const tScaledDataFormat _format;
    const tVector<uint32_t>* _channelIDs = nullptr;
    const tVector<tScaler>* _scalers = nullptr;
};

} // namespace nQOGANT100
