// How the store's sessions, writers and dialog sessions become 32-bit tokens and back. The framework and the library
// work on the same tables, each with its own copy of this code. All codes that are set here are bare.
#pragma once

#include <algorithm>

#include "qokrxfu/tokenManagers.h"
#include "qorusk/statusCodes.h"
#include "qozubu/tMap.h"

namespace nQOZEV100 {

using nQORUSK100::tStatus2;

/// Its manager's lock must be held. Under an error status no step changes anything or finds anything.
template <class tObject, uint32_t kFirst, uint32_t kLast>
class tTokenTable {
public:
    /// In place of a token that could not be given.
    static constexpr uint32_t kNone = kLast + 1;

    /// Once the range has been gone through, a token is held back until `freedSlots` others have been removed.
    explicit tTokenTable(uint32_t nextToken = kFirst, size_t freedSlots = 0) : _nextToken(nextToken)
    {
        _freedTokens.resize(freedSlots);
    }

    uint32_t insert(tObject* object, tStatus2& status)
    {
        if (status.isFatal())
            return kNone;
        const uint32_t token = allocateToken();
        if (token == kNone) {
            status.setCode(nQOVNAI100::kErrorOperationNotPossible);
            return kNone;
        }
        if (!_entries.insert(token, object) || !_liveTokens.push_back(token)) {
            _entries.erase(token);
            status.setCode(nQOVNAI100::kErrorOutOfMemory);
            return kNone;
        }
        return token;
    }

    tObject* lookUp(uint32_t token, tStatus2& status) const
    {
        if (status.isFatal())
            return nullptr;
        tObject* const* entry = _entries.find(token);
        if (!entry) {
            status.setCode(nQOVNAI100::kErrorBadToken);
            return nullptr;
        }
        return *entry;
    }

    tObject* remove(uint32_t token, tStatus2& status)
    {
        tObject* const object = lookUp(token, status);
        if (status.isFatal())
            return nullptr;
        _entries.erase(token);
        const auto live = std::ranges::find(_liveTokens, token);
        _liveTokens.erase(live, std::next(live));
        if (!_freedTokens.empty()) {
            _freedTokens[_freedPosition] = token;
            _freedPosition = (_freedPosition + 1) % _freedTokens.size();
        }
        return object;
    }

    /// In the order in which they were given out.
    const nQOKRXS100::tList<uint32_t>& liveTokens() const { return _liveTokens; }

private:
    /// Counts upwards rather than taking the lowest free value, so that a stale token stays invalid for long.
    uint32_t allocateToken()
    {
        uint32_t token = firstFreeFrom(_nextToken);
        const bool wrapped = token == kNone;
        if (wrapped)
            token = firstFreeFrom(kFirst);
        if (token == kNone)
            return kNone;

        _nextToken = token == kLast ? kFirst : token + 1;
        if ((wrapped || token == kLast) && !_freedTokens.empty())
            _checkFreed = true;
        return token;
    }

    uint32_t firstFreeFrom(uint32_t token) const
    {
        while (token != kNone && (_entries.contains(token) || (_checkFreed && isRecentlyFreed(token))))
            ++token;
        return token;
    }

    bool isRecentlyFreed(uint32_t token) const { return std::ranges::find(_freedTokens, token) != _freedTokens.end(); }

    nQOKRXS100::tMap<uint32_t, tObject*> _entries;
    nQOKRXS100::tList<uint32_t> _liveTokens;
    uint32_t _nextToken;
    /// A ring; a slot that was never written holds 0, which lies in no range.
    nQOKRXS100::tVector<uint32_t> _freedTokens;
    size_t _freedPosition = 0;
    bool _checkFreed = false;
};

template <class tObject, uint32_t kFirst, uint32_t kLast>
struct tTokenManager {
    using tTable = tTokenTable<tObject, kFirst, kLast>;

    /// How the making of the manager went.
    int32_t status;
    tTable table;
    iTokenManagerLock& lock;
};

/// A manager's lock, held in scope. When the status holds an error afterwards, the lock is not held.
template <class tManager>
class tLockedTokenManager {
public:
    tLockedTokenManager(tManager& manager, tStatus2& status) : _manager(manager)
    {
        manager.lock.acquire(iTokenManagerLock::kForever, status.getCodePointer());
        _isHeld = status.isNotFatal();
    }
    ~tLockedTokenManager()
    {
        if (_isHeld)
            _manager.lock.release(0);
    }
    tLockedTokenManager(const tLockedTokenManager&) = delete;
    tLockedTokenManager& operator=(const tLockedTokenManager&) = delete;

    typename tManager::tTable& table() const { return _manager.table; }

private:
    tManager& _manager;
    bool _isHeld;
};

/// Whoever needs both takes this lock before the session manager's.
inline tLockedTokenManager<tSessionWriterTokenManager> lockSessionWriterTokenManager(tStatus2& status)
{
    return {nStorageTokenManagers::getSessionWriterTokenManager(), status};
}

/// The same for any manager, and its own status is merged first.
template <class tManager>
tLockedTokenManager<tManager> checkAndLock(tManager& manager, tStatus2& status)
{
    status.setCode(manager.status);
    return {manager, status};
}

// One step on a table, with the lock held for just that step.

template <class tManager, class tObject>
uint32_t TokenTableInsert(tManager& manager, tObject* object, tStatus2& status)
{
    return checkAndLock(manager, status).table().insert(object, status);
}

template <class tManager>
auto* TokenTableLookup(tManager& manager, uint32_t token, tStatus2& status)
{
    return checkAndLock(manager, status).table().lookUp(token, status);
}

template <class tManager>
auto* TokenTableRemove(tManager& manager, uint32_t token, tStatus2& status)
{
    return checkAndLock(manager, status).table().remove(token, status);
}

} // namespace nQOZEV100
