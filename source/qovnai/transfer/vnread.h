// The frame of the reads into numbers and arrays, and one body for each shape of data. The reader writes straight into
// the host's memory, which is sized before the read; the sizes that the caller sees are written after it.
//
// Every body, and the work that it hands to the frame, is inlined into its exports: their names, lines and parameters
// are then constants and registers rather than structures in memory, which costs less code than it saves.
#pragma once

#include <optional>

#include "qovnai/bridge/tTaskLock.h"
#include "qovnai/transfer/tRead.h"

namespace nQOVNAI100 {

enum class tReadLog {
    /// The results are logged under the task's lock, with a report made for the logger.
    usual,
    /// The same, but "numSamples" is left out.
    withoutSampleCount,
    /// The results are logged last, with the caller's error output as it has been filled.
    afterReport,
};

struct tReadExport {
    const char* apiName;
    /// Of the status when the array cannot be sized.
    tLine line{};
    tReadLog log = tReadLog::usual;
};

/// The parameters beside the data. Those that an export lacks are left out.
struct tReadRequest {
    tTask* task;
    tErrorOut errorInfo;
    double timeout;
    std::optional<int32_t> incomingStatus{};
    std::optional<int32_t> numSamples{};

    /// The program has failed already: there is nothing to read, and nothing to report.
    bool followsAnError() const { return incomingStatus.value_or(0) < 0; }
};

inline void logReadParameters(tCall& call, const tReadExport& read, const tReadRequest& request)
{
    const bool logsCount = request.numSamples && read.log != tReadLog::withoutSampleCount;
    call.logParameters(
        taskName(request.task), number(logsCount ? "numSamples" : kUnlogged, request.numSamples.value_or(0)),
        number("timeout", request.timeout),
        number(request.incomingStatus ? "incomingStatus" : kUnlogged, request.incomingStatus.value_or(0)));
}

template <class T>
void setSize(tArrayOut<T> data, uint32_t size)
{
    if (data.exists())
        (*data.handle)->size = static_cast<int32_t>(size);
}

template <class T>
void setSize(tArray2DOut<T> data, uint32_t rows, uint32_t columns = 0)
{
    if (data.exists())
        **data.handle = {static_cast<int32_t>(rows), static_cast<int32_t>(columns)};
}

template <class tArray>
struct tReadArray : tDescriptor {
    tArray data;

    bool check(tCall& call) const { return call.checkPointer(data.handle); }
    void logResult(tCall& call) const { logSamples(call.log, data.current()); }
};

/// From the lock on. `work` receives a `tRead`; the output is left alone when the lock cannot be had.
template <class tOutput, class tWork>
[[gnu::always_inline]] inline int32_t completeRead(tCall& call, const tReadExport& read, const tReadRequest& request,
                                                   tOutput output, tWork work)
{
    {
        const tTaskLock lock(request.task, call.status);
        if (call.isClean() && output.check(call)) {
            tRead steps(request.task, request.timeout, call.status);
            work(steps);
        }
        if (read.log != tReadLog::afterReport)
            call.finish(output, errorReport());
    }
    if (read.log == tReadLog::afterReport) {
        call.reportNow();
        return call.finish(output, errorTextAsGiven("extendedErrorInfo"));
    }
    return call.code();
}

template <class tOutput, class tWork>
[[gnu::always_inline]] inline int32_t runRead(const tReadExport& read, const tReadRequest& request, tOutput output,
                                              tWork work)
{
    tCall call({read.apiName, kReadSource}, request.task, request.errorInfo,
               [&](tCall& opened) { logReadParameters(opened, read, request); });
    if constexpr (requires { output.data; }) {
        // The log record of such a call stays without results.
        if (request.followsAnError()) [[unlikely]] {
            setSize(output.data, 0);
            return 0;
        }
    }
    return completeRead(call, read, request, output, work);
}

template <class tArray, class tWork>
[[gnu::always_inline]] inline int32_t readArray(const tReadExport& read, const tReadRequest& request, tArray data,
                                                tWork work)
{
    return runRead(read, request, tReadArray<tArray>{{}, data}, work);
}

/// Reads into memory that has room for one channel only, and tells the framework so.
template <class T>
[[gnu::always_inline]] inline uint64_t readOnlyChannel(tRead& read, tSampleType<T> type, uint32_t samples, T* data,
                                                       uint32_t lineCount = 0)
{
    tInterleavedScalingStrategy<T> strategy(type.format, data);
    strategy.channelCount = 1;
    strategy.lineCountPerChannel = lineCount;
    return read.readScaled(type.kind, samples, strategy);
}

/// Reads a row for each channel. A single row or column is the same in both layouts, and needs no closing up.
template <class T>
[[gnu::always_inline]] inline uint64_t readRows(tRead& read, tSampleType<T> type, uint32_t samples, T* data,
                                                bool isInterleaved)
{
    if (isInterleaved) {
        tInterleavedScalingStrategy<T> strategy(type.format, data);
        return read.readScaled(type.kind, samples, strategy);
    }
    tNoninterleavedInputScalingStrategy<T> strategy(type.format, data);
    return read.readScaled(type.kind, samples, strategy);
}

/// One sample of the only channel. The caller's variable changes only when it is read.
template <class T>
[[gnu::always_inline]] inline int32_t readScalar(const char* apiName, tSampleType<T> type, const tReadRequest& request,
                                                 T* data)
{
    return runRead(
        {apiName}, request, result("*data", data), [&](tRead & read) __attribute__((always_inline)) {
            readOnlyChannel(read, type, 1, data);
        });
}

/// Many samples of the only channel.
template <class T>
[[gnu::always_inline]] inline int32_t readSamples(const tReadExport& of, tSampleType<T> type,
                                                  const tReadRequest& request, tArrayOut<T> data)
{
    return readArray(
        of, request, data, [&](tRead & read) __attribute__((always_inline)) {
            const uint32_t samples = read.samplesToRead(request.numSamples.value_or(0));
            const uint64_t count = read.makeRoom(data, samples, of.line)
                                       ? readOnlyChannel(read, type, samples, (*data.handle)->elements())
                                       : 0;
            setSize(data, static_cast<uint32_t>(count));
        });
}

/// One sample of each channel, with that many lines each if they are line states.
template <class T>
[[gnu::always_inline]] inline void readOneOfEach(tRead& read, tSampleType<T> type, tArrayOut<T> data, tLine line,
                                                 uint32_t lineCount = 0)
{
    const uint32_t channels = read.channelCount(type.kind);
    uint64_t count = 0;
    if (read.makeRoom(data, channels, line)) {
        tInterleavedScalingStrategy<T> strategy(type.format, (*data.handle)->elements());
        strategy.lineCountPerChannel = lineCount;
        count = read.readScaled(type.kind, 1, strategy);
    }
    setSize(data, count > 0 ? channels : 0);
}

/// One sample of each channel.
template <class T>
[[gnu::always_inline]] inline int32_t readScan(const tReadExport& of, tSampleType<T> type, const tReadRequest& request,
                                               tArrayOut<T> data)
{
    return readArray(
        of, request,
        data, [&](tRead & read) __attribute__((always_inline)) { readOneOfEach(read, type, data, of.line); });
}

/// The host's element type of a 2-D array. Unscaled u32 values are sized as i32 values, which are as wide.
template <class T>
constexpr tHostTypeCode matrixTypeOf(tSampleType<T> type)
{
    if constexpr (std::is_same_v<T, uint32_t>)
        return type.format == tScaledDataFormat::unscaledU32 ? kHostI32 : kHostU32;
    else
        return hostTypeCodeOf<T>();
}

/// Many samples of each channel, one row for each.
template <class T>
[[gnu::always_inline]] inline int32_t readMatrix(const tReadExport& of, tSampleType<T> type,
                                                 const tReadRequest& request, tArray2DOut<T> data)
{
    return readArray(
        of, request, data, [&](tRead & read) __attribute__((always_inline)) {
            const uint32_t channels = read.channelCount(type.kind);
            const uint32_t samples = read.samplesToRead(request.numSamples.value_or(0));
            uint64_t count = 0;
            if (read.makeRoom(data, uint64_t{channels} * samples, of.line, matrixTypeOf(type)))
                count = readRows(read, type, samples, (*data.handle)->elements(), samples == 1 || channels == 1);
            setSize(data, count > 0 ? channels : 0, static_cast<uint32_t>(count));
        });
}

} // namespace nQOVNAI100
