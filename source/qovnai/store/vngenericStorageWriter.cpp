// Session writers, and the changes that apply to any stored object.
#include "qovnai/store.h"
#include "qovnai/store/storeFrames.h"

using namespace nQOVNAI100;

namespace {

constexpr char kSource[] = "vngenericStorageWriter";

template <class T>
auto list(const tArrayIn<T>* values)
{
    return required(values, array(kUnlogged, orEmpty(values)));
}

auto list(const tTextArrayIn* values)
{
    return required(values, textArray(kUnlogged, orEmpty(values)));
}

} // namespace

int32_t DAQStorage_getSessionWriter(tStoreToken session, tStoreToken* writer, tErrorOut errorInfo) noexcept
{
    const auto begin = [session](tStoreToken& token, tStatus2& status) {
        iStorageSession* const opened = TokenTableLookup(getSessionTokenManager(), session, status);
        tStoreWriter* const begun = nQOWEND100::beginWriteOperation(opened, status);
        const bool isOpen = begun && status.isNotFatal();
        token = TokenTableInsert(getSessionWriterTokenManager(), begun, status);
        // Without a token, nobody could end it.
        if (tStatus2 dropped; isOpen && status.isFatal())
            nQOWEND100::endWriteOperation(begun, dropped);
    };
    return forwardWithoutToken(kSource, errorInfo, begin, answer(writer));
}

int32_t DAQStorage_releaseSessionWriter(tStoreToken writer, tErrorOut errorInfo) noexcept
{
    tCall call({kUnlogged, kSource}, errorInfo);
    tStoreWriter* const begun = TokenTableRemove(getSessionWriterTokenManager(), writer, call.status);
    nQOWEND100::endWriteOperation(begun, call.status);
    return call.finish();
}

int32_t DAQStorage_save(tStoreToken writer, tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo, &tStoreWriter::save);
}

int32_t DAQStorage_autoSelectSimulationFlags(tStoreToken writer, tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo, &tStoreWriter::autoSelectSimulationFlags);
}

int32_t DAQStorage_setName(tStoreToken writer, tTextIn object, tTextIn name, uint32_t option,
                           tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo, &tStoreWriter::setName, identifier(object), wideText(name),
                           option);
}

int32_t DAQStorage_setToSimulated(tStoreToken writer, tTextIn object, tErrorOut errorInfo) noexcept
{
    constexpr uint32_t kSimulated = 1;
    return forwardToWriter(kSource, writer, errorInfo, &tStoreWriter::setSimulation, identifier(object), kSimulated);
}

int32_t DAQStorage_deleteObject(tStoreToken writer, tTextIn object, uint32_t option, tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo, &tStoreWriter::deleteObject, identifier(object), option);
}

int32_t DAQStorage_setAttributeI32(tStoreToken writer, tTextIn object, uint32_t attribute, int32_t value,
                                   tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo, &tStoreWriter::setAttributeI32, identifier(object), attribute,
                           value);
}

int32_t DAQStorage_setAttributeU32(tStoreToken writer, tTextIn object, uint32_t attribute, uint32_t value,
                                   tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo, &tStoreWriter::setAttributeU32, identifier(object), attribute,
                           value);
}

int32_t DAQStorage_setAttributeI64(tStoreToken writer, tTextIn object, uint32_t attribute, int64_t value,
                                   tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo, &tStoreWriter::setAttributeI64, identifier(object), attribute,
                           value);
}

int32_t DAQStorage_setAttributeU64(tStoreToken writer, tTextIn object, uint32_t attribute, uint64_t value,
                                   tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo, &tStoreWriter::setAttributeU64, identifier(object), attribute,
                           value);
}

int32_t DAQStorage_setAttributeF64(tStoreToken writer, tTextIn object, uint32_t attribute, double value,
                                   tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo, &tStoreWriter::setAttributeF64, identifier(object), attribute,
                           value);
}

int32_t DAQStorage_setAttributeString(tStoreToken writer, tTextIn object, uint32_t attribute, tTextIn value,
                                      tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo, &tStoreWriter::setAttributeString, identifier(object), attribute,
                           wideText(value));
}

int32_t DAQStorage_setAttributeTime(tStoreToken writer, tTextIn object, uint32_t attribute, const tHostTimestamp* value,
                                    tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo, &tStoreWriter::setAttributeTime, identifier(object), attribute,
                           timestampIn(kUnlogged, value));
}

int32_t DAQStorage_setAttributeGUID(tStoreToken writer, tTextIn object, uint32_t attribute, tTextIn value,
                                    tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo, &tStoreWriter::setAttributeGUID, identifier(object), attribute,
                           identifier(value));
}

int32_t DAQStorage_setAttribute1DI32(tStoreToken writer, tTextIn object, uint32_t attribute,
                                     const tArrayIn<int32_t>* values, tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo, &tStoreWriter::setAttributeI32Vtr, identifier(object), attribute,
                           list(values));
}

int32_t DAQStorage_setAttribute1DU32(tStoreToken writer, tTextIn object, uint32_t attribute,
                                     const tArrayIn<uint32_t>* values, tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo, &tStoreWriter::setAttributeU32Vtr, identifier(object), attribute,
                           list(values));
}

int32_t DAQStorage_setAttribute1DI64(tStoreToken writer, tTextIn object, uint32_t attribute,
                                     const tArrayIn<int64_t>* values, tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo, &tStoreWriter::setAttributeI64Vtr, identifier(object), attribute,
                           list(values));
}

int32_t DAQStorage_setAttribute1DU64(tStoreToken writer, tTextIn object, uint32_t attribute,
                                     const tArrayIn<uint64_t>* values, tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo, &tStoreWriter::setAttributeU64Vtr, identifier(object), attribute,
                           list(values));
}

int32_t DAQStorage_setAttribute1DF64(tStoreToken writer, tTextIn object, uint32_t attribute,
                                     const tArrayIn<double>* values, tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo, &tStoreWriter::setAttributeF64Vtr, identifier(object), attribute,
                           list(values));
}

int32_t DAQStorage_setAttribute1DString(tStoreToken writer, tTextIn object, uint32_t attribute,
                                        const tTextArrayIn* values, tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo, &tStoreWriter::setAttributeStringVtr, identifier(object),
                           attribute, list(values));
}
