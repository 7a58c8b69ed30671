// Writes of waveforms. The writer reads straight from each waveform's own data; t0 plays no part.
#include <optional>
#include <type_traits>

#include "qokrxa/attributeIDs.h"
#include "qokrxfu/tConstCache.h"
#include "qovnai/transfer/tWaveformSet.h"
#include "qovnai/transfer/vnwrite.h"
#include "qovnai/write.h"
#include "qovota/genericAttributes.h"

using namespace nQOVNAI100;

namespace {

constexpr tOrigin at(uint32_t line)
{
    return {kWriteSource, line};
}

// ---- Taking the timing from the waveforms.

/// A task that cannot say does not.
bool takesTimingFromWaveforms(tTask* task)
{
    tStatus2 dropped;
    uint32_t flag = 0;
    getTimingAttribute<tU32Attribute>(task, tConstCache::emptyListW, kUseWaveformTiming, flag, dropped);
    return flag != 0;
}

struct tLookUpLines {
    uint32_t storage;
    uint32_t none;
    uint32_t several;
};

/// Sets an attribute of the clock master on the caller's behalf. False after an error, and when the caller has set the
/// attribute: that value is never overwritten.
template <class tClass>
bool setUnlessUserSet(tTask* task, tAttributeID id, tValueOf<tClass> value, tLookUpLines lines, tStatus2& status)
{
    tAttributeList objects;
    getClockMasterTimingAttributePtrList(task, tConstCache::emptyListW, id, objects, status);
    checkAllocation(objects, {"write", lines.storage}, status);
    if (objects.empty())
        setStatus(status, kErrorAttributeNotSupported, {"write", lines.none});
    else if (objects.size() > 1)
        setStatus(status, kErrorDevicesDiffer, {"write", lines.several});

    tClass* attribute = status.isFatal() ? nullptr : castToAttribute<tClass>(objects.front(), status);
    if (!attribute || attribute->state == tAttributeState::setByUser)
        return false;
    if (setAttribute(*attribute, value, tAttributeState::setImplicitly, status))
        setAttributeStateNotVerified(task, status);
    return status.isNotFatal();
}

void applySampleRateFromWaveformDt(tTask* task, double dt, uint64_t samples, tStatus2& status)
{
    if (dt <= 0)
        setStatus(status, kErrorDtNotPositive, {"write", 183});
    if (status.isFatal() || task->getState() == kTaskStateRunning)
        return;
    if (setUnlessUserSet<tF64Attribute>(task, kSampleClockRate, 1 / dt, {198, 208, 213}, status))
        setUnlessUserSet<tU64Attribute>(task, kSamplesPerChannel, samples, {236, 246, 251}, status);
}

// ---- Unpacking.

template <class T>
void checkWaveformBlockConsistency(tWaveformType<T> type, const tWaveformBlock& block, const tWaveformBlock& first,
                                   bool comparesDt, tStatus2& status)
{
    // The first waveform too: data of the other kind would be read past its end.
    if (block.kind != type.kKind)
        setStatus(status, type.kIsDigital ? kErrorNotADigitalWaveform : kErrorNotAnAnalogWaveform,
                  at(type.kIsDigital ? 173 : 171));
    else if (block.sampleCount != first.sampleCount)
        setStatus(status, kErrorSampleCountsDiffer, at(179));
    else if (comparesDt && &block != &first && !timesAgree(block.dt, first.dt))
        setStatus(status, kErrorWaveformDtsDiffer, at(184));
}

/// Analog waveforms keep no line counts.
struct tNoLineCounts {
    tNoLineCounts(tVector<uint32_t>&, size_t) {}
    void put(uint32_t, tStatus2&) {}
};

template <class T>
using tLineCountRefill = std::conditional_t<tWaveformType<T>::kIsDigital, tListRefill<uint32_t>, tNoLineCounts>;

/// Fills the set, and the task's lists of where each channel's data lies and how many lines it has.
template <class T>
[[gnu::noinline]] void unpackWaveformArray(tWrite& write, tWaveformType<T> type, iHostWaveformArray& array,
                                           const tWaveformSet& set, bool comparesDt)
{
    tStatus2& status = write.status;
    tWriteState& state = write.task->writeState;
    tListRefill addresses(type.dataAddressesIn(state), set.waveforms.size());
    tLineCountRefill<T> lineCounts(state.lineCounts, set.waveforms.size());

    iHostWaveform** reached = set.waveforms.data();
    tWaveformBlock* block = set.blocks.data();
    const tWaveformBlock* const first = block;
    const size_t count = set.waveforms.size();
    for (uint32_t i = 0; i < count && status.isNotFatal(); ++i, ++reached, ++block) {
        // Only a result that is not 0 changes the status.
        if (const int32_t result = array.getWaveform(i, reached)) [[unlikely]] {
            setStatus(status, result, at(139));
            if (status.isFatal())
                return;
        }
        iHostWaveform* const waveform = *reached;
        if (!waveform) [[unlikely]] {
            checkPointer(waveform, at(139), status);
            return;
        }
        mergeHostResult(waveform->fillBlock(tWaveformAccess::reading, block), at(146), status);
        checkWaveformBlockConsistency(type, *block, *first, comparesDt, status);
        addresses.put(block->data, status);
        lineCounts.put(block->lineCount, status);
    }
}

/// For the exports that refuse longer waveforms.
struct tOneSampleOnly {
    tLine line;
};

template <class T>
void writeFrom(tWrite& write, tWaveformType<T> type, iHostWaveformArray& array, std::optional<tOneSampleOnly> limit)
{
    tStatus2& status = write.status;
    const bool takesTiming = takesTimingFromWaveforms(write.task);
    if (!write.findWriter())
        return;

    int32_t count = 0;
    mergeHostResult(array.getWaveformCount(&count), at(type.kIsDigital ? 344 : 267), status);
    const tWaveformSet set(std::max(count, 0), status);
    if (!set.exists())
        setStatus(status, kErrorOutOfMemory, at(type.kIsDigital ? 353 : 276));
    unpackWaveformArray(write, type, array, set, takesTiming);
    const tWaveformBlock first = set.blocks.empty() || status.isFatal() ? tWaveformBlock{} : set.blocks[0];
    const uint32_t samples = std::max(first.sampleCount, 0);

    const tVNAbortRegistrar abort(write.task, limit ? 1 : samples, status);
    write.applyAutoStartAndTimeout();
    if (takesTiming)
        applySampleRateFromWaveformDt(write.task, first.dt, samples, status);
    if (limit && samples > 1)
        return setStatus(status, kErrorMoreThanOneSample, at(limit->line.number));

    tArrayPerChannelScalingStrategy<T> strategy(type.format, type.dataAddressesIn(write.task->writeState));
    if (samples > 0) {
        strategy.channelCount = static_cast<uint32_t>(count);
        strategy.lineCounts = type.kIsDigital ? &write.task->writeState.lineCounts : nullptr;
    }
    write.writeScaled(type.kind, samples, strategy);
}

template <class T>
int32_t writeWaveforms(const tWriteRequest& request, tWaveformType<T> type, iHostWaveformArray* array,
                       std::optional<tOneSampleOnly> limit = {})
{
    const auto work = [&](tWrite& write) { writeFrom(write, type, *array, limit); };
    return runWrite(request, work, tWaveforms<iHostWaveformArray>{{}, array, type.kKind});
}

} // namespace

int32_t DAQWriteNChanNSamp1DWfm(tTask* task, double timeout, uint8_t autoStart, iHostWaveformArray* waveforms,
                                uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeWaveforms({"DAQWriteNChanNSamp1DWfm", task, timeout, autoStart, numSamplesWritten, errorInfo},
                          kAnalogWaveforms, waveforms);
}

int32_t DAQWriteNChan1Samp1DWfm(tTask* task, double timeout, uint8_t autoStart, iHostWaveformArray* waveforms,
                                uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeWaveforms({"DAQWriteNChan1Samp1DWfm", task, timeout, autoStart, numSamplesWritten, errorInfo},
                          kAnalogWaveforms, waveforms, tOneSampleOnly{2313_line});
}

int32_t DAQWriteNChanNSamp1DDigWfm(tTask* task, double timeout, uint8_t autoStart, iHostWaveformArray* waveforms,
                                   uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeWaveforms({"DAQWriteNChanNSamp1DDigWfm", task, timeout, autoStart, numSamplesWritten, errorInfo},
                          kDigitalWaveforms, waveforms);
}

int32_t DAQWriteNChan1Samp1DDigWfm(tTask* task, double timeout, uint8_t autoStart, iHostWaveformArray* waveforms,
                                   uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeWaveforms({"DAQWriteNChan1Samp1DDigWfm", task, timeout, autoStart, numSamplesWritten, errorInfo},
                          kDigitalWaveforms, waveforms, tOneSampleOnly{1842_line});
}
