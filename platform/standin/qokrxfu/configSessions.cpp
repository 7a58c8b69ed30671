#include "standin/qokrxfu/configSessions.h"

#include "qokrxfu/tConfigSessionManager.h"
#include "standin/qokrxfu/record.h"

using namespace nStandIn;

namespace {

tConfigSessionManager manager;
bool hasManager = true;
const tResettable resettable([] { hasManager = true; });

} // namespace

void nStandIn::removeConfigSessionManager()
{
    hasManager = false;
}

namespace nQOVOTA100 {

tConfigSessionManager* tConfigSessionManager::getInstance(tStatus2& status)
{
    return recordService("tConfigSessionManager::getInstance", status) && hasManager ? &manager : nullptr;
}

void tConfigSessionManager::getSessionForURL(const tWideString& location, void*& session, tStatus2& status)
{
    if (recordOperation(__func__, location, status))
        session = this;
}

// The location is empty unless a script gives one.
void tConfigSessionManager::getURLForSession(const void* session, tWideString& location, tStatus2& status)
{
    recordService(__func__, reinterpret_cast<uintptr_t>(session), location, status);
}

} // namespace nQOVOTA100
