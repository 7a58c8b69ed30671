// The steps of a read, for a caller that holds the task's lock. Once the status holds an error, each gives 0.
#pragma once

#include <algorithm>

#include "qovnai/bridge/hostBinding.h"
#include "qovnai/tasks/tVNAbortRegistrar.h"
#include "qovnai/transfer/sampleTypes.h"
#include "qovnai/transfer/timeouts.h"
#include "qovota/tTask.h"

namespace nQOVNAI100 {

/// In place of a number of samples: as many as the framework says are to be read.
inline constexpr int32_t kAllSamples = -1;

class tRead {
public:
    /// Leaves an error when the task has no reader.
    tRead(tTask* ofTask, double timeout, tStatus2& callStatus)
        : task(ofTask), reader(getReader(ofTask, callStatus)), status(callStatus), _timeout(timeout)
    {
    }

    bool isClean() const { return status.isNotFatal(); }

    uint32_t channelCount(tChannelKind kind) { return isClean() ? reader->getNumChannels(kind, status) : 0; }

    /// At most what a host array can hold.
    uint32_t samplesToRead(int32_t asked)
    {
        return asked >= 0 ? asked : resolveSamplesPerChannelToRead(task, asked, status);
    }

    /// Makes room for that many samples, once, before the read. False, with an error, when there is none.
    template <class T>
    bool makeRoom(tArrayOut<T> data, uint64_t samples, tLine line)
    {
        return resize(&data, hostTypeCodeOf<tNumberOf<T>>(), 1, samples * kNumbersIn<T>, line);
    }
    template <class T>
    bool makeRoom(tArray2DOut<T> data, uint64_t samples, tLine line, tHostTypeCode type = hostTypeCodeOf<T>())
    {
        return resize(&data, type, 2, samples, line);
    }

    /// Runs `transfer(samplesRead)` with the abort registered and the timeout set, and gives the count. The reader is
    /// called even when one of those has failed, and reads nothing then. The host's memory has room for `samples` and
    /// no more, so a larger count from the reader is not believed.
    template <class tTransfer>
    [[gnu::always_inline]] uint64_t run(uint32_t samples, tTransfer transfer)
    {
        uint64_t samplesRead = 0;
        if (isClean()) {
            const tVNAbortRegistrar abort(task, samples, status);
            setReadTimeoutIfChanged(task, _timeout, status);
            // The export ends the process if the framework throws; ending it here spares its other steps the
            // cleanup that an exception would need, which keeps them out of memory.
            [&]() noexcept { transfer(samplesRead); }();
        }
        return std::min<uint64_t>(samplesRead, samples);
    }

    [[gnu::always_inline]] uint64_t readScaled(tChannelKind kind, uint32_t samples, tScalingStrategy& strategy)
    {
        return run(samples, [&](uint64_t& samplesRead) {
            reader->readScaled(kind, samples, strategy, samplesRead, nullptr, status);
        });
    }

    tTask* const task;
    iReader* const reader;
    tStatus2& status;

private:
    /// Takes no `tRead`, so that one can live in registers.
    static uint32_t resolveSamplesPerChannelToRead(tTask* task, int32_t asked, tStatus2& status);

    bool resize(void* handleVariable, tHostTypeCode type, int32_t dimensions, uint64_t count, tLine line)
    {
        if (isClean() && (count > INT32_MAX ||
                          NumericArrayResize(type, dimensions, handleVariable, count) != kHostNoError)) [[unlikely]]
            setStatus(status, kErrorOutOfMemory, {kReadSource, line.number});
        return isClean();
    }

    double _timeout;
};

} // namespace nQOVNAI100
