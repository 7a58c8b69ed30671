// Store sessions, and the queries that apply to any stored object.
#include "qovnai/store.h"
#include "qovnai/store/storeFrames.h"

using namespace nQOVNAI100;

namespace {

constexpr char kSource[] = "vngenericStorageReader";

struct tTimeResult : tDescriptor {
    tHostTimestamp* target;
    tZJTimeAbsolute time{};

    bool check(tCall& call) const { return call.checkPointer(target); }
    tZJTimeAbsolute& argument() { return time; }
    void writeBack(tCall&) const { *target = toHostTimestamp(time); }
};

/// Runs `work(reader, destinationReader)` if both tokens give one. The second is not looked at when the first fails.
template <class tWork>
void withBothReaders(tStoreToken token, tStoreToken destination, tStatus2& status, tWork work)
{
    withReader(token, status, [&](tStoreReader& reader) {
        withReader(destination, status, [&](const tStoreReader& other) { work(reader, other); });
    });
}

/// The frame of a query about two stores: `work(call, reader, destinationReader)`.
template <class tWork>
int32_t compareStores(tStoreToken token, tStoreToken destination, tErrorOut errorInfo, tWork work)
{
    tCall call({kUnlogged, kSource}, errorInfo);
    withBothReaders(token, destination, call.status, std::bind_front(work, std::ref(call)));
    return call.finish();
}

/// The frame of a query that explains itself: `work(call, reason)`. The reason is an answer, not a failure of the call.
template <class tWork>
int32_t askWithReason(tTextOut reasonText, tErrorOut errorInfo, tWork work)
{
    tCall call({kUnlogged, kSource}, errorInfo);
    tStatus2 reason;
    work(call, reason);
    if (reason.isFatal())
        reportStatusToHost(reason, nullptr, {}, reasonText);
    return call.finish();
}

using tStateQuery = uint32_t (tStoreReader::*)(const tZJGUID&, tStatus2&, tStatus2&) const;

int32_t askState(tStateQuery query, tStoreToken token, tTextIn object, uint32_t* state, tTextOut reasonText,
                 tErrorOut errorInfo)
{
    return askWithReason(reasonText, errorInfo, [&](tCall& call, tStatus2& reason) {
        withReader(token, call.status, [&](tStoreReader& reader) {
            call.forward(returning(query), reader, answer(state), identifier(object), reason);
        });
    });
}

/// Leaves the choice among the overloads to the arguments.
constexpr auto getUniqueName = [](const tStoreReader& reader, auto&&... arguments) {
    reader.getUniqueName(arguments...);
};

} // namespace

int32_t DAQStorage_getSession(tTextIn location, tStoreToken* session, tErrorOut errorInfo) noexcept
{
    const auto open = [](const tWideString& where, tStoreToken& token, tStatus2& status) {
        iStorageSession* const opened = nQOWEND100::getSession(where.c_str(), status);
        if (!opened)
            return;
        if (status.isNotFatal())
            token = TokenTableInsert(getSessionTokenManager(), opened, status);
        // Without a token, nobody could release it.
        if (tStatus2 dropped; status.isFatal())
            nQOWEND100::releaseSession(opened, dropped);
    };
    return forwardWithoutToken(kSource, errorInfo, open, wideText(location), answer(session));
}

int32_t DAQStorage_releaseSession(tStoreToken session, tErrorOut errorInfo) noexcept
{
    tCall call({kUnlogged, kSource}, errorInfo);
    iStorageSession* const opened = TokenTableLookup(getSessionTokenManager(), session, call.status);
    TokenTableRemove(getSessionTokenManager(), session, call.status);
    nQOWEND100::releaseSession(opened, call.status);
    return call.finish();
}

int32_t DAQStorage_getSupportedClasses(tStoreToken token, tArrayOut<int32_t>* storageClasses,
                                       tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, &tStoreReader::getSupportedStorageClasses,
                           listResult(storageClasses));
}

int32_t DAQStorage_getObjectGUIDsForClass(tStoreToken token, uint32_t storageClass, tTextArrayOut* objects,
                                          tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, &tStoreReader::appendObjectsForStorageClassSortedByName,
                           storageClass, identifierListResult(objects));
}

int32_t DAQStorage_getObjectNamesForClass(tStoreToken token, uint32_t storageClass, tTextArrayOut* names,
                                          tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, &tStoreReader::appendObjectNamesForStorageClassSortedByName,
                           storageClass, listResult(names));
}

int32_t DAQStorage_getGUIDFromName(tStoreToken token, uint32_t storageClass, tTextIn name, tTextOut object,
                                   tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, &tStoreReader::getObjectGUIDFromName, storageClass,
                           wideText(name), identifierResult(object));
}

int32_t DAQStorage_getUniqueName(tStoreToken token, uint32_t storageClass, tTextIn baseName, tTextOut name,
                                 tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, getUniqueName, storageClass, wideText(baseName),
                           wideResult(name));
}

int32_t DAQStorage_getLastChangeNumber(tStoreToken token, uint64_t* changeNumber, tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, returning(&tStoreReader::getLastChangeNumber),
                           answer(changeNumber));
}

int32_t DAQStorage_getNameFromGUID(tStoreToken token, tTextIn object, tTextOut name, tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, &tStoreReader::getName, identifier(object), wideResult(name));
}

int32_t DAQStorage_getClassForGUID(tStoreToken token, tTextIn object, uint32_t* storageClass,
                                   tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, returning(&tStoreReader::getStorageClassForObject),
                           answer(storageClass), identifier(object));
}

int32_t DAQStorage_getClassIDFromGUID(tStoreToken token, tTextIn object, tTextOut classID, tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, &tStoreReader::getClassIDForObject, identifier(object),
                           identifierResult(classID));
}

int32_t DAQStorage_getParentObjectGUID(tStoreToken token, tTextIn object, tTextOut parent, tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, &tStoreReader::getParent, identifier(object),
                           identifierResult(parent));
}

int32_t DAQStorage_getChildrenGUIDs(tStoreToken token, tTextIn object, tTextArrayOut* children,
                                    tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, &tStoreReader::getChildren, identifier(object),
                           identifierListResult(children));
}

int32_t DAQStorage_getObjectDependencies(tStoreToken token, tTextIn object, tTextArrayOut* dependencies,
                                         tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, &tStoreReader::getDependencies, identifier(object),
                           identifierListResult(dependencies));
}

int32_t DAQStorage_isObjectSimulated(tStoreToken token, tTextIn object, uint32_t* simulated,
                                     tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, returning(&tStoreReader::isSimulated), answer(simulated),
                           identifier(object));
}

int32_t DAQStorage_isObjectInIllegalState(tStoreToken token, tTextIn object, uint32_t* illegal, tTextOut reason,
                                          tErrorOut errorInfo) noexcept
{
    return askState(&tStoreReader::isInIllegalState, token, object, illegal, reason, errorInfo);
}

int32_t DAQStorage_isObjectInInvalidState(tStoreToken token, tTextIn object, uint32_t* invalid, tTextOut reason,
                                          tErrorOut errorInfo) noexcept
{
    return askState(&tStoreReader::isInInvalidState, token, object, invalid, reason, errorInfo);
}

int32_t DAQStorage_getAttributeI32(tStoreToken token, tTextIn object, uint32_t attribute, int32_t* value,
                                   tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, returning(&tStoreReader::getAttributeI32), answer(value),
                           identifier(object), attribute);
}

int32_t DAQStorage_getAttributeU32(tStoreToken token, tTextIn object, uint32_t attribute, uint32_t* value,
                                   tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, returning(&tStoreReader::getAttributeU32), answer(value),
                           identifier(object), attribute);
}

int32_t DAQStorage_getAttributeI64(tStoreToken token, tTextIn object, uint32_t attribute, int64_t* value,
                                   tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, returning(&tStoreReader::getAttributeI64), answer(value),
                           identifier(object), attribute);
}

int32_t DAQStorage_getAttributeU64(tStoreToken token, tTextIn object, uint32_t attribute, uint64_t* value,
                                   tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, returning(&tStoreReader::getAttributeU64), answer(value),
                           identifier(object), attribute);
}

int32_t DAQStorage_getAttributeF64(tStoreToken token, tTextIn object, uint32_t attribute, double* value,
                                   tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, returning(&tStoreReader::getAttributeF64), answer(value),
                           identifier(object), attribute);
}

int32_t DAQStorage_getAttributeString(tStoreToken token, tTextIn object, uint32_t attribute, tTextOut value,
                                      tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, &tStoreReader::getAttributeString, identifier(object), attribute,
                           wideResult(value));
}

int32_t DAQStorage_getAttributeTime(tStoreToken token, tTextIn object, uint32_t attribute, tHostTimestamp* value,
                                    tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, &tStoreReader::getAttributeTime, identifier(object), attribute,
                           tTimeResult{{}, value});
}

int32_t DAQStorage_getAttribute1DI32(tStoreToken token, tTextIn object, uint32_t attribute, tArrayOut<int32_t>* values,
                                     tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, &tStoreReader::getAttributeI32Vtr, identifier(object), attribute,
                           listResult(values));
}

int32_t DAQStorage_getAttribute1DU32(tStoreToken token, tTextIn object, uint32_t attribute, tArrayOut<uint32_t>* values,
                                     tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, &tStoreReader::getAttributeU32Vtr, identifier(object), attribute,
                           listResult(values));
}

int32_t DAQStorage_getAttribute1DI64(tStoreToken token, tTextIn object, uint32_t attribute, tArrayOut<int64_t>* values,
                                     tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, &tStoreReader::getAttributeI64Vtr, identifier(object), attribute,
                           listResult(values));
}

int32_t DAQStorage_getAttribute1DU64(tStoreToken token, tTextIn object, uint32_t attribute, tArrayOut<uint64_t>* values,
                                     tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, &tStoreReader::getAttributeU64Vtr, identifier(object), attribute,
                           listResult(values));
}

int32_t DAQStorage_getAttribute1DF64(tStoreToken token, tTextIn object, uint32_t attribute, tArrayOut<double>* values,
                                     tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, &tStoreReader::getAttributeF64Vtr, identifier(object), attribute,
                           listResult(values));
}

int32_t DAQStorage_getAttribute1DString(tStoreToken token, tTextIn object, uint32_t attribute, tTextArrayOut* values,
                                        tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, &tStoreReader::getAttributeStringVtr, identifier(object),
                           attribute, listResult(values));
}

int32_t DAQStorage_getUniqueNameInDestination(tStoreToken token, uint32_t storageClass, tTextIn baseName,
                                              tStoreToken destination, tTextOut name, tErrorOut errorInfo) noexcept
{
    return compareStores(
        token, destination, errorInfo, [&](tCall& call, tStoreReader& reader, const tStoreReader& other) {
            forwardTo(call, getUniqueName, reader, storageClass, wideText(baseName), other, wideResult(name));
        });
}

int32_t DAQStorage_isNameInUseInDestination(tStoreToken token, tTextIn object, tStoreToken destination, uint32_t* inUse,
                                            tTextOut conflicting, tErrorOut errorInfo) noexcept
{
    return compareStores(token, destination, errorInfo,
                         [&](tCall& call, tStoreReader& reader, const tStoreReader& other) {
                             forwardTo(call, returning(&tStoreReader::isNameInUseInDestination), reader, answer(inUse),
                                       identifier(object), other, identifierResultIf(inUse, conflicting));
                         });
}

int32_t DAQStorage_isSimulatableInDestination(tStoreToken token, tTextIn object, tStoreToken destination,
                                              uint32_t* simulatable, tErrorOut errorInfo) noexcept
{
    return compareStores(token, destination, errorInfo,
                         [&](tCall& call, tStoreReader& reader, const tStoreReader& other) {
                             forwardTo(call, returning(&tStoreReader::isSimulatableInDestination), reader,
                                       answer(simulatable), identifier(object), other);
                         });
}

int32_t DAQStorage_getMatchingObjectsInDestination(tStoreToken token, tTextIn object, uint32_t matchContext,
                                                   tStoreToken destination, tTextArrayOut* matches,
                                                   tTextOut defaultMatch, tErrorOut errorInfo) noexcept
{
    return compareStores(
        token, destination, errorInfo, [&](tCall& call, tStoreReader& reader, const tStoreReader& other) {
            forwardTo(call, &tStoreReader::getMatchingObjectsInDestination, reader, identifier(object), matchContext,
                      other, identifierListResult(matches), identifierResult(defaultMatch));
        });
}

int32_t DAQStorage_isObjectInIllegalStateForDestination(tStoreToken token, tTextIn object, tStoreToken destination,
                                                        uint32_t* illegal, tTextOut reason,
                                                        tErrorOut errorInfo) noexcept
{
    return askWithReason(reason, errorInfo, [&](tCall& call, tStatus2& why) {
        withBothReaders(token, destination, call.status, [&](tStoreReader& reader, const tStoreReader& other) {
            call.forward(returning(&tStoreReader::isInIllegalStateForDestination), reader, answer(illegal),
                         identifier(object), other, why);
        });
    });
}
