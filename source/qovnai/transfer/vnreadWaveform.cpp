// Reads of waveforms. The reader writes straight into each waveform's own data.
#include <cmath>

#include "qokrxa/attributeIDs.h"
#include "qokrxfu/tConstCache.h"
#include "qovnai/bridge/tTaskLock.h"
#include "qovnai/read.h"
#include "qovnai/transfer/tRead.h"
#include "qovnai/transfer/tWaveformAttributesCallback.h"
#include "qovnai/transfer/tWaveformSet.h"
#include "qovota/genericAttributes.h"

using namespace nQOVNAI100;

namespace {

constexpr tOrigin at(uint32_t line)
{
    return {kReadSource, line};
}

// ---- How much to read.

int32_t convertDurationToSamples(tTask* task, double duration, tStatus2& status)
{
    const auto refuse = [&](int32_t code, uint32_t line) {
        setStatus(status, code, {"read", line});
        return 0;
    };

    if (std::abs(duration) <= kTimeTolerance)
        return 0;
    if (timesAgree(duration, kAllSamples))
        return kAllSamples;
    if (duration < 0)
        return refuse(kErrorNegativeDuration, 95);

    tEnumValue timingType = 0;
    getTimingAttribute<tI32Attribute>(task, tConstCache::emptyListW, kSampleTimingType, timingType, status);
    if (timingType != kSampleClockTiming)
        return refuse(kErrorDurationNeedsSampleClock, 107);
    double rate = 0;
    getTimingAttribute<tF64Attribute>(task, tConstCache::emptyListW, kSampleClockRate, rate, status);

    const double samples = std::floor(rate * duration + kTimeTolerance);
    if (std::isnan(samples) || samples > INT32_MAX)
        return refuse(kErrorDurationTooLong, 124);
    return samples >= 1 ? static_cast<int32_t>(samples) : refuse(kErrorDurationTooShort, 131);
}

struct tSampleCount : tNumber<int32_t> {
    int32_t samples(tTask*, tChannelKind, tStatus2&) const { return value; }
};

struct tDuration : tNumber<double> {
    /// Of the status when the task has no channel of the kind.
    tLine line;

    int32_t samples(tTask* task, tChannelKind kind, tStatus2& status) const
    {
        iReader* reader = getReader(task, status);
        if (reader && reader->getNumChannels(kind, status) == 0)
            setStatus(status, kErrorNoChannelsOfKind, at(line.number));
        return status.isNotFatal() ? convertDurationToSamples(task, value, status) : 0;
    }
};

// ---- Sizing a waveform.

int32_t resize(tRead&, tWaveformType<double>, uint32_t, iHostWaveform& waveform, uint32_t samples)
{
    return waveform.setSampleCount(samples);
}

int32_t resize(tRead& read, tWaveformType<uint8_t> type, uint32_t channel, iHostWaveform& waveform, uint32_t samples)
{
    // Under the error that ended a short read the reader would answer 0, and the samples read would be lost.
    tStatus2 asking;
    const uint32_t lines = read.reader->getLineCount(type.kind, channel, type.format, asking);
    read.status.merge(asking);
    return asking.isFatal() ? 0 : waveform.setDigitalSize(samples, lines, 0);
}

template <class T>
[[gnu::always_inline]] inline void prepareWaveform(tRead& read, tWaveformType<T> type, uint32_t channel,
                                                   iHostWaveform& waveform, tWaveformBlock& block, uint32_t samples)
{
    tStatus2& status = read.status;
    if (status.isFatal())
        return;
    if (const int32_t result = resize(read, type, channel, waveform, samples)) [[unlikely]] {
        setStatus(status, result, at(type.kIsDigital ? 321 : 267));
        // The host's memory manager reports a full memory as a positive code, which would pass for a warning; the
        // waveform has no room for the samples all the same.
        if (status.isNotFatal())
            setStatus(status, kErrorOutOfMemory, at(type.kIsDigital ? 321 : 267));
    }
    if (status.isNotFatal())
        mergeHostResult(waveform.fillBlock(tWaveformAccess::writing, &block), at(type.kIsDigital ? 328 : 274), status);
}

/// Reads into waveforms that are prepared, and leaves in their blocks what is to be handed back.
template <class T>
void readPrepared(tRead& read, tWaveformType<T> type, uint32_t samples, tScalingStrategy& strategy,
                  std::span<iHostWaveform* const> waveforms, std::span<tWaveformBlock> blocks)
{
    const tEnumValue mode = read.task->readState.waveformAttributeMode;
    tWaveformAttributesCallback callback(blocks);
    if (mode == kSamplesTimingAndAttributes)
        callback.setWaveforms(waveforms);
    const bool wantsTiming = mode == kSamplesAndTiming || mode == kSamplesTimingAndAttributes;
    iMultiChannelStreamAttributes2* const attributes = wantsTiming ? &callback : nullptr;

    const uint64_t samplesRead = read.run(samples, [&](uint64_t& count) {
        read.reader->readScaledWithAttributes(type.kind, samples, strategy, count, attributes, read.status);
    });

    if (samplesRead != samples) {
        const auto count = static_cast<uint32_t>(samplesRead);
        for (uint32_t i = 0; i < waveforms.size(); ++i) {
            if (waveforms[i])
                mergeHostResult(resize(read, type, i, *waveforms[i], count), at(type.kIsDigital ? 359 : 294),
                                read.status);
            blocks[i].sampleCount = static_cast<int32_t>(count);
        }
        if (tStatus2 dropped; count != 0)
            read.reader->finishAttributes(type.kind, attributes, dropped);
    }
    if (!wantsTiming)
        for (tWaveformBlock& block : blocks)
            block.dt = 1;
}

// ---- A waveform for each channel.

template <class T>
void makeEmpty(tWaveformType<T> type, iHostWaveformArray& array, uint32_t channels = 0)
{
    array.resizeWaveforms(type.kKind, channels, 0);
}

template <class T>
void readInto(tRead& read, tWaveformType<T> type, int32_t numSamples, iHostWaveformArray& array)
{
    constexpr int32_t kSizedOneByOne = -1;

    const uint32_t channels = read.channelCount(type.kind);
    const uint32_t samples = read.samplesToRead(numSamples);
    if (!read.isClean())
        return makeEmpty(type, array, channels);

    const tWaveformSet set(channels, read.status);
    if (!set.exists()) {
        read.status.setCode(kErrorOutOfMemory);
        return makeEmpty(type, array, channels);
    }
    const int32_t size = type.kIsDigital ? kSizedOneByOne : static_cast<int32_t>(samples);
    mergeHostResult(array.resizeWaveforms(type.kKind, channels, size), at(type.kIsDigital ? 880 : 550), read.status);
    if (!read.isClean())
        return makeEmpty(type, array, channels);

    tVector<void*>& addresses = type.dataAddressesIn(read.task->readState);
    {
        tListRefill refill(addresses, channels);
        tStatus2& status = read.status;
        iHostWaveform** const waveforms = set.waveforms.data();
        tWaveformBlock* const blocks = set.blocks.data();
        // Every waveform is reached even after a failure, so that none keeps samples that were never read.
        for (uint32_t i = 0; i < channels; ++i) {
            mergeHostResult(array.getWaveform(i, &waveforms[i]), at(type.kIsDigital ? 889 : 566), status);
            if (iHostWaveform* const waveform = waveforms[i]) [[likely]]
                prepareWaveform(read, type, i, *waveform, blocks[i], samples);
            else
                setStatus(status, kErrorWaveformMissing, at(348));
            refill.put(blocks[i].data, status);
        }
    }
    tArrayPerChannelScalingStrategy<T> strategy(type.format, addresses);
    readPrepared(read, type, samples, strategy, set.waveforms, set.blocks);
}

// ---- The waveform of the only channel. It is the caller's, and so is not released.

template <class T>
void makeEmpty(tWaveformType<T> type, iHostWaveform& waveform)
{
    if (type.kIsDigital)
        waveform.setDigitalSize(0, 0, 0);
    else
        waveform.setSampleCount(0);
}

template <class T>
void readInto(tRead& read, tWaveformType<T> type, int32_t numSamples, iHostWaveform& waveform)
{
    const uint32_t samples = read.samplesToRead(numSamples);
    // Without a digital channel there are no lines to size it by; the reader says what is wrong.
    const bool canBeSized = !type.kIsDigital || read.channelCount(type.kind) != 0;
    if (!read.isClean())
        return makeEmpty(type, waveform);

    tWaveformBlock block{};
    if (canBeSized)
        prepareWaveform(read, type, 0, waveform, block, samples);
    tInterleavedScalingStrategy<T> strategy(type.format, static_cast<const T*>(block.data));
    strategy.channelCount = 1;
    iHostWaveform* const reached = &waveform;
    readPrepared(read, type, samples, strategy, {&reached, canBeSized ? 1u : 0u}, {&block, 1});

    if (block.sampleCount != 0)
        mergeHostResult(waveform.handBackBlock(&block), at(type.kIsDigital ? 1151 : 827), read.status);
}

template <class T, class tAmount, class tHostObject>
int32_t readWaveforms(const char* apiName, tWaveformType<T> type, tTask* task, tAmount amount, double timeout,
                      tHostObject* output, tErrorOut errorInfo)
{
    tCall call({apiName, kReadSource}, task, errorInfo);
    call.logParameters(taskName(task), amount, number("timeout", timeout));
    const tTaskLock lock(task, call.status);
    const tWaveforms<tHostObject> waveforms{{}, output, type.kKind};
    if (waveforms.check(call)) {
        const int32_t numSamples = call.isClean() ? amount.samples(task, type.kind, call.status) : 0;
        if (call.isClean()) {
            tRead read(task, timeout, call.status);
            readInto(read, type, numSamples, *output);
        } else {
            makeEmpty(type, *output);
        }
    }
    return call.finish(loggedAsResult(waveforms), errorReport());
}

} // namespace

int32_t DAQRead1ChanNSampWfm(tTask* task, int32_t numSamples, double timeout, iHostWaveform* waveform,
                             tErrorOut errorInfo) noexcept
{
    return readWaveforms("DAQRead1ChanNSampWfm", kAnalogWaveforms, task, tSampleCount{number("numSamples", numSamples)},
                         timeout, waveform, errorInfo);
}

int32_t DAQRead1ChanNSampWfmDuration(tTask* task, double duration, double timeout, iHostWaveform* waveform,
                                     tErrorOut errorInfo) noexcept
{
    return readWaveforms("DAQRead1ChanNSampWfmDuration", kAnalogWaveforms, task,
                         tDuration{number("duration", duration), 6098_line}, timeout, waveform, errorInfo);
}

int32_t DAQReadNChanNSamp1DWfm(tTask* task, int32_t numSamples, double timeout, iHostWaveformArray* waveforms,
                               tErrorOut errorInfo) noexcept
{
    return readWaveforms("DAQReadNChanNSamp1DWfm", kAnalogWaveforms, task,
                         tSampleCount{number("numSamples", numSamples)}, timeout, waveforms, errorInfo);
}

int32_t DAQReadNChanNSamp1DWfmDuration(tTask* task, double duration, double timeout, iHostWaveformArray* waveforms,
                                       tErrorOut errorInfo) noexcept
{
    return readWaveforms("DAQReadNChanNSamp1DWfmDuration", kAnalogWaveforms, task,
                         tDuration{number("duration", duration), 6057_line}, timeout, waveforms, errorInfo);
}

int32_t DAQRead1ChanNSampDigWfm(tTask* task, int32_t numSamples, double timeout, iHostWaveform* waveform,
                                tErrorOut errorInfo) noexcept
{
    return readWaveforms("DAQRead1ChanNSampDigWfm", kDigitalWaveforms, task,
                         tSampleCount{number("numSamples", numSamples)}, timeout, waveform, errorInfo);
}

int32_t DAQRead1ChanNSampDigWfmDuration(tTask* task, double duration, double timeout, iHostWaveform* waveform,
                                        tErrorOut errorInfo) noexcept
{
    return readWaveforms("DAQRead1ChanNSampDigWfmDuration", kDigitalWaveforms, task,
                         tDuration{number("duration", duration), 6188_line}, timeout, waveform, errorInfo);
}

int32_t DAQReadNChanNSamp1DDigWfm(tTask* task, int32_t numSamples, double timeout, iHostWaveformArray* waveforms,
                                  tErrorOut errorInfo) noexcept
{
    return readWaveforms("DAQReadNChanNSamp1DDigWfm", kDigitalWaveforms, task,
                         tSampleCount{number("numSamples", numSamples)}, timeout, waveforms, errorInfo);
}

int32_t DAQReadNChanNSamp1DDigWfmDuration(tTask* task, double duration, double timeout, iHostWaveformArray* waveforms,
                                          tErrorOut errorInfo) noexcept
{
    return readWaveforms("DAQReadNChanNSamp1DDigWfmDuration", kDigitalWaveforms, task,
                         tDuration{number("duration", duration), 6144_line}, timeout, waveforms, errorInfo);
}
