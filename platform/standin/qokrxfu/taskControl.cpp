#include "qokrxfu/taskControl.h"

#include "standin/qokrxfu/tasks.h"

namespace nQOVOTA100 {

using namespace nStandIn;

void MAPIControl130(tTask* task, uint32_t action, uint32_t& flushEvents, tStatus2& status)
{
    if (!recordOperation(__func__, task, action, &flushEvents, status) || !findTask(task, status))
        return;
    if (action == kStart)
        standIn(task).markAborted(false);
    if (action == kStart || action == kStop)
        standIn(task).running = action == kStart;
}

void MAPIAbort(tTask* task, tStatus2& status)
{
    if (recordOperation(__func__, task, status))
        standIn(task).markAborted();
}

void MAPIWaitUntilDone(tTask* task, double timeout, tStatus2& status)
{
    if (recordOperation(__func__, task, timeout, status))
        standIn(task).passWait(status);
}

void MAPIIsTaskDone(tTask* task, int32_t incomingStatus, uint32_t& isDone, tStatus2& status)
{
    if (recordOperation(__func__, task, incomingStatus, status) && findTask(task, status))
        isDone = !standIn(task).running;
}

void MAPIWaitForValidTimestamp(tTask* task, tTimestampEvent event, double timeout, tZJTimeAbsolute& time,
                               tStatus2& status)
{
    if (recordOperation(__func__, task, event, timeout, time, status))
        standIn(task).passWait(status);
}

} // namespace nQOVOTA100
