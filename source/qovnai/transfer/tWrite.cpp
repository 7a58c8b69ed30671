#include "qovnai/transfer/tWrite.h"

namespace nQOVNAI100 {

// Unlike a new timeout, this leaves the task's attributes verified.
void tWrite::setAutoStart(tU32Attribute& attribute, uint8_t autoStart, tStatus2& status)
{
    setAndCommit(attribute, autoStart, tAttributeState::setByUser, status);
}

void tWrite::writeRaw(uint32_t scans, const void* bytes)
{
    uint64_t written = 0;
    task->writer->writeRaw(scans, bytes, written, status);
    storeHostCount(written, *_numSamplesWritten, status);
}

} // namespace nQOVNAI100
