#include "qovnai/properties/tAccess.h"

#include "qokrxfu/tTask.h"
#include "qovnai/bridge/descriptors.h"

namespace nQOVNAI100::nProperties {

// The frame's steps are compiled into `access` alone, and not into each accessor.

// The record is made closed: a call that is not logged tests the logger's mode here alone, and its record not at all
// until the results.
[[gnu::always_inline]] inline tAccess::tAccess(const tAccessor& called, const tArguments& arguments,
                                               const tAccessSteps& steps, const void* value)
    : tCall({kUnlogged, called.family.source},
            called.family.subject == tSubject::task ? static_cast<tTask*>(arguments.subject) : nullptr,
            called.family.ending == tEnding::logAfterReport ? nullptr : arguments.errorInfo),
      accessor(called), id(called.ownID ? called.ownID : arguments.attributeID), _arguments(arguments)
{
    if (tLogRecord::opensFor(called.apiName)) [[unlikely]]
        logCallParameters(steps, value);
}

void tAccess::logCallParameters(const tAccessSteps& steps, const void* value)
{
    log.start(accessor.apiName);
    if (!log.isOpen())
        return;
    const tFamily& family = accessor.family;
    if (family.logsTaskName)
        taskName(task()).logParameter(*this);
    if (family.logsIDFirst)
        log.value(family.idEntry, _arguments.attributeID, steps.idType);
    log.text(family.activeEntry, activeProperty().view());
    if (!family.logsIDFirst)
        log.value(family.idEntry, _arguments.attributeID, steps.idType);
    if (steps.logParameters)
        steps.logParameters(*this, value);
    log.endParameters();
}

void tAccess::logCallResults(const tAccessSteps& steps, const void* value)
{
    if (steps.logResults)
        steps.logResults(*this, value);
    log.text(accessor.family.errorEntry, tTextTarget(_arguments.errorInfo).current().view());
}

int32_t access(const tAccessor& called, const tArguments& arguments, const tAccessSteps& steps, void* value,
               const void* selection) noexcept
{
    // Read before the work, so that they are not read again through the accessor after it.
    const tSubject subject = called.family.subject;
    const tEnding ending = called.family.ending;

    tAccess call(called, arguments, steps, value);
    // Released before the error report is written.
    std::optional<tTaskLock> lock;
    if (subject == tSubject::task)
        lock.emplace(static_cast<tTask*>(arguments.subject), call.status);
    steps.work(call, value, selection);
    if (ending != tEnding::logUnderLock)
        lock.reset();
    if (ending == tEnding::logAfterReport)
        call.report(arguments.errorInfo);
    if (call.log.isOpen()) [[unlikely]]
        call.logCallResults(steps, value);
    return call.finish();
}

inline const tWideString& tAccess::storeActiveProperty()
{
    tWideString& stored = task()->activeChannelString;
    // Most calls name what the last one did, and its conversion would change nothing.
    if (const tTextIn text = activeProperty(); text.view().empty())
        stored.clear();
    else if (!decodesUnchanged(text.view(), stored))
        convertLStrToWideString(text, stored, status);
    return stored;
}

const tNameList& tAccess::selectChannels()
{
    return task()->channelListCache.getChannelList(storeActiveProperty(), status);
}

const tNameList& tAccess::selectDevices()
{
    parseColonSyntaxStringToListW(storeActiveProperty(), _devices, status);
    return _devices;
}

const tWideString& tAccess::selectObject(tManagerLookup lookup)
{
    return _object.emplace(locateName(*this, _arguments.subject, activeProperty(), accessor.nameLines, lookup));
}

} // namespace nQOVNAI100::nProperties
