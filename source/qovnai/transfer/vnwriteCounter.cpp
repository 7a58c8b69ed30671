// Writes to counter outputs.
#include "qovnai/transfer/vnwrite.h"
#include "qovnai/write.h"

using namespace nQOVNAI100;

namespace {

template <class tPair, class... tValues>
int32_t writePair(const tWriteRequest& request, tSampleType<tPair> type, const std::type_identity_t<tPair>& pair,
                  tValues... values)
{
    return runWrite(
        request,
        [&](tWrite& write) {
            writeInterleaved(write, type, &pair, {1, 1});
        },
        values...);
}

template <class tPair>
int32_t writeSeries(const tWriteRequest& request, tSampleType<tPair> type, tArrayIn<tPair> data)
{
    return writeArray(request, data, [&](tWrite& write) {
        writeInterleaved(write, type, data.view().data(), {1, data.view().size()});
    });
}

} // namespace

int32_t DAQWrite1Chan1SampCtrFreq(tTask* task, double timeout, uint8_t autoStart, double frequency, double dutyCycle,
                                  uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writePair({"DAQWrite1Chan1SampCtrFreq", task, timeout, autoStart, numSamplesWritten, errorInfo},
                     kPulseFrequency, {dutyCycle, frequency}, number("frequency", frequency),
                     number("dutyCycle", dutyCycle));
}

int32_t DAQWriteNChan1SampCtrFreq(tTask* task, double timeout, uint8_t autoStart,
                                  tArrayIn<tCounterDutyCycleAndFrequencyF64> data, uint32_t* numSamplesWritten,
                                  tErrorOut errorInfo) noexcept
{
    return writeScan({"DAQWriteNChan1SampCtrFreq", task, timeout, autoStart, numSamplesWritten, errorInfo},
                     kPulseFrequency, data);
}

int32_t DAQWrite1ChanNSampCtrFreq(tTask* task, double timeout, uint8_t autoStart,
                                  tArrayIn<tCounterDutyCycleAndFrequencyF64> data, uint32_t* numSamplesWritten,
                                  tErrorOut errorInfo) noexcept
{
    return writeSeries({"DAQWrite1ChanNSampCtrFreq", task, timeout, autoStart, numSamplesWritten, errorInfo},
                       kPulseFrequency, data);
}

int32_t DAQWrite1Chan1SampCtrTime(tTask* task, double timeout, uint8_t autoStart, double highTime, double lowTime,
                                  uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writePair({"DAQWrite1Chan1SampCtrTime", task, timeout, autoStart, numSamplesWritten, errorInfo}, kPulseTimes,
                     {highTime, lowTime}, number("highTime", highTime), number("lowTime", lowTime));
}

int32_t DAQWriteNChan1SampCtrTime(tTask* task, double timeout, uint8_t autoStart,
                                  tArrayIn<tCounterHighAndLowTimesF64> data, uint32_t* numSamplesWritten,
                                  tErrorOut errorInfo) noexcept
{
    return writeScan({"DAQWriteNChan1SampCtrTime", task, timeout, autoStart, numSamplesWritten, errorInfo}, kPulseTimes,
                     data);
}

int32_t DAQWrite1ChanNSampCtrTime(tTask* task, double timeout, uint8_t autoStart,
                                  tArrayIn<tCounterHighAndLowTimesF64> data, uint32_t* numSamplesWritten,
                                  tErrorOut errorInfo) noexcept
{
    return writeSeries({"DAQWrite1ChanNSampCtrTime", task, timeout, autoStart, numSamplesWritten, errorInfo},
                       kPulseTimes, data);
}

int32_t DAQWrite1Chan1SampCtrTicks(tTask* task, double timeout, uint8_t autoStart, uint32_t highTicks,
                                   uint32_t lowTicks, uint32_t* numSamplesWritten, tErrorOut errorInfo) noexcept
{
    return writePair({"DAQWrite1Chan1SampCtrTicks", task, timeout, autoStart, numSamplesWritten, errorInfo},
                     kPulseTicks, {highTicks, lowTicks}, number("highTicks", highTicks), number("lowTicks", lowTicks));
}

int32_t DAQWriteNChan1SampCtrTicks(tTask* task, double timeout, uint8_t autoStart,
                                   tArrayIn<tCounterHighAndLowTicks<uint32_t>> data, uint32_t* numSamplesWritten,
                                   tErrorOut errorInfo) noexcept
{
    return writeScan({"DAQWriteNChan1SampCtrTicks", task, timeout, autoStart, numSamplesWritten, errorInfo},
                     kPulseTicks, data);
}

int32_t DAQWrite1ChanNSampCtrTicks(tTask* task, double timeout, uint8_t autoStart,
                                   tArrayIn<tCounterHighAndLowTicks<uint32_t>> data, uint32_t* numSamplesWritten,
                                   tErrorOut errorInfo) noexcept
{
    return writeSeries({"DAQWrite1ChanNSampCtrTicks", task, timeout, autoStart, numSamplesWritten, errorInfo},
                       kPulseTicks, data);
}
