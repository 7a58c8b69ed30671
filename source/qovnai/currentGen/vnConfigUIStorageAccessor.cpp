// The sessions of configuration dialogs.
#include "os/os.h"
#include "qokrxfu/tConfigUIStorageSessionAccessor.h"
#include "qovnai/store/storeFrames.h"
#include "qovnai/storeDialogs.h"

using namespace nQOVNAI100;

namespace {

constexpr char kSource[] = "vnConfigUIStorageAccessor";

using tDialog = tConfigUIStorageSessionAccessor;

/// The frame of storeFrames.h for a dialog token. The lock is held throughout, so a release waits for the operation.
template <class tOperation, class... tParameters>
int32_t forwardToDialog(tStoreToken token, tErrorOut errorInfo, tOperation operation, tParameters&&... parameters)
{
    tCall call({kUnlogged, kSource}, errorInfo);
    const tLockedTokenManager dialogs(getConfigUISessionTokenManager(), call.status);
    if (tDialog* dialog = dialogs.table().lookUp(token, call.status))
        forwardTo(call, operation, *dialog, parameters...);
    return call.finish();
}

/// Unlike the other operations, these report a manager that was not made properly.
int32_t getTokenOfStore(uint32_t (tDialog::*query)(tStatus2&), tStoreToken token, tStoreToken* storeToken,
                        tErrorOut errorInfo)
{
    tCall call({kUnlogged, kSource}, errorInfo);
    const auto dialogs = checkAndLock(getConfigUISessionTokenManager(), call.status);
    if (tDialog* dialog = dialogs.table().lookUp(token, call.status))
        call.forward(returning(query), *dialog, answer(storeToken));
    return call.finish();
}

} // namespace

int32_t DAQStorage_getConfigUISession(const char* location, uint32_t option, tStoreToken* dialog) noexcept
{
    tCall call({kUnlogged, kSource});
    if (!call.checkPointer(dialog))
        return call.finish();
    tWideString wide;
    decodeText(location ? location : "", nOS::kSystemCodePage, wide, call.origin(kStoreLine.number),
               tScopedRecord(call.status));

    void* const block = _memNewUsingCRT(sizeof(tDialog), 0, call.status.getCodePointer());
    std::unique_ptr<tDialog> accessor(block ? ::new (block) tDialog(wide, option, call.status) : nullptr);
    if (accessor && call.isClean()) {
        *dialog = TokenTableInsert(getConfigUISessionTokenManager(), accessor.get(), call.status);
        // From here on, the manager's entry owns it.
        if (call.isClean())
            std::ignore = accessor.release();
    }
    return call.finish();
}

int32_t DAQStorage_releaseConfigUISession(tStoreToken dialog) noexcept
{
    // Destroyed when the lock has been released: the accessor takes the other managers' locks to give its tokens back.
    tStatus2 status;
    const std::unique_ptr<tDialog> accessor(TokenTableRemove(getConfigUISessionTokenManager(), dialog, status));
    return status.getCode();
}

int32_t DAQStorage_getConfigUISourceStorageSessionToken(tStoreToken dialog, tStoreToken* session,
                                                        tErrorOut errorInfo) noexcept
{
    return getTokenOfStore(&tDialog::getSourceStorageSessionToken, dialog, session, errorInfo);
}

int32_t DAQStorage_getConfigUIInMemoryStorageWriterToken(tStoreToken dialog, tStoreToken* writer,
                                                         tErrorOut errorInfo) noexcept
{
    return getTokenOfStore(&tDialog::getInMemoryStorageSessionWriterToken, dialog, writer, errorInfo);
}

int32_t DAQStorage_getConfigUISessionURL(tStoreToken dialog, uint32_t kind, tTextOut location,
                                         tErrorOut errorInfo) noexcept
{
    return forwardToDialog(dialog, errorInfo, &tDialog::getURL, kind, wideResult(location));
}

int32_t DAQStorage_createNewObject(tStoreToken dialog, tTextIn firstID, tTextIn secondID, int32_t storageClass,
                                   uint32_t firstValue, uint32_t secondValue, tTextOut created,
                                   tErrorOut errorInfo) noexcept
{
    const auto create = [](tDialog& accessor, const tZJGUID& first, const tZJGUID& second, auto&... rest) {
        return accessor.createNewObjectForInMemoryStorage(second, first, rest...);
    };
    return forwardToDialog(dialog, errorInfo, returning(create), identifierResult(created), identifier(firstID),
                           identifier(secondID), storageClass, firstValue, secondValue);
}

int32_t DAQStorage_saveConfigUISessionChanges(tStoreToken dialog, tTextIn object, tTextOut saved,
                                              tErrorOut errorInfo) noexcept
{
    return forwardToDialog(dialog, errorInfo, &tDialog::saveObject, identifier(object), identifierResult(saved));
}

int32_t DAQStorage_saveAllConfigUISessionChanges(tStoreToken dialog, tErrorOut errorInfo) noexcept
{
    return forwardToDialog(dialog, errorInfo, &tDialog::saveAll);
}

int32_t DAQStorage_revertConfigUISessionChanges(tStoreToken dialog, tErrorOut errorInfo) noexcept
{
    return forwardToDialog(dialog, errorInfo, &tDialog::revert);
}

int32_t DAQStorage_deleteObjectFromSourceStorage(tStoreToken dialog, tTextIn object, tErrorOut errorInfo) noexcept
{
    return forwardToDialog(dialog, errorInfo, &tDialog::deleteObjectFromSourceStorage, identifier(object));
}

int32_t DAQStorage_getMatchingInMemorySessionObjectGUID(tStoreToken dialog, tTextIn object, tTextOut match,
                                                        tErrorOut errorInfo) noexcept
{
    return forwardToDialog(dialog, errorInfo, returning(&tDialog::getMatchingObjectGUIDFromInMemoryStorage),
                           identifierResult(match), identifier(object));
}

int32_t DAQStorage_getMatchingSourceSessionObjectGUID(tStoreToken dialog, tTextIn object, tTextOut match,
                                                      uint32_t* value, tErrorOut errorInfo) noexcept
{
    return forwardToDialog(dialog, errorInfo, returning(&tDialog::getMatchingObjectGUIDFromSourceStorage),
                           identifierResult(match), identifier(object), answer(value));
}

int32_t DAQStorage_updateHardwareTedsInfo(tStoreToken dialog, tTextIn name, tErrorOut errorInfo) noexcept
{
    return forwardToDialog(dialog, errorInfo, &tDialog::updateHardwareTedsInfo, wideText(name));
}
