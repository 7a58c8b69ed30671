// Reads of raw data.
#include "qovnai/read.h"
#include "qovnai/transfer/vnread.h"

using namespace nQOVNAI100;

namespace {

/// A scan need not end on a byte.
constexpr uint64_t bytesOf(uint64_t scans, uint32_t bitsPerScan)
{
    return (scans * bitsPerScan + 7) / 8;
}

template <class T>
constexpr uint64_t elementsOf(uint64_t bytes)
{
    return (bytes + sizeof(T) - 1) / sizeof(T);
}

template <class T>
void readRawInto(tRead& read, int32_t numSamples, tArrayOut<T> data)
{
    const uint32_t scans = read.samplesToRead(numSamples);
    const uint32_t bitsPerScan = read.isClean() ? read.reader->getRawBitsPerScan(read.status) : 0;
    if (!read.makeRoom(data, elementsOf<T>(bytesOf(scans, bitsPerScan)), 204_line))
        return setSize(data, 0);

    auto* const buffer = reinterpret_cast<std::byte*>((*data.handle)->elements());
    const uint64_t scansRead =
        read.run(scans, [&](uint64_t& count) { read.reader->readRaw(scans, buffer, count, nullptr, read.status); });
    const uint64_t bytes = bytesOf(scansRead, bitsPerScan);
    std::fill(buffer + bytes, buffer + elementsOf<T>(bytes) * sizeof(T), std::byte{});
    setSize(data, static_cast<uint32_t>(elementsOf<T>(bytes)));
}

template <class T>
int32_t readRaw(const char* apiName, const tReadRequest& request, tArrayOut<T> data)
{
    const tReadExport raw{.apiName = apiName, .log = tReadLog::afterReport};
    const tReadArray<tArrayOut<T>> output{{}, data};
    tCall call({apiName, kReadSource}, request.task, request.errorInfo);
    logReadParameters(call, raw, request);
    // Unlike the other reads, these log their results after an incoming error too.
    if (request.followsAnError()) {
        setSize(data, 0);
        return call.finish(output, errorTextAsGiven("extendedErrorInfo"));
    }
    return completeRead(call, raw, request, output,
                        [&](tRead& read) { readRawInto(read, request.numSamples.value_or(0), data); });
}

} // namespace

int32_t DAQReadRawI8Array_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                              tArrayOut<int8_t> data, tErrorOut errorInfo) noexcept
{
    return readRaw("DAQReadRawI8Array", {task, errorInfo, timeout, incomingStatus, numSamples}, data);
}

int32_t DAQReadRawI8Array(tTask* task, int32_t numSamples, double timeout, tArrayOut<int8_t> data,
                          tErrorOut errorInfo) noexcept
{
    return DAQReadRawI8Array_130(task, numSamples, timeout, 0, data, errorInfo);
}

int32_t DAQReadRawU8Array_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                              tArrayOut<uint8_t> data, tErrorOut errorInfo) noexcept
{
    return readRaw("DAQReadRawU8Array", {task, errorInfo, timeout, incomingStatus, numSamples}, data);
}

int32_t DAQReadRawU8Array(tTask* task, int32_t numSamples, double timeout, tArrayOut<uint8_t> data,
                          tErrorOut errorInfo) noexcept
{
    return DAQReadRawU8Array_130(task, numSamples, timeout, 0, data, errorInfo);
}

int32_t DAQReadRawI16Array_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                               tArrayOut<int16_t> data, tErrorOut errorInfo) noexcept
{
    return readRaw("DAQReadRawI16Array", {task, errorInfo, timeout, incomingStatus, numSamples}, data);
}

int32_t DAQReadRawI16Array(tTask* task, int32_t numSamples, double timeout, tArrayOut<int16_t> data,
                           tErrorOut errorInfo) noexcept
{
    return DAQReadRawI16Array_130(task, numSamples, timeout, 0, data, errorInfo);
}

int32_t DAQReadRawU16Array_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                               tArrayOut<uint16_t> data, tErrorOut errorInfo) noexcept
{
    return readRaw("DAQReadRawU16Array", {task, errorInfo, timeout, incomingStatus, numSamples}, data);
}

int32_t DAQReadRawU16Array(tTask* task, int32_t numSamples, double timeout, tArrayOut<uint16_t> data,
                           tErrorOut errorInfo) noexcept
{
    return DAQReadRawU16Array_130(task, numSamples, timeout, 0, data, errorInfo);
}

int32_t DAQReadRawI32Array_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                               tArrayOut<int32_t> data, tErrorOut errorInfo) noexcept
{
    return readRaw("DAQReadRawI32Array", {task, errorInfo, timeout, incomingStatus, numSamples}, data);
}

int32_t DAQReadRawI32Array(tTask* task, int32_t numSamples, double timeout, tArrayOut<int32_t> data,
                           tErrorOut errorInfo) noexcept
{
    return DAQReadRawI32Array_130(task, numSamples, timeout, 0, data, errorInfo);
}

int32_t DAQReadRawU32Array_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                               tArrayOut<uint32_t> data, tErrorOut errorInfo) noexcept
{
    return readRaw("DAQReadRawU32Array", {task, errorInfo, timeout, incomingStatus, numSamples}, data);
}

int32_t DAQReadRawU32Array(tTask* task, int32_t numSamples, double timeout, tArrayOut<uint32_t> data,
                           tErrorOut errorInfo) noexcept
{
    return DAQReadRawU32Array_130(task, numSamples, timeout, 0, data, errorInfo);
}
