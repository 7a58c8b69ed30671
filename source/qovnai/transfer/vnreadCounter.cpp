// Reads of counter inputs.
#include "qovnai/read.h"
#include "qovnai/transfer/vnread.h"

using namespace nQOVNAI100;

namespace {

/// An output that receives one value of a pair.
template <class tPair>
struct tHalf {
    // The name under which the value is logged.
    const char* name;
    // The caller's variable, which may be null; areWanted is asked before it is written or logged.
    tNumberOf<tPair>* output;
    // Selects the field of the pair that goes to this output, so one loop can serve pairs with
    // different field names.
    tNumberOf<tPair> tPair::*member;
};

/// Both values are written and logged, or neither.
template <class tPair>
struct tHalves : tDescriptor {
    tHalf<tPair> halves[2];

    // One null pointer turns off both outputs, so the caller never gets half a pair.
    bool areWanted() const { return halves[0].output && halves[1].output; }
    void logResult(tCall& call) const
    {
        // Logs from the caller's variables rather than from the pair, so the work must have stored
        // the values by then. completeRead keeps that order.
        if (areWanted())
            for (const tHalf<tPair>& half : halves)
                call.log.value(half.name, *half.output);
    }
};

// Reads one pair of the only channel into a local and splits it between two variables of the
// caller. The outputs have no member called data, so runRead leaves out its early return for an
// incoming error.
template <class tPair>
int32_t readPair(const char* apiName, tSampleType<tPair> type, const tReadRequest& request, tHalf<tPair> first,
                 tHalf<tPair> second)
{
    const tHalves<tPair> outputs{{}, {first, second}};
    return runRead({apiName}, request, outputs, [&](tRead& read) {
        // Zeroed so that the copy below has defined values even when the reader delivers no
        // sample.
        tPair pair{};
        readOnlyChannel(read, type, 1, &pair);
        // Without a reader the caller's variables keep their values. The pointers are looked at
        // only after the read, so a null one does not prevent the sample from being read.
        if (read.reader && outputs.areWanted())
            for (const tHalf<tPair>& half : outputs.halves)
                *half.output = pair.*half.member;
    });
}

} // namespace

int32_t DAQCtrRead1Chan1SampF64(tTask* task, double timeout, double* data, tErrorOut errorInfo) noexcept
{
    return readScalar("DAQCtrRead1Chan1SampF64", kCounterF64, {task, errorInfo, timeout}, data);
}

int32_t DAQCtrRead1ChanNSamp1DF64_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                      tArrayOut<double> data, tErrorOut errorInfo) noexcept
{
    // The sample count is only left out of the log; it still decides how much is read.
    return readSamples({"DAQCtrRead1ChanNSamp1DF64_130", 4376_line, tReadLog::withoutSampleCount}, kCounterF64,
                       {task, errorInfo, timeout, incomingStatus, numSamples}, data);
}

int32_t DAQCtrRead1ChanNSamp1DF64(tTask* task, int32_t numSamples, double timeout, tArrayOut<double> data,
                                  tErrorOut errorInfo) noexcept
{
    return DAQCtrRead1ChanNSamp1DF64_130(task, numSamples, timeout, 0, data, errorInfo);
}

int32_t DAQCtrReadNChan1Samp1DF64(tTask* task, double timeout, tArrayOut<double> data, tErrorOut errorInfo) noexcept
{
    // No incoming status is given, so followsAnError is false and every call goes on to the lock.
    return readScan({"DAQCtrReadNChan1Samp1DF64", 1202_line, tReadLog::afterReport}, kCounterF64,
                    {task, errorInfo, timeout}, data);
}

int32_t DAQCtrReadNChanNSamp2DF64(tTask* task, int32_t numSamples, double timeout, tArray2DOut<double> data,
                                  tErrorOut errorInfo) noexcept
{
    // The empty braces hold the place of the incoming status. Without them numSamples would land
    // there: a count of -1 would then pass for an earlier error, and the read would return 0 with
    // an empty array.
    return readMatrix({"DAQCtrReadNChanNSamp2DF64", 1291_line, tReadLog::afterReport}, kCounterF64,
                      {task, errorInfo, timeout, {}, numSamples}, data);
}

int32_t DAQCtrRead1Chan1SampU32(tTask* task, double timeout, uint32_t* data, tErrorOut errorInfo) noexcept
{
    return readScalar("DAQCtrRead1Chan1SampU32", kCounterU32, {task, errorInfo, timeout}, data);
}

// The same steps as for F64, with uint32_t elements: room for the samples asked for, a read of one
// channel, then the size set to the count that was read.
int32_t DAQCtrRead1ChanNSamp1DU32_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                      tArrayOut<uint32_t> data, tErrorOut errorInfo) noexcept
{
    return readSamples({"DAQCtrRead1ChanNSamp1DU32", 4565_line, tReadLog::withoutSampleCount}, kCounterU32,
                       {task, errorInfo, timeout, incomingStatus, numSamples}, data);
}

int32_t DAQCtrRead1ChanNSamp1DU32(tTask* task, int32_t numSamples, double timeout, tArrayOut<uint32_t> data,
                                  tErrorOut errorInfo) noexcept
{
    return DAQCtrRead1ChanNSamp1DU32_130(task, numSamples, timeout, 0, data, errorInfo);
}

int32_t DAQCtrReadNChan1Samp1DU32(tTask* task, double timeout, tArrayOut<uint32_t> data, tErrorOut errorInfo) noexcept
{
    // Logs under the task's lock, unlike the F64 scan, which logs after the report.
    return readScan({"DAQCtrReadNChan1Samp1DU32", 5897_line}, kCounterU32, {task, errorInfo, timeout}, data);
}

// One row for each channel and one column for each sample read. With a single channel or a single
// sample both layouts are the same, so readRows takes the interleaved strategy.
int32_t DAQCtrReadNChanNSamp2DU32(tTask* task, int32_t numSamples, double timeout, tArray2DOut<uint32_t> data,
                                  tErrorOut errorInfo) noexcept
{
    return readMatrix({"DAQCtrReadNChanNSamp2DU32", 432_line, tReadLog::afterReport}, kCounterU32,
                      {task, errorInfo, timeout, {}, numSamples}, data);
}

// Each output is tied to its field by a member pointer, so the order of the fields in the pair
// does not matter here. A caller that wants one value must still pass both pointers.
int32_t DAQCtrRead1Chan1SampFreq(tTask* task, double timeout, double* frequency, double* dutyCycle,
                                 tErrorOut errorInfo) noexcept
{
    return readPair("DAQRead1Chan1SampFreq", kPulseFrequency, {task, errorInfo, timeout},
                    {"*frequency", frequency, &tCounterDutyCycleAndFrequencyF64::frequency},
                    {"*dutyCycle", dutyCycle, &tCounterDutyCycleAndFrequencyF64::dutyCycle});
}

// An element is a whole pair, so the size counts pairs: 50 samples read give a size of 50, which
// holds 100 numbers.
int32_t DAQCtrRead1ChanNSamp1DFreq(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                   tArrayOut<tCounterDutyCycleAndFrequencyF64> data, tErrorOut errorInfo) noexcept
{
    return readSamples({"DAQRead1ChanNSamp1DFreq", 4920_line}, kPulseFrequency,
                       {task, errorInfo, timeout, incomingStatus, numSamples}, data);
}

// Here the suffixed function is the one that lacks an incoming status and passes 0. In the _130
// functions above it is the other way round.
int32_t DAQCtrRead1ChanNSamp1DFreq_110(tTask* task, int32_t numSamples, double timeout,
                                       tArrayOut<tCounterDutyCycleAndFrequencyF64> data, tErrorOut errorInfo) noexcept
{
    return DAQCtrRead1ChanNSamp1DFreq(task, numSamples, timeout, 0, data, errorInfo);
}

// The high and low times come from the same sample, since one read fills both fields before either
// is copied out.
int32_t DAQCtrRead1Chan1SampTime(tTask* task, double timeout, double* highTime, double* lowTime,
                                 tErrorOut errorInfo) noexcept
{
    return readPair("DAQRead1Chan1SampTime", kPulseTimes, {task, errorInfo, timeout},
                    {"*highTime", highTime, &tCounterHighAndLowTimesF64::highTime},
                    {"*lowTime", lowTime, &tCounterHighAndLowTimesF64::lowTime});
}

// A negative incomingStatus gives an empty array and a result of 0, so the earlier error is not
// reported a second time.
int32_t DAQCtrRead1ChanNSamp1DTime(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                   tArrayOut<tCounterHighAndLowTimesF64> data, tErrorOut errorInfo) noexcept
{
    return readSamples({"DAQRead1ChanNSamp1DTime", 5020_line}, kPulseTimes,
                       {task, errorInfo, timeout, incomingStatus, numSamples}, data);
}

int32_t DAQCtrRead1ChanNSamp1DTime_110(tTask* task, int32_t numSamples, double timeout,
                                       tArrayOut<tCounterHighAndLowTimesF64> data, tErrorOut errorInfo) noexcept
{
    return DAQCtrRead1ChanNSamp1DTime(task, numSamples, timeout, 0, data, errorInfo);
}

// Works as the time pair does, but with uint32_t outputs: tNumberOf gives the outputs the number
// type of the pair.
int32_t DAQCtrRead1Chan1SampTicks(tTask* task, double timeout, uint32_t* highTicks, uint32_t* lowTicks,
                                  tErrorOut errorInfo) noexcept
{
    return readPair("DAQRead1Chan1SampTicks", kPulseTicks, {task, errorInfo, timeout},
                    {"*highTicks", highTicks, &tCounterHighAndLowTicks<uint32_t>::highTicks},
                    {"*lowTicks", lowTicks, &tCounterHighAndLowTicks<uint32_t>::lowTicks});
}

int32_t DAQCtrRead1ChanNSamp1DTicks(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                    tArrayOut<tCounterHighAndLowTicks<uint32_t>> data, tErrorOut errorInfo) noexcept
{
    // The line number goes into the status if the array cannot be sized; nothing is read then, and
    // the size is set to 0.
    return readSamples({"DAQRead1ChanNSamp1DTicks", 5120_line}, kPulseTicks,
                       {task, errorInfo, timeout, incomingStatus, numSamples}, data);
}

int32_t DAQCtrRead1ChanNSamp1DTicks_110(tTask* task, int32_t numSamples, double timeout,
                                        tArrayOut<tCounterHighAndLowTicks<uint32_t>> data, tErrorOut errorInfo) noexcept
{
    return DAQCtrRead1ChanNSamp1DTicks(task, numSamples, timeout, 0, data, errorInfo);
}
