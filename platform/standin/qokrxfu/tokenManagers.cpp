#include "standin/qokrxfu/tokenManagers.h"

#include <thread>

#include "qokrxfu/tConfigUIStorageSessionAccessor.h"
#include "qozev/tTokenManager.h"
#include "standin/qokrxfu/storageSession.h"

using namespace nStandIn;

namespace nQOZEV100 {

namespace {

class tLock final : public iTokenManagerLock {
public:
    /// No thread may ask for this lock while it holds one of `forbidden`, unless it holds this one already.
    tLock(const std::string& name, std::vector<const tLock*> forbidden)
        : _acquireName("lock" + name), _releaseName("unlock" + name), _forbidden(std::move(forbidden))
    {
    }

    void acquire(uint32_t, int32_t* status) override
    {
        if (*status < 0)
            return;
        if (const int32_t code = recordCall(tCallKind::service, _acquireName.c_str());
            nQORUSK100::supersedes(code, *status))
            *status = code;
        if (*status < 0)
            return;
        if (!isHeldHere() && std::ranges::any_of(_forbidden, &tLock::isHeldHere))
            reportFault(_acquireName + " breaks the order of the locks");
        _mutex.lock();
        _holder.store(std::this_thread::get_id(), std::memory_order_relaxed);
        ++_depth;
    }

    void release(uint32_t) override
    {
        recordCall(tCallKind::service, _releaseName.c_str());
        if (!isHeldHere())
            return reportFault(_releaseName + " without the lock");
        if (--_depth == 0)
            _holder.store({}, std::memory_order_relaxed);
        _mutex.unlock();
    }

    void audit()
    {
        if (_holder != std::thread::id())
            reportFault(_acquireName + " is left without its release");
        while (isHeldHere())
            release(0);
    }

private:
    bool isHeldHere() const { return _holder.load(std::memory_order_relaxed) == std::this_thread::get_id(); }

    const std::string _acquireName;
    const std::string _releaseName;
    const std::vector<const tLock*> _forbidden;
    std::recursive_mutex _mutex;
    std::atomic<std::thread::id> _holder;
    int _depth = 0;
};

struct {
    tLock sessions{"Sessions", {&dialogs}};
    tLock writers{"Writers", {&sessions, &dialogs}};
    tLock dialogs{"Dialogs", {&sessions, &writers}};
} locks;

tSessionTokenManager sessions{0, tSessionTokenManager::tTable(), locks.sessions};
tSessionWriterTokenManager writers{0, tSessionWriterTokenManager::tTable(), locks.writers};
tConfigUISessionTokenManager dialogs{0, tConfigUISessionTokenManager::tTable(), locks.dialogs};

template <class tManager, class tClose>
void closeAll(tManager& manager, tClose close)
{
    tStatus2 status;
    for (const uint32_t token : manager.table.liveTokens())
        close(manager.table.lookUp(token, status), status);
    manager.table = typename tManager::tTable();
}

} // namespace

tSessionTokenManager& nStorageTokenManagers::getSessionTokenManager()
{
    return sessions;
}

tSessionWriterTokenManager& nStorageTokenManagers::getSessionWriterTokenManager()
{
    return writers;
}

tConfigUISessionTokenManager& nStorageTokenManagers::getConfigUISessionTokenManager()
{
    return dialogs;
}

} // namespace nQOZEV100

void nStandIn::resetTokenManagers()
{
    using namespace nQOZEV100;

    for (tLock* lock : {&locks.sessions, &locks.writers, &locks.dialogs})
        lock->audit();
    sessions.status = writers.status = dialogs.status = 0;
    closeAll(dialogs, [](tConfigUIStorageSessionAccessor* accessor, tStatus2&) { delete accessor; });
    closeAll(writers, nQOWEND100::endWriteOperation);
    closeAll(sessions, nQOWEND100::releaseSession);
}
