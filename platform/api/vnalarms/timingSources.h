// The host's timed loops, as a provider of timing sources sees them. The host calls the operations by position.
#pragma once

#include <cstdint>

namespace nQOVNTL100 {

/// The scheduler's end of a source. The host owns it.
class iSchedulerAction {
public:
    /// Lets the loop iterate.
    virtual void tick() = 0;
    virtual void reportError(int32_t code, const char* text) = 0;
    /// The action to tick in the blocking environment.
    virtual iSchedulerAction* getObserverAction() = 0;

protected:
    ~iSchedulerAction() = default;
};

class iTimingSource {
public:
    /// Ends the object's life.
    virtual void release() = 0;
    virtual void setSchedulerAction(iSchedulerAction* action) = 0;
    virtual void prepare() = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void unprepare() = 0;

protected:
    virtual ~iTimingSource() = default;
};

/// A source in which the scheduler's thread waits.
class iBlockingTimingSource : public iTimingSource {
public:
    virtual void waitForTick(int32_t* code, uint64_t* value, uint32_t argument) = 0;
};

enum class tSourceKind : uint32_t { plain = 1, inBlockingEnvironment = 3 };

/// A bit of the host's capabilities: all its sources are to be blocking ones.
inline constexpr uint32_t kWantsBlockingSources = 1;

// The entry points of the library "vnalarms". An error of 0 is success.

using tRegisterSource = void(const char* name, uint32_t* id, tSourceKind kind, int32_t* error);
inline constexpr char kRegisterSource[] = "RegisterTSrcExternal__QORVANTE_ZELWORKS_vnalarms";

/// On success the host owns the source.
using tSetSourceInfo = void(uint32_t id, iTimingSource* source, int32_t* error);
inline constexpr char kSetSourceInfo[] = "SetTSrcInfoExternal__QORVANTE_ZELWORKS_vnalarms";

/// Older hosts lack it.
using tGetCapabilities = uint32_t();
inline constexpr char kGetCapabilities[] = "GetExtTSrcClientCapabilities_vnalarms";

} // namespace nQOVNTL100
