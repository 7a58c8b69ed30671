// The synchronisation connections between Kubolt chassis.
#include "qokrxfu/chassisSync.h"
#include "qovnai/bridge/forward.h"
#include "qovnai/bridge/hostBinding.h"
#include "qovnai/chassisSync.h"

using namespace nQOVNAI100;

namespace {

// Adds, removes and searches for synchronisation connections between chassis. Changes are one
// framework call that gets the connections joined into one list. Searches run inside a session,
// which tSyncSession opens, registers with the host for abortion and closes again. The framework
// returns a search's findings as one list too, which discover splits into the host's array.
// Session and search share the status of the call, so a failure at any step ends up in the
// returned code.
constexpr char kSource[] = "vnkBoltSyncConnections";

/// The framework receives the elements joined into one list.
struct tJoinedTexts : tTextArray {
    tWideString list{};

    // The base fills texts first, since the list is joined from them. It has to run before
    // argument is asked, which would otherwise give an empty list.
    void convert(tCall& call)
    {
        tTextArray::convert(call);
        cpVectorToStringWc(texts, list, call.status);
        checkAllocation(list, call.origin(0), call.status);
    }
    const tWideString& argument() const { return list; }
};

using tChange = decltype(addKBOLTSyncConnections);

int32_t changeConnections(const char* apiName, tChange* change, const tTextArrayIn* connections, tErrorOut errorInfo)
{
    // A null array is read as an empty one through orEmpty, so the framework is still called, with
    // an empty list.
    return forwardCall({apiName, kSource}, errorInfo, change, tURL(),
                       tJoinedTexts{textArray("connections", orEmpty(connections), nHostArray::kReadNamesInline)},
                       errorReport());
}

/// What the host calls, on a thread of its own, when it stops the program.
int32_t abortChassisSyncOperation(void* sessionHandle) noexcept
{
    // The pointer is the address of the session's _handle, registered by tSyncSession. The number
    // is read when the host calls, and a copy is passed on.
    return forwardCall({"DAQAbortKBOLTSyncOperation", kSource}, {}, abortKBOLTSyncSessionOperation,
                       uint32_t{*static_cast<const uint32_t*>(sessionHandle)});
}

/// A session of the framework's that the host can abort for as long as it is open.
class tSyncSession {
public:
    tSyncSession(const tWideString& devicesAndPorts, tCall& call) : _status(call.status)
    {
        // Opened before the registration, so that an abort finds the handle already filled in.
        openKBOLTSyncSession(tURL(), devicesAndPorts, _handle, _status);
        _isRegistered = RTSetCleanupProc(abortChassisSyncOperation, &_handle, kCleanupOnAbort) == kHostNoError;
        // The session stays open and the object complete, so the destructor still closes it, but
        // leaves the host's registration alone.
        if (!_isRegistered)
            call.fail(kErrorSyncAbortRegistrationFailed, 0);
    }
    ~tSyncSession()
    {
        // First, so that the host cannot abort a session that is gone.
        if (_isRegistered)
            RTSetCleanupProc(nullptr, nullptr, kCleanupOnAbort);
        closeKBOLTSyncSession(_handle, _status);
    }
    // The host holds the address of _handle, and a copy would close the same session a second
    // time.
    tSyncSession(const tSyncSession&) = delete;
    tSyncSession& operator=(const tSyncSession&) = delete;

    uint32_t handle() const { return _handle; }

private:
    // A reference to the call's status, so that a failure to close is reported as well. The call
    // must therefore outlive the session.
    tStatus2& _status;
    uint32_t _handle = 0;
    bool _isRegistered = false;
};

using tSearch = decltype(doKBOLTSyncAutoConfig);

/// Runs a search in a session of its own. `anyFound` may be null.
int32_t discover(const char* apiName, tSearch* search, tTextIn devicesAndPorts, double timeout, uint8_t* anyFound,
                 tTextArrayResult found, tErrorOut errorInfo)
{
    tCall call({apiName, kSource}, errorInfo);
    auto where = storedAsOwn(trimmedText("chassisDevicesPorts", devicesAndPorts));
    call.logParameters(where, number("timeout", timeout));
    where.convert(call);

    // Declared outside the block, because it is read after the session has closed.
    tWideString list;
    {
        // The block ends the session before the results are handled, so an error from closing is
        // in the status by the time finish makes the code.
        const tSyncSession session(where.argument(), call);
        search(session.handle(), timeout, list, call.status);
    }
    checkAllocation(list, call.origin(0), call.status);
    cpStringWcToVector(list, found.texts, call.status);
    // Taken from the number of texts, not from the status: no text gives 0, one or more give 1.
    if (anyFound)
        *anyFound = !found.texts.empty();
    // Must follow the split, which fills the texts that are written to the host's array.
    found.writeBack(call);
    return call.finish(handedThrough("*disconnectedPortsExistOut", anyFound), found, errorReport());
}

} // namespace

int32_t DAQAddKBOLTSyncConnections(const tTextArrayIn* connections, tErrorOut errorInfo) noexcept
{
    return changeConnections("DAQAddKBOLTSyncConnections", addKBOLTSyncConnections, connections, errorInfo);
}

int32_t DAQRemoveKBOLTSyncConnections(const tTextArrayIn* connections, tErrorOut errorInfo) noexcept
{
    return changeConnections("DAQRemoveKBOLTSyncConnections", removeKBOLTSyncConnections, connections, errorInfo);
}

int32_t DAQAutoConfigureKBOLTSyncConnections(tTextIn devicesAndPorts, double timeout, tTextArrayOut* configured,
                                             tErrorOut errorInfo) noexcept
{
    return discover("DAQAutoConfigureKBOLTSyncConnections", doKBOLTSyncAutoConfig, devicesAndPorts, timeout, nullptr,
                    textArrayResult("configuredConnectionsOut", configured), errorInfo);
}

int32_t DAQAreConfiguredKBOLTSyncConnectionsDisconnected(tTextIn devicesAndPorts, double timeout,
                                                         uint8_t* anyDisconnected, tTextArrayOut* disconnected,
                                                         tErrorOut errorInfo) noexcept
{
    // Appears in the log under DAQVerifyKBOLTSyncConnections, not under the name of the export.
    return discover("DAQVerifyKBOLTSyncConnections", doKBOLTSyncFindDisconnected, devicesAndPorts, timeout,
                    anyDisconnected, textArrayResult("disconnectedPortsOut", disconnected), errorInfo);
}
