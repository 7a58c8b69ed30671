#include "qovnai/tasks/locatedName.h"

#include "qokrxfu/tConfigSessionManager.h"
#include "qovota/targetSuffix.h"
#include "qowexutils/nVNConvert.h"

namespace nQOVNAI100 {

tWideString locateName(tCall& call, const void* session, tTextIn text, tNameLines lines, tManagerLookup lookup,
                       tText::tTreatment filter)
{
    tConfigSessionManager* manager = nullptr;
    if (lookup == tManagerLookup::always)
        manager = tConfigSessionManager::getInstance(call.status);

    tWideString name;
    convertLStrToWideString(text, name, call.status, call.origin(lines.name));
    filter(name, call.status);
    if (hasTargetSuffix(name))
        return name;

    if (lookup == tManagerLookup::whenNeeded)
        manager = tConfigSessionManager::getInstance(call.status);
    if (manager) {
        tWideString location;
        manager->getURLForSession(session, location, call.status);
        checkAllocation(location, call.origin(lines.location), call.status);
        name.append(location);
        checkAllocation(name, call.origin(lines.joined), call.status);
    }
    return name;
}

} // namespace nQOVNAI100
