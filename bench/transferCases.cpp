/*
 * Sets the transfer exports against floors that call the task's reader or writer directly. Each
 * floor runs inside underLock, which supplies the status and the sample count and gives back the
 * status code. Except for the raw read, a floor describes the host's memory with a scaling
 * strategy, and the framework's scalers then find each channel's samples through it. Array reads
 * make room first, transfer, and then set the array's size to what arrived. The waveform cases
 * share a base that borrows the sample blocks from the host and hands them back.
 */
#include "qogant/scalingStrategies.h"
#include "qokrxa/attributeIDs.h"
#include "qokrxfu/tConstCache.h"
#include "qokrxfu/transfer.h"
#include "qovnai/read.h"
#include "qovnai/tasks.h"
#include "qovnai/write.h"
#include "standin/vnrt/waveforms.h"
#include "tCase.h"

namespace nBench {
namespace {

using namespace nQOGANT100;
using enum tChannelClass;

// Passed to the exports alone. A floor has no timeout argument and relies on the export call that
// is made once on each subject before the loop, which sets it on the task.
constexpr double kTimeout = 10;
constexpr tChannelKind kAnalog = tChannelKind::analog;
constexpr tScaledDataFormat kF64 = tScaledDataFormat::f64;

/// The floor of a transfer that may block.
void withAbort(tTask* task, auto transfer)
{
    // Registered with the task as its argument just for the length of the transfer; the second
    // call puts null in place of both. The single-sample floors go without this pair.
    RTSetCleanupProc(DAQAbortTaskFromVNAbortButton, task, kCleanupOnAbort);
    transfer();
    RTSetCleanupProc(nullptr, nullptr, kCleanupOnAbort);
}

/// The frame of every floor. The transfer receives the status and the place for the count of samples.
int32_t underLock(tTask* task, auto transfer)
{
    tStatus2 status;
    uint64_t count = 0;
    // Declared after the status that it refers to, so it is destroyed first. The code to return is
    // read while the lock is still held.
    const tTaskLock lock(task, status);
    transfer(status, count);
    return status.getCode();
}

struct tReadScalar : tSubject {
    tReadScalar() : tSubject(analogInput, 1) {}

    int32_t throughExport() { return DAQRead1Chan1SampF64(task, kTimeout, &value, errorInfo); }
    int32_t floor()
    {
        return underLock(task, [this](tStatus2& status, uint64_t& count) {
            tInterleavedScalingStrategy<double> strategy(kF64, &value);
            strategy.channelCount = 1;
            task->reader->readScaled(kAnalog, 1, strategy, count, nullptr, status);
        });
    }

    double value = 0;
};

struct tReadSixteen : tSubject {
    static constexpr int32_t kSamples = 16;

    tReadSixteen() : tSubject(analogInput, 1) {}

    int32_t throughExport() { return DAQRead1ChanNSamp1DF64_130(task, kSamples, kTimeout, 0, data, errorInfo); }
    int32_t floor()
    {
        return underLock(task, [this](tStatus2& status, uint64_t& count) {
            auto handle = data.handle();
            // The strategy keeps the bare address of the elements, so the array gets its full size
            // before the strategy is built. Afterwards the size is cut to the count: 10 samples
            // out of 16 leave a size of 10.
            NumericArrayResize(kHostF64, 1, &handle, kSamples);
            tInterleavedScalingStrategy<double> strategy(kF64, (*handle)->elements());
            strategy.channelCount = 1;
            withAbort(task, [&] { task->reader->readScaled(kAnalog, kSamples, strategy, count, nullptr, status); });
            (*handle)->size = static_cast<int32_t>(count);
        });
    }

    tHostArray<double> data;
};

struct tReadMatrix : tSubject {
    static constexpr int32_t kSamples = 10000;

    tReadMatrix() : tSubject(analogInput, 8) {}

    int32_t throughExport() { return DAQReadNChanNSamp2DF64_130(task, kSamples, kTimeout, 0, data, errorInfo); }
    int32_t floor()
    {
        return underLock(task, [this](tStatus2& status, uint64_t& count) {
            const uint32_t channels = task->reader->getNumChannels(kAnalog, status);
            auto handle = data.handle();
            // One buffer holds all rows: 8 channels of 10000 samples make 80000 elements. The
            // channel count is widened first, so the product is computed as size_t.
            NumericArrayResize(kHostF64, 2, &handle, size_t{channels} * kSamples);
            // Rows start 10000 elements apart while the samples come in. After a short read of
            // 4000, endScaling moves row 1 from element 10000 to element 4000, which is where the
            // dimensions set below, 8 by 4000, place it.
            tNoninterleavedInputScalingStrategy<double> strategy(kF64, (*handle)->elements());
            withAbort(task, [&] { task->reader->readScaled(kAnalog, kSamples, strategy, count, nullptr, status); });
            **handle = {static_cast<int32_t>(channels), static_cast<int32_t>(count)};
        });
    }

    tHostArray2D<double> data;
};

struct tReadLines : tSubject {
    tReadLines() : tSubject(digitalInput, 8) {}

    int32_t throughExport() { return DAQReadNChan1Samp1Line1DBool_130(task, kTimeout, 0, data, errorInfo); }
    int32_t floor()
    {
        return underLock(task, [this](tStatus2& status, uint64_t& count) {
            const uint32_t channels = task->reader->getNumChannels(tChannelKind::digital, status);
            auto handle = data.handle();
            // One element for each channel, 8 here. The final size is therefore the number of
            // channels and not the count, which is in samples per channel.
            NumericArrayResize(kHostU8, 1, &handle, channels);
            tInterleavedScalingStrategy<uint8_t> strategy(tScaledDataFormat::lineStates, (*handle)->elements());
            strategy.lineCountPerChannel = 1;
            task->reader->readScaled(tChannelKind::digital, 1, strategy, count, nullptr, status);
            (*handle)->size = static_cast<int32_t>(channels);
        });
    }

    tHostArray<uint8_t> data;
};

struct tReadRaw : tSubject {
    static constexpr int32_t kScans = 10000;

    tReadRaw() : tSubject(analogInput, 8) {}

    int32_t throughExport() { return DAQReadRawI16Array_130(task, kScans, kTimeout, 0, data, errorInfo); }
    int32_t floor()
    {
        return underLock(task, [this](tStatus2& status, uint64_t& count) {
            // Turns bits into 16-bit elements. If a scan takes 128 bits, that is 8 elements, so
            // 10000 scans need room for 80000, and a short read of 2500 scans leaves a size of
            // 20000.
            const size_t elementsPerScan = task->reader->getRawBitsPerScan(status) / 16;
            auto handle = data.handle();
            NumericArrayResize(kHostI16, 1, &handle, elementsPerScan * kScans);
            withAbort(task, [&] { task->reader->readRaw(kScans, (*handle)->elements(), count, nullptr, status); });
            (*handle)->size = static_cast<int32_t>(elementsPerScan * count);
        });
    }

    tHostArray<int16_t> data;
};

struct tWriteScalar : tSubject {
    tWriteScalar() : tSubject(analogOutput, 1) {}

    int32_t throughExport() { return DAQWrite1Chan1SampF64(task, kTimeout, 0, &value, &written, errorInfo); }
    int32_t floor()
    {
        return underLock(task, [this](tStatus2& status, uint64_t& count) {
            tInterleavedScalingStrategy<double> strategy(kF64, &value);
            strategy.channelCount = 1;
            task->writer->writeScaled(kAnalog, 1, strategy, count, status);
        });
    }

    double value = 1;
    // Only the export is given this to report through; the floor's count stays inside underLock.
    uint32_t written = 0;
};

template <uint32_t kChannels, size_t kSamples>
struct tWriteMatrix : tSubject {
    tWriteMatrix() : tSubject(analogOutput, kChannels) {}

    int32_t throughExport() { return DAQWriteNChanNSamp2DF64(task, kTimeout, 0, data, &written, errorInfo); }
    int32_t floor()
    {
        return underLock(task, [this](tStatus2& status, uint64_t& count) {
            // Nothing is resized for a write, since the member below already has its full shape.
            // Rows lie one after the other: with 2 channels of 16 samples, channel 1 starts at
            // element 16, which is byte 128.
            tNoninterleavedOutputScalingStrategy<double> strategy(kF64, (*data.handle())->elements());
            strategy.channelCount = kChannels;
            withAbort(task, [&] { task->writer->writeScaled(kAnalog, kSamples, strategy, count, status); });
        });
    }

    tHostArray2D<double> data{std::vector(kChannels, std::vector<double>(kSamples))};
    uint32_t written = 0;
};

/// Eight waveforms of a thousand samples.
struct tWaveformSubject : tSubject {
    static constexpr uint32_t kChannels = 8;
    static constexpr int32_t kSamples = 1000;

    explicit tWaveformSubject(tChannelClass channelClass) : tSubject(channelClass, kChannels)
    {
        for (uint32_t i = 0; i < kChannels; ++i)
            waveforms.waveforms.emplace_back(std::vector<double>(kSamples), 0.001);
        // Sized once, because withBlocks assigns by index and does not append.
        addresses.resize(kChannels);
    }

    /// Reaches and fills each waveform, transfers, and gives them back.
    void withBlocks(tWaveformAccess access, auto transfer)
    {
        // Both tables are allocated and freed on each call, so their cost is part of the floor.
        // They start out zeroed.
        auto* reached = static_cast<iHostWaveform**>(DSNewPClr(kChannels * sizeof(void*)));
        auto* blocks = static_cast<tWaveformBlock*>(DSNewPClr(kChannels * sizeof(tWaveformBlock)));
        for (uint32_t i = 0; i < kChannels; ++i) {
            array->getWaveform(i, &reached[i]);
            // The count is set before the block is filled, so that the address taken from the
            // block belongs to a waveform of full length. Waveforms that are only read keep the
            // samples they have.
            if (access == tWaveformAccess::writing)
                reached[i]->setSampleCount(kSamples);
            reached[i]->fillBlock(access, &blocks[i]);
            addresses[i] = blocks[i].data;
        }
        // Holds a reference to the vector of addresses, not a copy, so the vector must stay
        // unchanged until the transfer is over.
        tArrayPerChannelScalingStrategy<double> strategy(kF64, addresses);
        withAbort(task, [&] { transfer(strategy); });
        for (uint32_t i = 0; i < kChannels; ++i) {
            // The block goes back while the waveform is still held; after the release, the pointer
            // must not be used.
            reached[i]->handBackBlock(&blocks[i]);
            reached[i]->release();
        }
        DSDisposePtr(blocks);
        DSDisposePtr(reached);
    }

    nHost::tWaveformArray waveforms;
    // Export and floor both reach the waveforms through this interface. The address stays valid
    // because a subject cannot be copied.
    iHostWaveformArray* array = &waveforms;
    tVector<void*> addresses;
};

/// The floor receives t0 and dt, and does nothing with them.
struct tReadWaveforms : tWaveformSubject, iMultiChannelStreamAttributes2 {
    tReadWaveforms() : tWaveformSubject(analogInput) {}

    int32_t throughExport() { return DAQReadNChanNSamp1DWfm(task, kSamples, kTimeout, array, errorInfo); }
    int32_t floor()
    {
        return underLock(task, [this](tStatus2& status, uint64_t& count) {
            array->resizeWaveforms(tWaveformKind::analog, task->reader->getNumChannels(kAnalog, status), kSamples);
            // The access says what happens to the waveforms, not to the task: a read from the task
            // writes into them.
            withBlocks(tWaveformAccess::writing, [&](tScalingStrategy& strategy) {
                task->reader->readScaledWithAttributes(kAnalog, kSamples, strategy, count, this, status);
            });
        });
    }

    // These let the subject itself be passed to the reader as the receiver of attributes. Since
    // the bodies are empty, whatever the export does with the values counts towards its ratio.
    void setT0(uint32_t, const tZJTimeAbsolute&, tStatus2&) override {}
    void setDt(uint32_t, const tZJTimeRelative&, tStatus2&) override {}
    void setStringAttribute(uint32_t, const tString&, const tString&, tStatus2&) override {}
    void setF64Attribute(uint32_t, const tString&, const double&, tStatus2&) override {}
    void setInt32AttributeA(uint32_t, const tString&, int32_t, tStatus2&) override {}
    void setInt32AttributeB(uint32_t, const tString&, int32_t, tStatus2&) override {}
};

struct tWriteWaveforms : tWaveformSubject {
    tWriteWaveforms() : tWaveformSubject(analogOutput) {}

    int32_t throughExport() { return DAQWriteNChanNSamp1DWfm(task, kTimeout, 0, array, &written, errorInfo); }
    int32_t floor()
    {
        return underLock(task, [this](tStatus2& status, uint64_t& count) {
            verifyAttributes(task, status);
            tAttributeList flags;
            // The list is fetched and then left unused; the call is here for its cost, as a floor
            // makes the same framework calls as the export.
            getClockMasterTimingAttributePtrList(task, tConstCache::emptyListW, kUseWaveformTiming, flags, status);
            int32_t channels = 0;
            array->getWaveformCount(&channels);
            withBlocks(tWaveformAccess::reading, [&](tScalingStrategy& strategy) {
                strategy.channelCount = static_cast<uint32_t>(channels);
                task->writer->writeScaled(kAnalog, kSamples, strategy, count, status);
            });
        });
    }

    uint32_t written = 0;
};

// Large transfers, of 8000 samples or more, get the tight limit of 1.02, because the fixed cost of
// a call weighs little against moving the data; small ones get 1.10 or 1.12. Names must differ,
// since times are collected by name: tReadScalar is entered twice, the second time with 4 threads,
// each of which builds a subject and so a task of its own. Names also serve as prefixes, so
// `--count read_` picks the seven reads.
[[maybe_unused]] const bool kAdded[] = {
    addCase<tReadScalar>("read_1x1", 1.10),
    addCase<tReadSixteen>("read_1x16", 1.12),
    addCase<tReadLines>("read_lines_8x1", 1.12),
    addCase<tReadScalar>("read_4_threads", 1.12, 4),
    addCase<tReadWaveforms>("read_waveform_8x1000", 1.02),
    addCase<tReadMatrix>("read_8x10000", 1.02),
    addCase<tReadRaw>("read_raw_8x10000", 1.02),
    addCase<tWriteScalar>("write_1x1", 1.12),
    addCase<tWriteMatrix<2, 16>>("write_2x16", 1.12),
    addCase<tWriteWaveforms>("write_waveform_8x1000", 1.02),
    addCase<tWriteMatrix<8, 10000>>("write_8x10000", 1.02),
};

} // namespace
} // namespace nBench
