/*
 * Writes a new timeout into the attribute of the reader or writer and then into the task's cache,
 * with which the inline checks compare the timeout of the next call.
 */
#include "qovnai/transfer/timeouts.h"

#include "qokrxa/attributeIDs.h"
#include "qorusk/reportItems.h"
#include "qotov/tAttribute.h"

namespace nQOVNAI100 {

namespace {

void setTimeout(tTask* task, iAttribute* object, tAttributeID id, tOrigin missing, double timeout, double& cached,
                tStatus2& status)
{
    if (!object)
        return setStatusWithAttributeID(id, kErrorAttributeNotSupported, missing, status);
    tF64Attribute* attribute = castToF64Attribute(object, status);
    if (attribute && setAttribute(*attribute, timeout, status))
        setAttributeStateNotVerified(task, status);
    // After a fatal error the cache keeps its old value, so the next call with this timeout still
    // sees a difference and tries again.
    if (status.isNotFatal())
        cached = timeout;
}

} // namespace

void setReadTimeout(tTask* task, double timeout, tStatus2& status)
{
    // Tested here because the attribute is fetched while the arguments are evaluated, before
    // setTimeout runs.
    if (status.isNotFatal())
        setTimeout(task, task->reader->getAttribute(kReadTimeout, status), kReadTimeout, {"read", 51}, timeout,
                   task->readState.cachedTimeout, status);
}

void setWriteTimeout(tTask* task, double timeout, tStatus2& status)
{
    if (status.isNotFatal())
        setTimeout(task, task->writer->getWriteAttribute(kWriteTimeout, status), kWriteTimeout, {"write", 44}, timeout,
                   task->writeState.cachedTimeout, status);
}

} // namespace nQOVNAI100
