#include "qovnai/bridge/descriptors.h"

#include "qokrxfu/tTask.h"
#include "qovnai/bridge/tTaskLock.h"

namespace nQOVNAI100 {

void tEnumeration::logParameter(tCall& call) const
{
    const uint32_t pair[] = {attribute, static_cast<uint32_t>(value)};
    call.log.entry(name, tLogType::enumParameter, pair, sizeof pair[0], sizeof pair);
}

const char* nameOfValue(tEnumValue value, std::span<const tValueName> names, const char* otherwise)
{
    const auto found = std::ranges::find(names, value, &tValueName::value);
    return found != names.end() ? found->name : otherwise;
}

void tNamedValue::logParameter(tCall& call) const
{
    call.log.text(name, nameOfValue(value, names, otherwise));
}

void tText::logParameter(tCall& call) const
{
    call.log.text(name, text.view());
}

void tText::convert(tCall& call)
{
    convertLStrToWideString(text, wide, call.status, storageOrigin(call));
    if (treatment)
        treatment(wide, call.status);
}

void tBareStoredText::convert(tCall& call)
{
    convertLStrToWideStringStoredBare(text, wide, call.status);
    if (treatment)
        treatment(wide, call.status);
}

void tSplitText::convert(tCall& call)
{
    tText::convert(call);
    parseColonSyntaxStringToVectorW(wide, names, call.status);
    checkAllocation(names, call.origin(line.number), call.status);
}

void tNarrowText::convert(tCall& call)
{
    convertLStrToString(text, narrow, tScopedRecord(call.status), unlinedStorage ? *unlinedStorage : call.origin(0));
    if (treatment)
        treatment(narrow, call.status);
}

void getTaskNameForLog(const tTask* task, tString& name)
{
    if (!task) {
        name.assign("_invalidTask");
        return;
    }
    tStatus2 dropped;
    const tTaskLock lock(task, dropped);
    if (dropped.isNotFatal())
        convertWstringToMultiByte(task->name, name, dropped);
}

void tTaskName::logParameter(tCall& call) const
{
    tString name;
    if (mayLock || !task) {
        getTaskNameForLog(task, name);
    } else {
        tStatus2 dropped;
        tWideString wide;
        tTaskSyncManager::getInstance().getTaskName(task, wide, dropped);
        convertWstringToMultiByte(wide, name, dropped);
    }
    if (!name.empty())
        call.log.text("taskName", name);
}

void tTimestampWords::logResult(tCall& call) const
{
    if (!timestamp)
        return;
    call.log.value("absoluteTime.t1", static_cast<int32_t>(timestamp->fraction));
    call.log.value("absoluteTime.t2", static_cast<int32_t>(timestamp->fraction >> 32));
    call.log.value("absoluteTime.t3", static_cast<int32_t>(timestamp->seconds));
    call.log.value("absoluteTime.t4", static_cast<int32_t>(timestamp->seconds >> 32));
}

void errorReport::logResult(tCall& call) const
{
    tOwnedLStr report;
    call.report(report);
    call.log.text(kName, tTextIn(report).view());
}

} // namespace nQOVNAI100
