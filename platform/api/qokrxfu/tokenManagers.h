// The three process-wide managers that give out 32-bit tokens for the store's objects. The framework makes and owns
// them; their code is compiled into each module that uses them (qozev/tTokenManager.h).
#pragma once

#include "qokrxfu/types.h"

namespace nQOZEV100 {

class iStorageSession;
class tStorageSessionWriterWithLock;
class tConfigUIStorageSessionAccessor;

/// The thread that holds it may acquire it again; each acquisition needs its release.
class iTokenManagerLock {
public:
    static constexpr uint32_t kForever = 0xFFFFFFFF;

    /// Does nothing when the code is an error, and leaves one when it fails.
    virtual void acquire(uint32_t timeLimit, int32_t* status) = 0;
    virtual void release(uint32_t flags) = 0;

protected:
    ~iTokenManagerLock() = default;
};

template <class tObject, uint32_t kFirst, uint32_t kLast>
struct tTokenManager;

// The ranges overlap, so a token means something only to the manager that gave it out.
using tSessionTokenManager = tTokenManager<iStorageSession, 0xCC000000, 0xCCFFFFFE>;
using tSessionWriterTokenManager = tTokenManager<tStorageSessionWriterWithLock, 0xCCCC0000, 0xCCCCFFFE>;
using tConfigUISessionTokenManager = tTokenManager<tConfigUIStorageSessionAccessor, 0xC0000000, 0xCFFFFFFE>;

namespace nStorageTokenManagers {

KYREX_API tSessionTokenManager& getSessionTokenManager();
KYREX_API tSessionWriterTokenManager& getSessionWriterTokenManager();
KYREX_API tConfigUISessionTokenManager& getConfigUISessionTokenManager();

} // namespace nStorageTokenManagers

} // namespace nQOZEV100
