// Writing what a task reads to files.
#include "qokrxa/attributeIDs.h"
#include "qokrxfu/dataLogging.h"
#include "qotov/tAttribute.h"
#include "qovnai/bridge/forward.h"
#include "qovnai/dataLogging.h"
#include "qovnai/tasks/sources.h"

using namespace nQOVNAI100;

namespace {

void requestNewFile(tTask* task, tStatus2& status)
{
    auto* request = castToAttribute<tU32Attribute>(getReadAttributePtr(task, kLoggingStartNewFile, status), status);
    if (request && setAttribute(*request, 1, status))
        setAttributeStateNotVerified(task, status);
}

} // namespace

int32_t DAQConfigureLogging(tTask* task, tTextIn filePath, uint32_t mode, tTextIn groupName, uint32_t operation,
                            tErrorOut errorInfo) noexcept
{
    return forwardToTaskWithoutLock({"DAQConfigureLogging", kTaskSource}, task, errorInfo, MAPIConfigureLogging,
                                    storedBare(filteredText("filePath", filePath)),
                                    enumeration("loggingMode", kLoggingMode, mode),
                                    storedBare(filteredText("groupName", groupName)),
                                    enumeration("operation", kLoggingOperation, operation), errorReport());
}

int32_t DAQStartNewFile(tTask* task, tErrorOut errorInfo) noexcept
{
    return forwardToTask<tAfterError::skip>({"DAQStartNewFile", kTaskSource}, task, errorInfo, requestNewFile,
                                            errorReport());
}

int32_t DAQStartNewFile1620(tTask* task, tTextIn filePath, tErrorOut errorInfo) noexcept
{
    return forwardToTaskWithoutLock({"DAQStartNewFile", kTaskSource}, task, errorInfo, MAPIStartNewFile,
                                    storedBare(filteredText("filePath", filePath)), errorReport());
}
