// Writes of raw data.
#include "qovnai/transfer/vnwrite.h"
#include "qovnai/write.h"

using namespace nQOVNAI100;

namespace {

/// 0, with an error, when the bytes are no whole number of scans or too many.
uint32_t countScans(uint64_t bytes, uint32_t bytesPerScan, tStatus2& status)
{
    if (bytes == 0)
        return 0;
    if (bytesPerScan == 0 || bytes % bytesPerScan != 0) {
        setStatus(status, kErrorSampleCountsDiffer, {kWriteSource, 93});
        return 0;
    }
    const uint32_t scans = toHostCount(bytes / bytesPerScan, status);
    return status.isFatal() ? 0 : scans;
}

void writeBytes(tWrite& write, std::span<const std::byte> bytes)
{
    if (!write.findWriter())
        return;
    const uint32_t scans = countScans(bytes.size(), write.task->writer->getRawBytesPerScan(write.status), write.status);
    const tVNAbortRegistrar abort(write.task, scans, write.status);
    write.applyAutoStartAndTimeout();
    write.writeRaw(scans, bytes.data());
}

/// These log their results last, with the caller's error output as it has been filled.
template <class T>
int32_t writeRaw(const tWriteRequest& request, tArrayIn<T> data)
{
    tCall call({request.apiName, kWriteSource}, request.task, request.errorInfo);
    call.logParameters(taskName(request.task), number("timeout", request.timeout),
                       number("autoStart", request.autoStart, std::is_signed_v<T> ? tLogType::boolean : tLogType::u8),
                       tWrittenArray<tArrayIn<T>>{{}, data});
    {
        const tTaskLock lock(request.task, call.status);
        const auto work = [data](tWrite& write) { writeBytes(write, std::as_bytes(data.view())); };
        writeUnderLock(call, request, work);
    }
    call.reportNow();
    return call.finish(writtenCount(request), errorTextAsGiven("extendedErrorInfo"));
}

} // namespace

int32_t DAQWriteRawI8Array(tTask* task, double timeout, uint8_t autoStart, tArrayIn<int8_t> data,
                           uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeRaw({"DAQWriteRawI8Array", task, timeout, autoStart, numSamplesWritten, errorInfo}, data);
}

int32_t DAQWriteRawU8Array(tTask* task, double timeout, uint8_t autoStart, tArrayIn<uint8_t> data,
                           uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeRaw({"DAQWriteRawU8Array", task, timeout, autoStart, numSamplesWritten, errorInfo}, data);
}

int32_t DAQWriteRawI16Array(tTask* task, double timeout, uint8_t autoStart, tArrayIn<int16_t> data,
                            uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeRaw({"DAQWriteRawI16Array", task, timeout, autoStart, numSamplesWritten, errorInfo}, data);
}

int32_t DAQWriteRawU16Array(tTask* task, double timeout, uint8_t autoStart, tArrayIn<uint16_t> data,
                            uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeRaw({"DAQWriteRawU16Array", task, timeout, autoStart, numSamplesWritten, errorInfo}, data);
}

int32_t DAQWriteRawI32Array(tTask* task, double timeout, uint8_t autoStart, tArrayIn<int32_t> data,
                            uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeRaw({"DAQWriteRawI32Array", task, timeout, autoStart, numSamplesWritten, errorInfo}, data);
}

int32_t DAQWriteRawU32Array(tTask* task, double timeout, uint8_t autoStart, tArrayIn<uint32_t> data,
                            uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeRaw({"DAQWriteRawU32Array", task, timeout, autoStart, numSamplesWritten, errorInfo}, data);
}
