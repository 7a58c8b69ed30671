#include "qovnai/bridge/tStatusWatcher.h"

#include "qokrxfu/tErrorReporter.h"
#include "qokrxfu/tTaskSyncManager.h"
#include "qovnai/bridge/errorReportSettings.h"
#include "qovnai/bridge/stringPacks.h"

namespace nQOVNAI100 {

namespace {

/// Empty when it cannot be had: a report without the name is better than none, above all when the error is that the
/// task does not exist.
tWideString nameForReport(const tTask* task, tTextIn name, bool isUTF8)
{
    tWideString text;
    tStatus2 dropped;
    if (task)
        tTaskSyncManager::getInstance().getTaskName(task, text, dropped);
    else if (isUTF8)
        copyUTF8LStrToWideString(name, text, tScopedRecord(dropped));
    else
        convertLStrToWideString(name, text, dropped);
    return text;
}

} // namespace

void reportStatusToHost(const tStatus2& status, const tTask* task, tTextIn name, tTextTarget target)
{
    if (!target.exists())
        return;
    const bool isUTF8 = errorReportsAreUTF8();

    tErrorReporter reporter(getStringPackClassName());
    reporter.setDebugMode(0);
    const tWideString subject = nameForReport(task, name, isUTF8);
    tWideString report;
    reporter.createErrorReport(status, subject.empty() ? nullptr : &subject, report);

    tStatusRecord dropped;
    if (isUTF8)
        copyWideStringToUTF8LStr(report, target, dropped);
    else
        copyWideStringToLStr(report, target, dropped);
}

} // namespace nQOVNAI100
