// The sizes of a task's buffers.
#include "qokrxfu/buffers.h"
#include "qovnai/bridge/forward.h"
#include "qovnai/buffers.h"

using namespace nQOVNAI100;

namespace {

// Forwards a buffer size to the framework for one task, with separate operations for input and
// output; the output form also carries a buffer name, which is described as trimmed text, while
// the size goes on as the caller gave it.
constexpr char kSource[] = "vnbufferConfig";

} // namespace

int32_t DAQInputBufferConfig(tTask* task, uint32_t size, tErrorOut errorInfo) noexcept
{
    return forwardToTask({"DAQInputBufferConfig", kSource}, task, errorInfo, MAPIInputBufferConfig,
                         number("bufferSize", size), errorReport());
}

int32_t DAQOutputBufferConfig(tTask* task, uint32_t size, tTextIn name, tErrorOut errorInfo) noexcept
{
    return forwardToTask({"DAQOutputBufferConfig", kSource}, task, errorInfo, MAPIOutputBufferConfig,
                         number("bufferSize", size), storedAsOwn(trimmedText("bufferName", name)), errorReport());
}
