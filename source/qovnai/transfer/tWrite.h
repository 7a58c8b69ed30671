// The steps of a write, for a caller that holds the task's lock.
#pragma once

#include "qotov/tAttribute.h"
#include "qovnai/transfer/sampleTypes.h"
#include "qovnai/transfer/timeouts.h"
#include "qovota/tTask.h"

namespace nQOVNAI100 {

/// The parameters beside the data.
struct tWriteRequest {
    const char* apiName;
    tTask* task;
    double timeout;
    uint8_t autoStart;
    uint32_t* numSamplesWritten;
    tErrorOut errorInfo;
};

class tWrite {
public:
    tWrite(const tWriteRequest& request, tStatus2& callStatus)
        : task(request.task), status(callStatus), _numSamplesWritten(request.numSamplesWritten),
          _timeout(request.timeout), _autoStart(request.autoStart)
    {
    }

    /// False, with an error, when the task cannot write.
    bool findWriter() { return getWriter(task, status) != nullptr; }

    /// Brings the task's auto-start and the writer's timeout in line with the caller's. False when the task has no
    /// writer, by which time the auto-start has been applied.
    bool applyWriteAutoStartAndTimeout()
    {
        applyAutoStart();
        if (!findWriter())
            return false;
        setWriteTimeoutIfChanged(task, _timeout, status);
        return true;
    }

    /// The same for a task whose writer has been found.
    void applyAutoStartAndTimeout()
    {
        applyAutoStart();
        setWriteTimeoutIfChanged(task, _timeout, status);
    }

    /// The same for the writes that change nothing in a task without a writer.
    bool prepareWriter()
    {
        if (!findWriter())
            return false;
        applyAutoStartAndTimeout();
        return true;
    }

    // The task has a writer. It is called even under an error, and writes nothing then.

    void writeScaled(tChannelKind kind, uint64_t samples, tScalingStrategy& strategy)
    {
        uint64_t written = 0;
        task->writer->writeScaled(kind, samples, strategy, written, status);
        storeHostCount(written, *_numSamplesWritten, status);
    }
    void writeRaw(uint32_t scans, const void* bytes);

    tTask* const task;
    tStatus2& status;

private:
    void applyAutoStart()
    {
        if (tU32Attribute* attribute = task->autoStartAttribute; attribute && attribute->desiredValue != _autoStart)
            [[unlikely]]
            setAutoStart(*attribute, _autoStart, status);
    }
    static void setAutoStart(tU32Attribute& attribute, uint8_t autoStart, tStatus2& status);

    uint32_t* const _numSamplesWritten;
    const double _timeout;
    const uint8_t _autoStart;
};

} // namespace nQOVNAI100
