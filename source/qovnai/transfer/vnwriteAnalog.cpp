// Writes to analog outputs.
#include "qovnai/transfer/vnwrite.h"
#include "qovnai/write.h"

using namespace nQOVNAI100;

int32_t DAQWrite1Chan1SampF64(tTask* task, double timeout, uint8_t autoStart, const double* data,
                              uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeScalar({"DAQWrite1Chan1SampF64", task, timeout, autoStart, numSamplesWritten, errorInfo}, kAnalogF64,
                       data);
}

int32_t DAQWriteNChan1Samp1DF64(tTask* task, double timeout, uint8_t autoStart, tArrayIn<double> data,
                                uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeScan({"DAQWriteNChan1Samp1DF64", task, timeout, autoStart, numSamplesWritten, errorInfo}, kAnalogF64,
                     data);
}

int32_t DAQWriteNChanNSamp2DF64(tTask* task, double timeout, uint8_t autoStart, tArray2DIn<double> data,
                                uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeMatrix({"DAQWriteNChanNSamp2DF64", task, timeout, autoStart, numSamplesWritten, errorInfo}, kAnalogF64,
                       data);
}

int32_t DAQWriteNChanNSamp2DI16Unscaled(tTask* task, double timeout, uint8_t autoStart, tArray2DIn<int16_t> data,
                                        uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeMatrix({"DAQWriteNChanNSamp2DI16Unscaled", task, timeout, autoStart, numSamplesWritten, errorInfo},
                       kUnscaledI16, data);
}

int32_t DAQWriteNChanNSamp2DI32Unscaled(tTask* task, double timeout, uint8_t autoStart, tArray2DIn<int32_t> data,
                                        uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writeMatrix({"DAQWriteNChanNSamp2DI32Unscaled", task, timeout, autoStart, numSamplesWritten, errorInfo},
                       kUnscaledI32, data);
}
