#include "standin/qokrxfu/transfer.h"

#include <cmath>
#include <cstring>
#include <deque>
#include <numeric>

#include "standin/qokrxfu/attributes.h"
#include "standin/qokrxfu/channelStrings.h"

using namespace nQOGANT100;

/// A block's raw data is only its place in the signal.
struct nQOGANT100::tRawSource {
    uint64_t firstSample;
};

uint32_t tScalingStrategy::_getMaximumScaledDataWidth(tStatus2& status) const
{
    uint32_t width = 0;
    for (const uint32_t id : *_channelIDs)
        width = std::max(width, (*_scalers)[id].scaler->getWidth(_format, status));
    return width;
}

namespace nStandIn {

/// Reads as "format 2", with the counts that the caller stated.
template <>
struct tValueTraits<tScalingStrategy> {
    static tValue toValue(const tScalingStrategy& strategy)
    {
        std::string text = "format " + tValue(strategy.getScaledDataFormat()).text;
        if (strategy.channelCount != 0)
            text += " channels " + std::to_string(strategy.channelCount);
        if (strategy.lineCountPerChannel != 0)
            text += " lines " + std::to_string(strategy.lineCountPerChannel);
        if (strategy.lineCounts)
            text += " lines " + nStandIn::toValue(*strategy.lineCounts).text;
        return text;
    }
};

namespace {

/// Calls `use` with a value of the format's sample type.
void withSampleType(tScaledDataFormat format, auto use)
{
    using enum iScaler::tScaledDataFormat;
    switch (format) {
    case f64: return use(double{});
    case portU16: return use(uint16_t{});
    case unscaledI16: return use(int16_t{});
    case unscaledI32: return use(int32_t{});
    case portU32:
    case unscaledU32: return use(uint32_t{});
    case dutyCycleAndFrequency: return use(tCounterDutyCycleAndFrequencyF64{});
    case highAndLowTimes: return use(tCounterHighAndLowTimesF64{});
    case highAndLowTicks: return use(tCounterHighAndLowTicks<uint32_t>{});
    default: return use(uint8_t{});
    }
}

struct tChannelScaler : iScaler {
    uint32_t getWidth(tScaledDataFormat format, tStatus2&) const final
    {
        uint32_t width = lineCount;
        if (hasWidthOfItsOwn(format))
            withSampleType(format, [&](auto sample) { width = sizeof sample; });
        return width;
    }

    /// Among the channels of its kind.
    uint32_t position = 0;
    uint32_t lineCount = 0;
};

struct tInputScaler final : tChannelScaler {
    void scale(void* samples, uint32_t stride, tRawSource* source, tRawSourceInfo*, uint64_t, uint64_t scans,
               tScaledDataFormat format, tStatus2&) override
    {
        auto* next = static_cast<uint8_t*>(samples);
        const uint64_t first = source->firstSample;
        const uint32_t channel = position;
        if (hasWidthOfItsOwn(format)) {
            withSampleType(format, [&]<class T>(T) {
                for (uint64_t i = first; i < first + scans; ++i, next += stride)
                    *reinterpret_cast<T*>(next) = signalOf<T>(channel, i);
            });
            return;
        }
        for (uint64_t i = first; i < first + scans; ++i, next += stride)
            for (uint32_t line = 0; line < lineCount; ++line)
                next[line] = lineStateOf(channel, i, line);
    }
};

struct tOutputScaler final : tChannelScaler {
    void scale(void* samples, uint32_t stride, tRawSource*, tRawSourceInfo*, uint64_t, uint64_t scans,
               tScaledDataFormat format, tStatus2& status) override
    {
        const auto* next = static_cast<const uint8_t*>(samples);
        if (journalIsOn.load(std::memory_order_relaxed)) {
            const uint32_t width = getWidth(format, status);
            for (uint64_t i = 0; i < scans; ++i, next += stride)
                written.insert(written.end(), next, next + width);
            return;
        }
        // For benchmarks: touch every sample, and keep none.
        uint8_t sum = 0;
        for (uint64_t i = 0; i < scans; ++i, next += stride)
            sum ^= *next;
        checksum = sum;
    }

    std::vector<uint8_t> written;
    uint8_t checksum = 0;
};

tChannelKind kindOf(tChannelClass channelClass)
{
    return static_cast<tChannelKind>(static_cast<uint32_t>(channelClass) / 2 + 1);
}

bool isInput(tChannelClass channelClass)
{
    using enum tChannelClass;
    return channelClass == analogInput || channelClass == digitalInput || channelClass == counterInput;
}

/// What reader and writer share: the channels of their direction, and the walk through a transfer's blocks.
template <class tInterface, class tOwnScaler>
class tEndpoint : public tTaskPart, public tInterface {
public:
    explicit tEndpoint(tStandInTask& task) : _task(task) {}

    void channelAdded(const tChannel& channel) override
    {
        if (isInput(channel.channelClass) != std::is_same_v<tInterface, iReader>)
            return;
        tVector<uint32_t>& ids = idsOf(kindOf(channel.channelClass));
        tOwnScaler& scaler = ownScalers.emplace_back();
        scaler.position = static_cast<uint32_t>(ids.size());
        scaler.lineCount = channel.lineCount;
        _names.push_back(channel.name);
        _isDamaged |= !_scalers.push_back({&scaler}) || !ids.push_back(static_cast<uint32_t>(_scalers.size() - 1));
    }

    uint32_t getNumChannels(tChannelKind kind, tStatus2& status) override
    {
        return recordOperation(__func__, kind, status) ? static_cast<uint32_t>(idsOf(kind).size()) : 0;
    }
    uint32_t getNumBooleansPerChannel(tChannelKind kind, tScaledDataFormat format, tStatus2& status) override
    {
        uint32_t lines = 0;
        if (recordOperation(__func__, kind, format, status))
            for (const uint32_t id : idsOf(kind))
                lines = std::max(lines, ownScalers[id].lineCount);
        return lines;
    }
    uint32_t getRawDataWidth(tStatus2& status) override { return recordOperation(__func__, status) ? kRawBits / 8 : 0; }

    tVector<uint32_t>& idsOf(tChannelKind kind) { return _idsByKind[static_cast<size_t>(kind) - 1]; }

    tTransferSettings settings;
    std::deque<tOwnScaler> ownScalers;

protected:
    static constexpr uint32_t kRawBits = 16;

    uint32_t rawBitsPerScan() const { return settings.rawBitsPerScan.value_or(kRawBits * _scalers.size()); }

    /// Waits, and gives how many of the samples can be moved.
    uint64_t admit(uint64_t samples, tStatus2& status)
    {
        if (!_task.passWait(status))
            return 0;
        if (samples > settings.sampleLimit)
            setFrameworkStatus(status, kStandInTimeout, "transfer");
        return std::min(samples, settings.sampleLimit);
    }

    /// Gives the count to report.
    uint64_t transfer(tChannelKind kind, uint64_t samples, tScalingStrategy& strategy, tStatus2& status)
    {
        const tVector<uint32_t>& ids = idsOf(kind);
        if (const int32_t refusal = judge(ids, strategy)) {
            setFrameworkStatus(status, refusal, __func__);
            return 0;
        }
        strategy.setChannelIDVtr(ids);
        strategy.setScalerVtr(_scalers);

        const uint64_t count = admit(samples, status);
        tRawSource block{};
        for (uint64_t done = 0; done < count; done += settings.blockSize) {
            block.firstSample = _position + done;
            strategy.scale(samples, done, std::min(settings.blockSize, count - done), &block, nullptr, status);
        }
        _lastStart = std::exchange(_position, _position + count);
        strategy.endScaling(samples, count, status);
        return count + settings.countOffset;
    }

    tStandInTask& _task;
    std::vector<std::string> _names;
    /// The first sample of the last transfer.
    uint64_t _lastStart = 0;

private:
    int32_t judge(const tVector<uint32_t>& ids, const tScalingStrategy& strategy) const
    {
        if (_isDamaged)
            return kStandInOutOfMemory;
        if (ids.empty())
            return kStandInNoChannelsOfKind;
        if (strategy.channelCount != 0 && strategy.channelCount != ids.size())
            return kStandInWrongChannelCount;
        if (strategy.lineCounts || strategy.lineCountPerChannel != 0)
            for (size_t i = 0; i < ids.size(); ++i)
                if (ownScalers[ids[i]].lineCount !=
                    (strategy.lineCounts ? (*strategy.lineCounts)[i] : strategy.lineCountPerChannel))
                    return kStandInWrongLineCount;
        return 0;
    }

    tVector<tScaler> _scalers;
    tVector<uint32_t> _idsByKind[4];
    uint64_t _position = 0;
    bool _isDamaged = false;
};

class tReader final : public tEndpoint<iReader, tInputScaler> {
public:
    static constexpr tPartSlot kSlot = tPartSlot::input;
    using tEndpoint::tEndpoint;

    iAttribute* getAttribute(tAttributeID id, tStatus2& status) override
    {
        return recordService(__func__, id, status) ? findAttribute(&_task, onReader, id) : nullptr;
    }
    void getChannelsToRead(uint32_t reserved, tNameVector& names, tStatus2& status) override
    {
        if (recordOperation(__func__, reserved, status))
            storeNames(_names, names, status);
    }
    uint32_t getLineCount(tChannelKind kind, uint32_t channel, tScaledDataFormat format, tStatus2& status) override
    {
        return recordOperation(__func__, kind, channel, format, status) ? ownScalers[idsOf(kind)[channel]].lineCount
                                                                        : 0;
    }
    uint32_t getRawBitsPerScan(tStatus2& status) override
    {
        return recordOperation(__func__, status) ? rawBitsPerScan() : 0;
    }

    void readScaled(tChannelKind kind, uint64_t samples, tScalingStrategy& strategy, uint64_t& samplesRead, void*,
                    tStatus2& status) override
    {
        if (recordOperation(__func__, kind, samples, strategy, status))
            samplesRead = transfer(kind, samples, strategy, status);
    }
    void readRaw(uint64_t scans, void* buffer, uint64_t& scansRead, void*, tStatus2& status) override
    {
        if (!recordOperation(__func__, scans, status))
            return;
        const uint64_t count = admit(scans, status);
        std::iota(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + (count * rawBitsPerScan() + 7) / 8,
                  uint8_t{1});
        scansRead = count + settings.countOffset;
    }
    void readScaledWithAttributes(tChannelKind kind, uint64_t samples, tScalingStrategy& strategy,
                                  uint64_t& samplesRead, iMultiChannelStreamAttributes2* attributes,
                                  tStatus2& status) override
    {
        if (!recordOperation(__func__, kind, samples, strategy, attributes, status))
            return;
        samplesRead = transfer(kind, samples, strategy, status);
        if (samplesRead == samples)
            deliver(kind, attributes, status);
    }
    void finishAttributes(tChannelKind kind, iMultiChannelStreamAttributes2* attributes, tStatus2& status) override
    {
        if (recordOperation(__func__, kind, attributes, status))
            deliver(kind, attributes, status);
    }

private:
    static tZJTimeRelative toTime(double seconds)
    {
        return {static_cast<uint64_t>(std::ldexp(seconds - std::floor(seconds), 64)),
                static_cast<int64_t>(std::floor(seconds))};
    }

    /// The clock starts at second 0 and runs at the sample clock's rate, 1000 per second when there is none.
    void deliver(tChannelKind kind, iMultiChannelStreamAttributes2* attributes, tStatus2& status)
    {
        if (!attributes)
            return;
        const auto* clock = findAttribute<tF64Attribute>(&_task, onTiming(), kStandInSampleClockRate);
        const double rate = clock && clock->coercedValue != 0 ? clock->coercedValue : 1000;
        const tZJTimeRelative start = toTime(static_cast<double>(_lastStart) / rate);
        const tZJTimeRelative dt = toTime(1 / rate);
        for (const uint32_t id : idsOf(kind)) {
            const uint32_t channel = ownScalers[id].position;
            attributes->setT0(channel, {start.fraction, start.seconds}, status);
            attributes->setDt(channel, dt, status);
            attributes->setStringAttribute(channel, _nameKey, tString(_names[id]), status);
            attributes->setF64Attribute(channel, _rateKey, rate, status);
            attributes->setInt32AttributeA(channel, _channelKey, static_cast<int32_t>(channel), status);
            attributes->setInt32AttributeB(channel, _linesKey, static_cast<int32_t>(ownScalers[id].lineCount), status);
        }
    }

    const tString _nameKey{"name"};
    const tString _rateKey{"rate"};
    const tString _channelKey{"channel"};
    const tString _linesKey{"lines"};
};

class tWriter final : public tEndpoint<iWriter, tOutputScaler> {
public:
    static constexpr tPartSlot kSlot = tPartSlot::output;
    using tEndpoint::tEndpoint;

    iAttribute* getWriteAttribute(tAttributeID id, tStatus2& status) override
    {
        return recordService(__func__, id, status) ? findAttribute(&_task, onWriter, id) : nullptr;
    }
    uint32_t getRawBytesPerScan(tStatus2& status) override
    {
        return recordOperation(__func__, status) ? rawBitsPerScan() / 8 : 0;
    }

    void writeScaled(tChannelKind kind, uint64_t samples, tScalingStrategy& strategy, uint64_t& samplesWritten,
                     tStatus2& status) override
    {
        if (!recordOperation(__func__, kind, samples, strategy, status))
            return;
        lastKind = kind;
        if (journalIsOn.load(std::memory_order_relaxed))
            for (tOutputScaler& scaler : ownScalers)
                scaler.written.clear();
        // Samples that nobody has counted the lines of cannot be read safely.
        if (samples > 0 && !hasWidthOfItsOwn(strategy.getScaledDataFormat()) && !strategy.lineCounts &&
            strategy.lineCountPerChannel == 0)
            setFrameworkStatus(status, kStandInWrongLineCount, __func__);
        else
            samplesWritten = transfer(kind, samples, strategy, status);
    }
    void writeRaw(uint32_t scans, const void* bytes, uint64_t& scansWritten, tStatus2& status) override
    {
        if (!recordOperation(__func__, scans, status))
            return;
        lastKind.reset();
        scansWritten = admit(scans, status);
        const auto* first = static_cast<const uint8_t*>(bytes);
        ownScalers.front().written.assign(first, first + scansWritten * (rawBitsPerScan() / 8));
    }

    tStandInAttribute<tU32Attribute> autoStart{0};
    /// None after a raw write.
    std::optional<tChannelKind> lastKind;
};

} // namespace

tTransferSettings& inputOf(iTask* task)
{
    return standIn(task).part<tReader>().settings;
}

tTransferSettings& outputOf(iTask* task)
{
    return standIn(task).part<tWriter>().settings;
}

const std::vector<uint8_t>& bytesWritten(iTask* task, size_t channel)
{
    tWriter& writer = standIn(task).part<tWriter>();
    return writer.ownScalers.at(writer.lastKind ? writer.idsOf(*writer.lastKind)[channel] : channel).written;
}

void connectTransfer(tStandInTask& task, const tChannel& channel)
{
    if (isInput(channel.channelClass)) {
        task.reader = &task.part<tReader>();
    } else {
        tWriter& writer = task.part<tWriter>();
        task.writer = &writer;
        task.autoStartAttribute = &writer.autoStart;
    }
}

} // namespace nStandIn

int64_t nQOVOTA100::MAPICalculateNumberOfSamplesToRead(tTask* task, tStatus2& status)
{
    return nStandIn::recordOperation(__func__, task, status) ? nStandIn::inputOf(task).samplesToRead : 0;
}
