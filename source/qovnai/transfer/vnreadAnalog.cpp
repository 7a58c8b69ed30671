// Reads of analog inputs.
#include "qovnai/read.h"
#include "qovnai/transfer/vnread.h"

using namespace nQOVNAI100;

// The request carries neither an incoming status nor a sample count, so neither is logged and the
// read is never skipped for an earlier error.
int32_t DAQRead1Chan1SampF64(tTask* task, double timeout, double* data, tErrorOut errorInfo) noexcept
{
    return readScalar("DAQRead1Chan1SampF64", kAnalogF64, {task, errorInfo, timeout}, data);
}

// A negative incomingStatus empties the array and returns 0 before the task's lock is taken.
// Otherwise the array is sized for the samples asked for, and its size is then cut to the number
// that the reader delivered.
int32_t DAQRead1ChanNSamp1DF64_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                   tArrayOut<double> data, tErrorOut errorInfo) noexcept
{
    // The request's order is not that of the parameters: incomingStatus comes before numSamples.
    // Both are int32_t, so a swap would compile and go unnoticed.
    return readSamples({"DAQRead1ChanNSamp1DF64", 2154_line}, kAnalogF64,
                       {task, errorInfo, timeout, incomingStatus, numSamples}, data);
}

// Passes 0 as the incoming status, which is not negative, so the read goes ahead. The log still
// lists an incomingStatus of 0, since the request holds a value.
int32_t DAQRead1ChanNSamp1DF64(tTask* task, int32_t numSamples, double timeout, tArrayOut<double> data,
                               tErrorOut errorInfo) noexcept
{
    return DAQRead1ChanNSamp1DF64_130(task, numSamples, timeout, 0, data, errorInfo);
}

int32_t DAQReadNChan1Samp1DF64_130(tTask* task, double timeout, int32_t incomingStatus, tArrayOut<double> data,
                                   tErrorOut errorInfo) noexcept
{
    // With afterReport the results are logged once the lock has been released and the error output
    // filled. The array gets one element for each channel, or size 0 when no scan was read.
    return readScan({"DAQReadNChan1Samp1DF64", 1202_line, tReadLog::afterReport}, kAnalogF64,
                    {task, errorInfo, timeout, incomingStatus}, data);
}

int32_t DAQReadNChan1Samp1DF64(tTask* task, double timeout, tArrayOut<double> data, tErrorOut errorInfo) noexcept
{
    return DAQReadNChan1Samp1DF64_130(task, timeout, 0, data, errorInfo);
}

// Room is made for channels times samples, and the dimensions are set after the read. With 3
// channels and 100 samples there is room for 300 values; if 40 samples arrive, the array becomes 3
// rows of 40 columns. If none arrive, it becomes 0 by 0.
int32_t DAQReadNChanNSamp2DF64_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                   tArray2DOut<double> data, tErrorOut errorInfo) noexcept
{
    return readMatrix({"DAQReadNChanNSamp2DF64", 1291_line, tReadLog::afterReport}, kAnalogF64,
                      {task, errorInfo, timeout, incomingStatus, numSamples}, data);
}

int32_t DAQReadNChanNSamp2DF64(tTask* task, int32_t numSamples, double timeout, tArray2DOut<double> data,
                               tErrorOut errorInfo) noexcept
{
    return DAQReadNChanNSamp2DF64_130(task, numSamples, timeout, 0, data, errorInfo);
}

int32_t DAQReadNChanNSamp2DI16Unscaled_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                           tArray2DOut<int16_t> data, tErrorOut errorInfo) noexcept
{
    // No log mode is given, so the results are logged while the task's lock is still held, unlike
    // those of the F64 matrix.
    return readMatrix({"DAQReadNChanNSamp2DI16Unscaled", 1721_line}, kUnscaledI16,
                      {task, errorInfo, timeout, incomingStatus, numSamples}, data);
}

int32_t DAQReadNChanNSamp2DI16Unscaled(tTask* task, int32_t numSamples, double timeout, tArray2DOut<int16_t> data,
                                       tErrorOut errorInfo) noexcept
{
    return DAQReadNChanNSamp2DI16Unscaled_130(task, numSamples, timeout, 0, data, errorInfo);
}

int32_t DAQReadNChanNSamp2DI32Unscaled_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                           tArray2DOut<int32_t> data, tErrorOut errorInfo) noexcept
{
    return readMatrix({"DAQReadNChanNSamp2DI32Unscaled", 1862_line}, kUnscaledI32,
                      {task, errorInfo, timeout, incomingStatus, numSamples}, data);
}

int32_t DAQReadNChanNSamp2DI32Unscaled(tTask* task, int32_t numSamples, double timeout, tArray2DOut<int32_t> data,
                                       tErrorOut errorInfo) noexcept
{
    return DAQReadNChanNSamp2DI32Unscaled_130(task, numSamples, timeout, 0, data, errorInfo);
}

int32_t DAQReadNChanNSamp2DU32Unscaled_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                           tArray2DOut<uint32_t> data, tErrorOut errorInfo) noexcept
{
    // The values stay uint32_t, but matrixTypeOf has the host size an array of unscaled u32 values
    // as i32, which is equally wide.
    return readMatrix({"DAQReadNChanNSamp2DU32Unscaled", 432_line, tReadLog::afterReport}, kUnscaledU32,
                      {task, errorInfo, timeout, incomingStatus, numSamples}, data);
}

int32_t DAQReadNChanNSamp2DU32Unscaled(tTask* task, int32_t numSamples, double timeout, tArray2DOut<uint32_t> data,
                                       tErrorOut errorInfo) noexcept
{
    return DAQReadNChanNSamp2DU32Unscaled_130(task, numSamples, timeout, 0, data, errorInfo);
}
