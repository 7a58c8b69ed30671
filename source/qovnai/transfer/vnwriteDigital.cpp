// Writes to digital outputs.
#include "qovnai/transfer/vnwrite.h"
#include "qovnai/write.h"

using namespace nQOVNAI100;

namespace {

void writeLinesOfOneChannel(tWrite& write, std::span<const uint8_t> lines)
{
    if (!write.prepareWriter())
        return;
    tVector<uint32_t>& lineCounts = write.task->writeState.lineCounts;
    lineCounts.clear();
    if (!lineCounts.push_back(static_cast<uint32_t>(lines.size())))
        write.status.setCode(kErrorOutOfMemory);

    tInterleavedScalingStrategy<uint8_t> strategy(kLineStates.format, lines.data());
    if (!lines.empty()) {
        strategy.channelCount = 1;
        strategy.lineCounts = &lineCounts;
    }
    write.writeScaled(kLineStates.kind, lines.empty() ? 0 : 1, strategy);
}

void writeLinesOfEachChannel(tWrite& write, tArray2DIn<uint8_t> data)
{
    const auto lines = static_cast<uint32_t>(data.columns());
    if (data.rows() < 2)
        writeInterleaved(write, kLineStates, data.view().data(), {data.rows(), lines > 0 ? 1u : 0u, lines});
    else if (write.prepareWriter())
        writeWith<tNoninterleavedOutputScalingStrategy<uint8_t>>(write, kLineStates, data.view().data(),
                                                                 {data.rows(), 1, lines});
}

} // namespace

int32_t DAQWrite1Chan1Samp1LineBool(tTask* task, double timeout, uint8_t autoStart, const uint8_t* data,
                                    uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeScalar({"DAQWrite1Chan1Samp1LineBool", task, timeout, autoStart, numSamplesWritten, errorInfo},
                       kLineStates, data, kOneLine, tLogType::boolean);
}

int32_t DAQWriteNChan1Samp1Line1DBool(tTask* task, double timeout, uint8_t autoStart, tArrayIn<uint8_t> data,
                                      uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeScan({"DAQWriteNChan1Samp1Line1DBool", task, timeout, autoStart, numSamplesWritten, errorInfo},
                     kLineStates, data, kOneLine);
}

int32_t DAQWrite1Chan1SampNLine1DBool(tTask* task, double timeout, uint8_t autoStart, tArrayIn<uint8_t> data,
                                      uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeArray({"DAQWrite1Chan1SampNLine1DBool", task, timeout, autoStart, numSamplesWritten, errorInfo}, data,
                      [data](tWrite& write) { writeLinesOfOneChannel(write, data.view()); });
}

int32_t DAQWriteNChan1SampNLine2DBool(tTask* task, double timeout, uint8_t autoStart, tArray2DIn<uint8_t> data,
                                      uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeArray({"DAQWriteNChan1SampNLine2DBool", task, timeout, autoStart, numSamplesWritten, errorInfo}, data,
                      [data](tWrite& write) { writeLinesOfEachChannel(write, data); });
}

int32_t DAQWrite1Chan1SampU8Port(tTask* task, double timeout, uint8_t autoStart, const uint8_t* data,
                                 uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeScalar({"DAQWrite1Chan1SampU8Port", task, timeout, autoStart, numSamplesWritten, errorInfo}, kPortU8,
                       data);
}

int32_t DAQWriteNChan1Samp1DU8Port(tTask* task, double timeout, uint8_t autoStart, tArrayIn<uint8_t> data,
                                   uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeScan({"DAQWriteNChan1Samp1DU8Port", task, timeout, autoStart, numSamplesWritten, errorInfo}, kPortU8,
                     data);
}

int32_t DAQWriteNChanNSamp2DU8Port(tTask* task, double timeout, uint8_t autoStart, tArray2DIn<uint8_t> data,
                                   uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeMatrix({"DAQWriteNChanNSamp2DU8Port", task, timeout, autoStart, numSamplesWritten, errorInfo}, kPortU8,
                       data);
}

int32_t DAQWrite1Chan1SampU16Port(tTask* task, double timeout, uint8_t autoStart, const uint16_t* data,
                                  uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeScalar({"DAQWrite1Chan1SampU16Port", task, timeout, autoStart, numSamplesWritten, errorInfo}, kPortU16,
                       data);
}

int32_t DAQWriteNChan1Samp1DU16Port(tTask* task, double timeout, uint8_t autoStart, tArrayIn<uint16_t> data,
                                    uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeScan({"DAQWriteNChan1Samp1DU16Port", task, timeout, autoStart, numSamplesWritten, errorInfo}, kPortU16,
                     data);
}

int32_t DAQWriteNChanNSamp2DU16Port(tTask* task, double timeout, uint8_t autoStart, tArray2DIn<uint16_t> data,
                                    uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeMatrix({"DAQWriteNChanNSamp2DU16Port", task, timeout, autoStart, numSamplesWritten, errorInfo},
                       kPortU16, data);
}

int32_t DAQWrite1Chan1SampU32Port(tTask* task, double timeout, uint8_t autoStart, const uint32_t* data,
                                  uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeScalar({"DAQWrite1Chan1SampU32Port", task, timeout, autoStart, numSamplesWritten, errorInfo}, kPortU32,
                       data);
}

int32_t DAQWriteNChan1Samp1DU32Port(tTask* task, double timeout, uint8_t autoStart, tArrayIn<uint32_t> data,
                                    uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeScan({"DAQWriteNChan1Samp1DU32Port", task, timeout, autoStart, numSamplesWritten, errorInfo}, kPortU32,
                     data);
}

int32_t DAQWriteNChanNSamp2DU32Port(tTask* task, double timeout, uint8_t autoStart, tArray2DIn<uint32_t> data,
                                    uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeMatrix({"DAQWriteNChanNSamp2DU32Port", task, timeout, autoStart, numSamplesWritten, errorInfo},
                       kPortU32, data);
}
