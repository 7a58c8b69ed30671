#include "qovnai/properties/tAccess.h"

#include "qokrxfu/tTask.h"
#include "qovnai/bridge/descriptors.h"

namespace nQOVNAI100::nProperties {

// The frame's steps are compiled into `access` alone, and not into each accessor.

inline tAccess::tAccess(const tAccessor& called, const tArguments& arguments, tLogType idType)
    : tCall({called.apiName, called.family.source},
            called.family.subject == tSubject::task ? static_cast<tTask*>(arguments.subject) : nullptr,
            called.family.ending == tEnding::logAfterReport ? nullptr : arguments.errorInfo),
      accessor(called), id(called.ownID ? called.ownID : arguments.attributeID), _arguments(arguments)
{
    if (log.isOpen()) [[unlikely]]
        logLeadingParameters(idType);
}

void tAccess::logLeadingParameters(tLogType idType)
{
    const tFamily& family = accessor.family;
    if (family.logsTaskName)
        taskName(task()).logParameter(*this);
    if (family.logsIDFirst)
        log.value(family.idEntry, _arguments.attributeID, idType);
    log.text(family.activeEntry, activeProperty().view());
    if (!family.logsIDFirst)
        log.value(family.idEntry, _arguments.attributeID, idType);
}

inline tAccess::~tAccess() = default;

inline void tAccess::beginWork()
{
    logParameters();
    if (accessor.family.subject == tSubject::task)
        _lock.emplace(task(), status);
}

inline bool tAccess::beginResults()
{
    if (accessor.family.ending != tEnding::logUnderLock)
        _lock.reset();
    if (accessor.family.ending == tEnding::logAfterReport)
        report(_arguments.errorInfo);
    return log.isOpen();
}

inline int32_t tAccess::endResults()
{
    if (log.isOpen()) [[unlikely]]
        log.text(accessor.family.errorEntry, tTextTarget(_arguments.errorInfo).current().view());
    return finish();
}

int32_t access(const tAccessor& called, const tArguments& arguments, const tAccessSteps& steps, void* value,
               const void* selection) noexcept
{
    tAccess call(called, arguments, steps.idType);
    if (call.log.isOpen() && steps.logParameters) [[unlikely]]
        steps.logParameters(call, value);
    call.beginWork();
    steps.work(call, value, selection);
    if (call.beginResults() && steps.logResults) [[unlikely]]
        steps.logResults(call, value);
    return call.endResults();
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
