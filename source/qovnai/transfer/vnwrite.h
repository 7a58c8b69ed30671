// The frame of the writes, and one body for each shape of data. The writer reads straight from the host's memory. The
// counts of the data go to the framework, which refuses those that do not match the task's.
//
// As with the reads, every body and its work are inlined into their exports.
#pragma once

#include "qovnai/bridge/tTaskLock.h"
#include "qovnai/tasks/tVNAbortRegistrar.h"
#include "qovnai/transfer/tWrite.h"

namespace nQOVNAI100 {

/// What every write does under the lock. `work` receives a `tWrite`.
template <class tWork, class... tData>
[[gnu::always_inline]] inline void writeUnderLock(tCall& call, const tWriteRequest& request, tWork& work,
                                                  tData&... data)
{
    if (!call.checkPointer(request.numSamplesWritten))
        return;
    *request.numSamplesWritten = 0;
    if (call.isClean() && call.prepare(data...)) {
        tWrite write(request, call.status);
        work(write);
    }
}

inline tHandedThrough<uint32_t> writtenCount(const tWriteRequest& request)
{
    return handedThrough("*numSamplesWritten", request.numSamplesWritten);
}

/// `data` are the descriptors of what is written.
template <class tWork, class... tData>
[[gnu::always_inline]] inline int32_t runWrite(const tWriteRequest& request, tWork work, tData... data)
{
    tCall call({request.apiName, kWriteSource}, request.task, request.errorInfo, [&](tCall& opened) {
        opened.logParameters(taskName(request.task), number("timeout", request.timeout),
                             boolean("autoStart", request.autoStart), data...);
    });
    {
        const tTaskLock lock(request.task, call.status);
        writeUnderLock(call, request, work, data...);
        call.finish(writtenCount(request), errorReport());
    }
    return call.code();
}

template <class tArray>
struct tWrittenArray : tDescriptor {
    tArray data;

    void logParameter(tCall& call) const { logSamples(call.log, data); }
};

template <class T>
struct tWrittenScalar : tDescriptor {
    const T* data;
    tLogType type;

    void logParameter(tCall& call) const
    {
        if (data)
            call.log.value("*data", *data, type);
    }
    bool check(tCall& call) const { return call.checkPointer(data); }
};

template <class tArray, class tWork>
[[gnu::always_inline]] inline int32_t writeArray(const tWriteRequest& request, tArray data, tWork work)
{
    return runWrite(request, work, tWrittenArray<tArray>{{}, data});
}

/// How much the caller's data holds. Without a channel or a sample it is empty, and states no counts.
struct tExtent {
    size_t channels;
    size_t samples;
    /// Of each channel, if they are line states.
    uint32_t lines = 0;
};

template <class tStrategy, class T>
[[gnu::always_inline]] inline void writeWith(tWrite& write, tSampleType<T> type, const T* data, tExtent extent)
{
    tStrategy strategy(type.format, data);
    const bool isEmpty = extent.channels == 0 || extent.samples == 0;
    if (!isEmpty) {
        strategy.channelCount = static_cast<uint32_t>(extent.channels);
        strategy.lineCountPerChannel = extent.lines;
    }
    write.writeScaled(type.kind, isEmpty ? 0 : extent.samples, strategy);
}

/// A write that is short, or of pulses: it registers no abort.
template <class T>
[[gnu::always_inline]] inline void writeInterleaved(tWrite& write, tSampleType<T> type, const T* data, tExtent extent)
{
    if (write.prepareWriter())
        writeWith<tInterleavedScalingStrategy<T>>(write, type, data, extent);
}

/// One sample to the only channel.
template <class T>
[[gnu::always_inline]] inline int32_t writeScalar(const tWriteRequest& request, tSampleType<T> type, const T* data,
                                                  uint32_t lines = 0, tLogType logType = tLogTypeOf<T>::kScalar)
{
    const auto work = [&](tWrite & write) __attribute__((always_inline))
    {
        writeInterleaved(write, type, data, {1, 1, lines});
    };
    return runWrite(request, work, tWrittenScalar<T>{{}, data, logType});
}

/// One sample to each channel.
template <class T>
[[gnu::always_inline]] inline int32_t writeScan(const tWriteRequest& request, tSampleType<T> type, tArrayIn<T> data,
                                                uint32_t lines = 0)
{
    return writeArray(
        request, data, [&](tWrite & write) __attribute__((always_inline)) {
            writeInterleaved(write, type, data.view().data(), {data.view().size(), 1, lines});
        });
}

/// A row of samples to each channel. Flat, because calls between its steps would show in a short write. An array of
/// two rows and two columns or more takes a path of its own, which tests its shape once.
template <class T>
[[gnu::always_inline, gnu::flatten]] inline int32_t writeMatrix(const tWriteRequest& request, tSampleType<T> type,
                                                                tArray2DIn<T> data)
{
    return writeArray(
        request, data, [&](tWrite & write) __attribute__((always_inline)) {
            const auto shaped = [&]<class tStrategy>(const T* address, tExtent extent) __attribute__((always_inline))
            {
                const tVNAbortRegistrar abort(write.task, static_cast<uint32_t>(extent.samples), write.status);
                if (write.applyWriteAutoStartAndTimeout())
                    writeWith<tStrategy>(write, type, address, extent);
            };
            array2D<T>* block = data.exists() ? *data.handle : nullptr;
            if (block && block->rows > 1 && block->columns > 1) [[likely]] {
                shaped.template operator()<tNoninterleavedOutputScalingStrategy<T>>(
                    block->elements(), {static_cast<size_t>(block->rows), static_cast<size_t>(block->columns)});
                return;
            }
            const tExtent extent{data.rows(), data.columns()};
            if (extent.channels == 1 || extent.samples == 1)
                shaped.template operator()<tInterleavedScalingStrategy<T>>(data.view().data(), extent);
            else
                shaped.template operator()<tNoninterleavedOutputScalingStrategy<T>>(data.view().data(), extent);
        });
}

} // namespace nQOVNAI100
