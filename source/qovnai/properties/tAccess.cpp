#include "qovnai/properties/tAccess.h"

#include "qokrxfu/tTask.h"
#include "qovnai/bridge/descriptors.h"

namespace nQOVNAI100::nProperties {

// The frame's steps are compiled into `access` alone, and not into each accessor.

// The record is made closed: a call that is not logged tests the logger's mode here alone, and its record not at all
// until the results.
[[gnu::always_inline]] inline tAccess::tAccess(const tAccessor& called, const tArguments& arguments,
                                               const tAccessSteps& steps, const void* value, const tTask* task,
                                               tErrorOut* errorOutput)
    : tCall({kUnlogged, called.family.source}, task, errorOutput), accessor(called),
      id(called.ownID ? called.ownID : arguments.attributeID), _arguments(arguments)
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

template <tSubject kSubject, tEnding kEnding>
int32_t accessAs(const tAccessor& called, const tArguments& arguments, const tAccessSteps& steps, void* value,
                 const void* selection) noexcept
{
    tAccess call(called, arguments, steps, value,
                 kSubject == tSubject::task ? static_cast<tTask*>(arguments.subject) : nullptr,
                 kEnding == tEnding::logAfterReport ? nullptr : arguments.errorInfo);
    const auto results = [&] {
        if (call.log.isOpen()) [[unlikely]]
            call.logCallResults(steps, value);
        return call.finish();
    };
    if constexpr (kSubject == tSubject::task) {
        // Released before the error report is written.
        {
            const tTaskLock lock(static_cast<tTask*>(arguments.subject), call.status);
            steps.work(call, value, selection);
            if constexpr (kEnding == tEnding::logUnderLock)
                results();
        }
        if constexpr (kEnding == tEnding::logUnderLock)
            return call.code();
    } else
        steps.work(call, value, selection);
    if constexpr (kEnding == tEnding::logAfterReport)
        call.report(arguments.errorInfo);
    return results();
}

template int32_t accessAs<tSubject::task, tEnding::logUnderLock>(const tAccessor&, const tArguments&,
                                                                 const tAccessSteps&, void*, const void*) noexcept;
template int32_t accessAs<tSubject::task, tEnding::logAfterLock>(const tAccessor&, const tArguments&,
                                                                 const tAccessSteps&, void*, const void*) noexcept;
template int32_t accessAs<tSubject::task, tEnding::logAfterReport>(const tAccessor&, const tArguments&,
                                                                   const tAccessSteps&, void*, const void*) noexcept;
template int32_t accessAs<tSubject::session, tEnding::logUnderLock>(const tAccessor&, const tArguments&,
                                                                    const tAccessSteps&, void*, const void*) noexcept;
template int32_t accessAs<tSubject::session, tEnding::logAfterReport>(const tAccessor&, const tArguments&,
                                                                      const tAccessSteps&, void*, const void*) noexcept;

// Most calls name what the last one did, and its conversion would change nothing. Without it, a selection is a test
// and a jump to the framework.

inline bool tAccess::holdsActiveProperty()
{
    tWideString& stored = task()->activeChannelString;
    if (const tTextIn text = activeProperty(); !text.view().empty())
        return decodesUnchanged(text.view(), stored);
    stored.clear();
    return true;
}

void tAccess::storeActiveProperty()
{
    convertLStrToWideString(activeProperty(), task()->activeChannelString, status);
}

const tNameList& tAccess::selectChannels()
{
    if (!holdsActiveProperty()) [[unlikely]]
        storeActiveProperty();
    return task()->channelListCache.getChannelList(task()->activeChannelString, status);
}

void tAccess::selectDevices(tNameList& devices)
{
    if (!holdsActiveProperty()) [[unlikely]]
        storeActiveProperty();
    parseColonSyntaxStringToListW(task()->activeChannelString, devices, status);
}

tWideString tAccess::selectObject(tManagerLookup lookup)
{
    return locateName(*this, _arguments.subject, activeProperty(), accessor.nameLines, lookup);
}

} // namespace nQOVNAI100::nProperties
