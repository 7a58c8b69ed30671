// The stand-in's dialog sessions. The store in memory is a writer's copy of the source store, so an object has the same
// identifier in both.
#include "qokrxfu/tConfigUIStorageSessionAccessor.h"
#include "qozev/tTokenManager.h"
#include "standin/qokrxfu/storageSession.h"

using namespace nStandIn;
using namespace nQOZEV100;
using namespace nQOZEV100::nStorageTokenManagers;

using tDialog = tConfigUIStorageSessionAccessor;

namespace {

tZJGUID matchIn(tStoreContents& contents, const tZJGUID& object, tStatus2& status)
{
    const std::lock_guard lock(storeMutex);
    return contents.find(object, status) ? object : tZJGUID{};
}

} // namespace

tDialog::tConfigUIStorageSessionAccessor(const tWideString& location, uint32_t option, tStatus2& status)
{
    if (!recordOperation(__func__, location, option, status))
        return;
    iStorageSession& source = storeAt(toUTF8(location));
    ++source.openCount;
    _inMemory = new tStoreOperation(source, true);
    _sourceToken = TokenTableInsert(getSessionTokenManager(), &source, status);
    _writerToken = TokenTableInsert(getSessionWriterTokenManager(), _inMemory, status);
}

tDialog::~tConfigUIStorageSessionAccessor()
{
    if (!_inMemory)
        return;
    // Either may have no token.
    tStatus2 writerDropped, sourceDropped;
    TokenTableRemove(getSessionWriterTokenManager(), _writerToken, writerDropped);
    TokenTableRemove(getSessionTokenManager(), _sourceToken, sourceDropped);
    --standIn(*_inMemory).session.openCount;
    delete &standIn(*_inMemory);
}

uint32_t tDialog::getSourceStorageSessionToken(tStatus2& status)
{
    return recordOperation(__func__, status) ? _sourceToken : 0;
}

uint32_t tDialog::getInMemoryStorageSessionWriterToken(tStatus2& status)
{
    return recordOperation(__func__, status) ? _writerToken : 0;
}

void tDialog::getURL(tConfigUIStorageSessionURLType kind, tWideString& location, tStatus2& status)
{
    if (recordOperation(__func__, kind, status))
        giveValue(standIn(*_inMemory).session.location, location, status);
}

tZJGUID tDialog::createNewObjectForInMemoryStorage(const tZJGUID& firstID, const tZJGUID& secondID,
                                                   tStorageClass storageClass, uint32_t firstValue,
                                                   uint32_t secondValue, tStatus2& status)
{
    if (!recordOperation(__func__, firstID, secondID, storageClass, firstValue, secondValue, status))
        return {};
    const std::lock_guard lock(storeMutex);
    return standIn(*_inMemory).contents().addNew(storageClass);
}

void tDialog::saveObject(const tZJGUID& object, tZJGUID& saved, tStatus2& status)
{
    if (!recordOperation(__func__, object, status))
        return;
    const std::lock_guard lock(storeMutex);
    if (const tStoredObject* edited = standIn(*_inMemory).contents().find(object, status)) {
        standIn(*_inMemory).session.contents.objects[toValue(object).text] = *edited;
        saved = object;
    }
}

void tDialog::saveAll(tStatus2& status)
{
    if (recordOperation(__func__, status))
        standIn(*_inMemory).commit();
}

void tDialog::revert(tStatus2& status)
{
    if (recordOperation(__func__, status))
        standIn(*_inMemory).revert();
}

void tDialog::deleteObjectFromSourceStorage(const tZJGUID& object, tStatus2& status)
{
    if (!recordOperation(__func__, object, status))
        return;
    const std::lock_guard lock(storeMutex);
    standIn(*_inMemory).session.contents.remove(object);
}

tZJGUID tDialog::getMatchingObjectGUIDFromInMemoryStorage(const tZJGUID& object, tStatus2& status)
{
    return recordOperation(__func__, object, status) ? matchIn(standIn(*_inMemory).contents(), object, status)
                                                     : tZJGUID{};
}

tZJGUID tDialog::getMatchingObjectGUIDFromSourceStorage(const tZJGUID& object, uint32_t& value, tStatus2& status)
{
    if (!recordOperation(__func__, object, &value, status))
        return {};
    return matchIn(standIn(*_inMemory).session.contents, object, status);
}

void tDialog::updateHardwareTedsInfo(const tWideString& name, tStatus2& status)
{
    recordOperation(__func__, name, status);
}
