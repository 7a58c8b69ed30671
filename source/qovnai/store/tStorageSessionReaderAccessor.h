#pragma once

#include "qokrxfu/storageOperations.h"
#include "qorusk/status.h"
#include "qozev/tTokenManager.h"

namespace nQOVNAI100 {

using namespace nQOZEV100;
using namespace nQOZEV100::nStorageTokenManagers;

using tStoreReader = tStorageSessionReaderWithLock;
using tStoreWriter = tStorageSessionWriterWithLock;

/// Turns a writer token or a session token into something to read from, for the time of one call. It holds both
/// managers' locks, so neither kind of token can be released meanwhile. A thread may nest accessors.
class tStorageSessionReaderAccessor {
public:
    /// A value that is live as both kinds of token is taken as the writer's.
    tStorageSessionReaderAccessor(uint32_t token, tStatus2& status);
    ~tStorageSessionReaderAccessor();

    /// Null when, and only when, the status holds an error afterwards.
    tStoreReader* getReader(tStatus2& status) const;

private:
    // The order of the members is the order of the locks.
    tLockedTokenManager<tSessionWriterTokenManager> _writerLock;
    tLockedTokenManager<tSessionTokenManager> _sessionLock;
    tStoreReader* _reader = nullptr;
    bool _readBegun = false;
};

} // namespace nQOVNAI100
