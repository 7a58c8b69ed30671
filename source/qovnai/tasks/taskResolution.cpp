#include "qovnai/tasks/taskResolution.h"

#include <mutex>

#include "qomarlock/nParseUtilities.h"
#include "qoteph/tCriticalSectionHolder.h"
#include "qovnai/bridge/hostBinding.h"
#include "qovnai/tasks/storeLocation.h"
#include "qovnai/tasks/vnTaskRegistration.h"
#include "qowexutils/nVNConvert.h"

namespace nQOVNAI100 {

namespace {

/// Two threads that meet the same new refnum must end up with one task.
tCriticalSectionHolder creationGuard;

tTask* createTask(const uint32_t* application, tRefnum refnum)
{
    constexpr uint32_t kForNewChannels = 1;

    tOwnedLStr hostName;
    if (UDCookieToName(hostName.variable(), refnum) != kHostNoError)
        return nullptr;

    tStatus2 dropped;
    tWideString name;
    convertLStrToWideString(hostName, name, dropped);
    trimWhitespace(name, dropped);
    tWideString location;
    getStoreLocation(application, location, dropped);

    tTaskRegistrationCallback registrar(refnum);
    tTask* task = nullptr;
    MAPIAutoCreateTask(task, name, kForNewChannels, tStatus2(), &registrar, location, dropped);
    return dropped.isFatal() ? nullptr : task;
}

} // namespace

tTask* findTaskOfRefnum(tRefnum refnum)
{
    void* session = nullptr;
    UDCookieToSesn(refnum, &session);
    return static_cast<tTask*>(session);
}

tTask* getOrAutoCreateTask(const uint32_t* application, tRefnum refnum)
{
    if (tTask* task = findTaskOfRefnum(refnum))
        return task;

    const std::lock_guard lock(creationGuard);
    tTask* task = findTaskOfRefnum(refnum);
    return task ? task : createTask(application, refnum);
}

} // namespace nQOVNAI100
