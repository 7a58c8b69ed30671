// The three layouts in which samples lie in host memory. A strategy moves no sample: it tells each channel's scaler
// where that channel's samples are. A write's data is only read, although the scalers take no constant address.
#pragma once

#include <cstring>

#include "qogant/tScalingStrategy.h"

namespace nQOGANT100 {

/// What the layouts share. `T` is the type of a sample.
template <class T>
class tScalingStrategyOf : public tScalingStrategy {
protected:
    using tScalingStrategy::tScalingStrategy;

    /// Only bytes come in formats whose width the scalers decide, so for all other types this is a constant.
    bool isFixedWidth() const { return sizeof(T) > 1 || hasWidthOfItsOwn(_format); }
    size_t commonWidth(tStatus2& status) const
    {
        return isFixedWidth() ? sizeof(T) : _getMaximumScaledDataWidth(status);
    }

    size_t channelsOfTransfer() const { return _channelIDs->size(); }
    iScaler& scalerOf(size_t channel) const { return *(*_scalers)[(*_channelIDs)[channel]].scaler; }

    static std::byte* bytesOf(const void* data) { return static_cast<std::byte*>(const_cast<void*>(data)); }
};

/// Scan after scan, the channels of one scan side by side.
template <class T>
class tInterleavedScalingStrategy final : public tScalingStrategyOf<T> {
public:
    tInterleavedScalingStrategy(tScaledDataFormat format, const T* data)
        : tScalingStrategyOf<T>(format), _data(this->bytesOf(data))
    {
    }

    void scale(uint64_t, uint64_t firstScan, uint64_t scans, tRawSource* const& source,
               tRawSourceInfo* const& sourceInfo, tStatus2& status) override
    {
        const size_t width = this->commonWidth(status);
        const size_t channels = this->channelsOfTransfer();
        const size_t scanSize = channels * width;
        for (size_t k = 0; k < channels; ++k)
            this->scalerOf(k).scale(_data + scanSize * firstScan + k * width, static_cast<uint32_t>(scanSize), source,
                                    sourceInfo, 0, scans, this->_format, status);
    }

private:
    std::byte* _data;
};

/// One row for each channel, each as long as the transfer was asked for.
template <class T>
class tNoninterleavedOutputScalingStrategy : public tScalingStrategyOf<T> {
public:
    tNoninterleavedOutputScalingStrategy(tScaledDataFormat format, const T* data)
        : tScalingStrategyOf<T>(format), _data(this->bytesOf(data))
    {
    }

    void scale(uint64_t capacity, uint64_t firstScan, uint64_t scans, tRawSource* const& source,
               tRawSourceInfo* const& sourceInfo, tStatus2& status) final
    {
        const size_t width = this->commonWidth(status);
        for (size_t k = 0; k < this->channelsOfTransfer(); ++k)
            this->scalerOf(k).scale(_data + (k * capacity + firstScan) * width, static_cast<uint32_t>(width), source,
                                    sourceInfo, 0, scans, this->_format, status);
    }

protected:
    std::byte* _data;
};

/// The same, and after a short read the rows are closed up to the length that was read.
template <class T>
class tNoninterleavedInputScalingStrategy final : public tNoninterleavedOutputScalingStrategy<T> {
public:
    using tNoninterleavedOutputScalingStrategy<T>::tNoninterleavedOutputScalingStrategy;

    void endScaling(uint64_t capacity, uint64_t transferred, tStatus2& status) override
    {
        if (transferred == 0 || transferred >= capacity)
            return;
        // A short read usually ends in an error, under which the framework would not tell the width.
        tStatus2 asking;
        const size_t width = this->commonWidth(asking);
        status.merge(asking);
        for (size_t k = 1; k < this->channelsOfTransfer(); ++k)
            std::memmove(this->_data + k * transferred * width, this->_data + k * capacity * width,
                         transferred * width);
    }
};

/// Each channel in memory of its own, with its own width.
template <class T>
class tArrayPerChannelScalingStrategy final : public tScalingStrategyOf<T> {
public:
    tArrayPerChannelScalingStrategy(tScaledDataFormat format, const tVector<void*>& addresses)
        : tScalingStrategyOf<T>(format), _addresses(addresses)
    {
    }

    void scale(uint64_t, uint64_t firstScan, uint64_t scans, tRawSource* const& source,
               tRawSourceInfo* const& sourceInfo, tStatus2& status) override
    {
        if (scans == 0)
            return;
        for (size_t k = 0; k < this->channelsOfTransfer(); ++k) {
            iScaler& scaler = this->scalerOf(k);
            const uint32_t width = this->isFixedWidth() ? sizeof(T) : scaler.getWidth(this->_format, status);
            scaler.scale(this->bytesOf(_addresses[k]) + width * firstScan, width, source, sourceInfo, 0, scans,
                         this->_format, status);
        }
    }

private:
    const tVector<void*>& _addresses;
};

} // namespace nQOGANT100
