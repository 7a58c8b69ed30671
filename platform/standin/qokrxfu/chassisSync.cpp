#include "standin/qokrxfu/chassisSync.h"

#include <map>

#include "qokrxfu/chassisSync.h"

using namespace nStandIn;

namespace {

std::mutex mutex;
std::condition_variable aborted;
/// Whether each open session has been aborted.
std::map<uint32_t, bool> sessions;
uint32_t lastSession = 0;
bool searchesBlock = false;

const tResettable resettable([] {
    if (!sessions.empty())
        reportFault("a synchronisation session is still open");
    sessions.clear();
    lastSession = 0;
    searchesBlock = false;
});

void search(const char* function, uint32_t session, double timeout, tWideString& found, tStatus2& status)
{
    if (!recordOperation(function, session, timeout, found, status))
        return;
    std::unique_lock lock(mutex);
    if (searchesBlock) {
        aborted.wait(lock, [&] { return sessions.at(session); });
        setFrameworkStatus(status, kStandInAborted, function);
    }
}

} // namespace

void nStandIn::blockSyncSearches()
{
    const std::lock_guard lock(mutex);
    searchesBlock = true;
}

namespace nQOVOTA100 {

void openKBOLTSyncSession(const tURL& target, const tWideString& devicesAndPorts, uint32_t& session, tStatus2& status)
{
    if (!recordOperation(__func__, target, devicesAndPorts, status))
        return;
    const std::lock_guard lock(mutex);
    session = ++lastSession;
    sessions[session] = false;
}

void doKBOLTSyncAutoConfig(uint32_t session, double timeout, tWideString& configured, tStatus2& status)
{
    search(__func__, session, timeout, configured, status);
}

void doKBOLTSyncFindDisconnected(uint32_t session, double timeout, tWideString& disconnected, tStatus2& status)
{
    search(__func__, session, timeout, disconnected, status);
}

void abortKBOLTSyncSessionOperation(uint32_t session, tStatus2& status)
{
    if (!recordOperation(__func__, session, status))
        return;
    const std::lock_guard lock(mutex);
    if (const auto found = sessions.find(session); found != sessions.end())
        found->second = true;
    aborted.notify_all();
}

void closeKBOLTSyncSession(uint32_t session, tStatus2& status)
{
    recordOperation(__func__, session, status);
    const std::lock_guard lock(mutex);
    sessions.erase(session);
}

} // namespace nQOVOTA100
