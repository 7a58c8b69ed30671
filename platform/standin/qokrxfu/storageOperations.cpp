// The stand-in's readers and writers. Names, classes and attributes are kept; all else is scripted.
#include "standin/qokrxfu/storageSession.h"

using namespace nStandIn;
using namespace nQOZEV100;

using tReader = tStorageSessionReaderWithLock;
using tWriter = tStorageSessionWriterWithLock;

namespace {

/// Runs `work(object)` under the store's mutex, if there is such an object.
template <class tWork>
void withObject(const tReader& reader, const tZJGUID& id, tStatus2& status, tWork work)
{
    const std::lock_guard lock(storeMutex);
    if (tStoredObject* object = standIn(reader).contents().find(id, status))
        work(*object);
}

/// What follows "getAttribute" or "setAttribute" in the name of an operation.
std::string typeOf(std::string_view operation)
{
    return std::string(operation.substr(std::string_view("getAttribute").size()));
}

template <class T>
void readAttribute(const char* operation, const tReader& reader, const tZJGUID& id, tAttributeID attribute, T& value,
                   tStatus2& status)
{
    if (!recordOperation(operation, id, attribute, status))
        return;
    withObject(reader, id, status, [&](const tStoredObject& object) {
        const auto found = object.attributes.find(attribute);
        if (found == object.attributes.end() || found->second.type != typeOf(operation))
            setFrameworkStatus(status, kStandInNoSuchAttribute, operation);
        else
            giveValue(found->second.value, value, status);
    });
}

template <class T>
T readNumber(const char* operation, const tReader& reader, const tZJGUID& id, tAttributeID attribute, tStatus2& status)
{
    T value{};
    readAttribute(operation, reader, id, attribute, value, status);
    return value;
}

template <class T>
void writeAttribute(const char* operation, tWriter& writer, const tZJGUID& id, tAttributeID attribute, const T& value,
                    tStatus2& status)
{
    if (recordOperation(operation, id, attribute, value, status))
        withObject(writer, id, status, [&](tStoredObject& object) {
            object.attributes[attribute] = {typeOf(operation), toValue(value)};
        });
}

template <class tField, class T>
void readField(const char* operation, const tReader& reader, const tZJGUID& id, tField tStoredObject::*field, T& value,
               tStatus2& status)
{
    if (recordOperation(operation, id, status))
        withObject(reader, id, status, [&](const tStoredObject& object) { giveValue(object.*field, value, status); });
}

/// The identifiers of a storage class by name.
std::multimap<std::string, std::string> objectsOf(const tReader& reader, tStorageClass storageClass)
{
    const std::lock_guard lock(storeMutex);
    std::multimap<std::string, std::string> byName;
    for (const auto& [id, object] : standIn(reader).contents().objects)
        if (object.storageClass == storageClass)
            byName.emplace(object.name, id);
    return byName;
}

/// A script gives the answer and then the code of the reason.
template <class... tInputs>
uint32_t answerWithReason(const char* operation, tStatus2& reason, tStatus2& status, const tInputs&... inputs)
{
    int32_t code = 0;
    const uint32_t answer = scriptedAnswer(operation, inputs..., &code, status);
    setFrameworkStatus(reason, code, operation);
    return answer;
}

} // namespace

void tReader::getSupportedStorageClasses(tVector<tStorageClass>& storageClasses, tStatus2& status) const
{
    recordOperation(__func__, storageClasses, status);
}

void tReader::appendObjectsForStorageClassSortedByName(tStorageClass storageClass, tVector<tZJGUID>& objects,
                                                       tStatus2& status) const
{
    if (recordOperation(__func__, storageClass, status))
        for (const auto& [name, id] : objectsOf(*this, storageClass))
            appendValue(id, objects, status);
}

void tReader::appendObjectNamesForStorageClassSortedByName(tStorageClass storageClass, tNameVector& names,
                                                           tStatus2& status) const
{
    if (recordOperation(__func__, storageClass, status))
        for (const auto& [name, id] : objectsOf(*this, storageClass))
            appendValue(name, names, status);
}

void tReader::getObjectGUIDFromName(tStorageClass storageClass, const tWideString& name, tZJGUID& object,
                                    tStatus2& status) const
{
    if (!recordOperation(__func__, storageClass, name, status))
        return;
    const auto byName = objectsOf(*this, storageClass);
    if (const auto found = byName.find(toUTF8(name)); found != byName.end())
        giveValue(found->second, object, status);
    else
        setFrameworkStatus(status, kStandInNoSuchObject, __func__);
}

void tReader::getUniqueName(tStorageClass storageClass, const tWideString& baseName, tWideString& name,
                            tStatus2& status) const
{
    recordOperation(__func__, storageClass, baseName, name, status);
}

uint64_t tReader::getLastChangeNumber(tStatus2& status) const
{
    if (!recordOperation(__func__, status))
        return 0;
    const std::lock_guard lock(storeMutex);
    return standIn(*this).session.changeNumber;
}

void tReader::getName(const tZJGUID& object, tWideString& name, tStatus2& status) const
{
    readField(__func__, *this, object, &tStoredObject::name, name, status);
}

tStorageClass tReader::getStorageClassForObject(const tZJGUID& object, tStatus2& status) const
{
    tStorageClass storageClass = 0;
    readField(__func__, *this, object, &tStoredObject::storageClass, storageClass, status);
    return storageClass;
}

uint32_t tReader::isSimulated(const tZJGUID& object, tStatus2& status) const
{
    uint32_t simulated = 0;
    readField(__func__, *this, object, &tStoredObject::simulated, simulated, status);
    return simulated;
}

void tReader::getClassIDForObject(const tZJGUID& object, tZJGUID& classID, tStatus2& status) const
{
    recordOperation(__func__, object, classID, status);
}

void tReader::getParent(const tZJGUID& object, tZJGUID& parent, tStatus2& status) const
{
    recordOperation(__func__, object, parent, status);
}

void tReader::getChildren(const tZJGUID& object, tVector<tZJGUID>& children, tStatus2& status) const
{
    recordOperation(__func__, object, children, status);
}

void tReader::getDependencies(const tZJGUID& object, tVector<tZJGUID>& dependencies, tStatus2& status) const
{
    recordOperation(__func__, object, dependencies, status);
}

uint32_t tReader::isInIllegalState(const tZJGUID& object, tStatus2& reason, tStatus2& status) const
{
    return answerWithReason(__func__, reason, status, object);
}

uint32_t tReader::isInInvalidState(const tZJGUID& object, tStatus2& reason, tStatus2& status) const
{
    return answerWithReason(__func__, reason, status, object);
}

int32_t tReader::getAttributeI32(const tZJGUID& object, tAttributeID attribute, tStatus2& status) const
{
    return readNumber<int32_t>(__func__, *this, object, attribute, status);
}

uint32_t tReader::getAttributeU32(const tZJGUID& object, tAttributeID attribute, tStatus2& status) const
{
    return readNumber<uint32_t>(__func__, *this, object, attribute, status);
}

int64_t tReader::getAttributeI64(const tZJGUID& object, tAttributeID attribute, tStatus2& status) const
{
    return readNumber<int64_t>(__func__, *this, object, attribute, status);
}

uint64_t tReader::getAttributeU64(const tZJGUID& object, tAttributeID attribute, tStatus2& status) const
{
    return readNumber<uint64_t>(__func__, *this, object, attribute, status);
}

double tReader::getAttributeF64(const tZJGUID& object, tAttributeID attribute, tStatus2& status) const
{
    return readNumber<double>(__func__, *this, object, attribute, status);
}

void tReader::getAttributeString(const tZJGUID& object, tAttributeID attribute, tWideString& value,
                                 tStatus2& status) const
{
    readAttribute(__func__, *this, object, attribute, value, status);
}

void tReader::getAttributeTime(const tZJGUID& object, tAttributeID attribute, tZJTimeAbsolute& value,
                               tStatus2& status) const
{
    readAttribute(__func__, *this, object, attribute, value, status);
}

void tReader::getAttributeI32Vtr(const tZJGUID& object, tAttributeID attribute, tVector<int32_t>& values,
                                 tStatus2& status) const
{
    readAttribute(__func__, *this, object, attribute, values, status);
}

void tReader::getAttributeU32Vtr(const tZJGUID& object, tAttributeID attribute, tVector<uint32_t>& values,
                                 tStatus2& status) const
{
    readAttribute(__func__, *this, object, attribute, values, status);
}

void tReader::getAttributeI64Vtr(const tZJGUID& object, tAttributeID attribute, tVector<int64_t>& values,
                                 tStatus2& status) const
{
    readAttribute(__func__, *this, object, attribute, values, status);
}

void tReader::getAttributeU64Vtr(const tZJGUID& object, tAttributeID attribute, tVector<uint64_t>& values,
                                 tStatus2& status) const
{
    readAttribute(__func__, *this, object, attribute, values, status);
}

void tReader::getAttributeF64Vtr(const tZJGUID& object, tAttributeID attribute, tVector<double>& values,
                                 tStatus2& status) const
{
    readAttribute(__func__, *this, object, attribute, values, status);
}

void tReader::getAttributeStringVtr(const tZJGUID& object, tAttributeID attribute, tNameVector& values,
                                    tStatus2& status) const
{
    readAttribute(__func__, *this, object, attribute, values, status);
}

void tReader::getUniqueName(tStorageClass storageClass, const tWideString& baseName, const tReader& destination,
                            tWideString& name, tStatus2& status) const
{
    recordOperation(__func__, storageClass, baseName, destination, name, status);
}

uint32_t tReader::isNameInUseInDestination(const tZJGUID& object, const tReader& destination, tZJGUID& conflicting,
                                           tStatus2& status) const
{
    return scriptedAnswer(__func__, object, destination, conflicting, status);
}

uint32_t tReader::isSimulatableInDestination(const tZJGUID& object, const tReader& destination, tStatus2& status) const
{
    return scriptedAnswer(__func__, object, destination, status);
}

void tReader::getMatchingObjectsInDestination(const tZJGUID& object, tDefaultMatchSelectionContext context,
                                              const tReader& destination, tVector<tZJGUID>& matches,
                                              tZJGUID& defaultMatch, tStatus2& status) const
{
    recordOperation(__func__, object, context, destination, matches, defaultMatch, status);
}

uint32_t tReader::isInIllegalStateForDestination(const tZJGUID& object, const tReader& destination, tStatus2& reason,
                                                 tStatus2& status) const
{
    return answerWithReason(__func__, reason, status, object, destination);
}

void tWriter::save(tStatus2& status)
{
    if (recordOperation(__func__, status))
        standIn(*this).commit();
}

void tWriter::autoSelectSimulationFlags(tStatus2& status)
{
    recordOperation(__func__, status);
}

void tWriter::setName(const tZJGUID& object, const tWideString& name, uint32_t option, tStatus2& status)
{
    if (recordOperation(__func__, object, name, option, status))
        withObject(*this, object, status, [&](tStoredObject& stored) { stored.name = toUTF8(name); });
}

void tWriter::setSimulation(const tZJGUID& object, uint32_t simulated, tStatus2& status)
{
    if (recordOperation(__func__, object, simulated, status))
        withObject(*this, object, status, [&](tStoredObject& stored) { stored.simulated = simulated; });
}

void tWriter::deleteObject(const tZJGUID& object, uint32_t option, tStatus2& status)
{
    if (recordOperation(__func__, object, option, status))
        withObject(*this, object, status, [&](tStoredObject&) { standIn(*this).contents().remove(object); });
}

void tWriter::setAttributeI32(const tZJGUID& object, tAttributeID attribute, int32_t value, tStatus2& status)
{
    writeAttribute(__func__, *this, object, attribute, value, status);
}

void tWriter::setAttributeU32(const tZJGUID& object, tAttributeID attribute, uint32_t value, tStatus2& status)
{
    writeAttribute(__func__, *this, object, attribute, value, status);
}

void tWriter::setAttributeI64(const tZJGUID& object, tAttributeID attribute, int64_t value, tStatus2& status)
{
    writeAttribute(__func__, *this, object, attribute, value, status);
}

void tWriter::setAttributeU64(const tZJGUID& object, tAttributeID attribute, uint64_t value, tStatus2& status)
{
    writeAttribute(__func__, *this, object, attribute, value, status);
}

void tWriter::setAttributeF64(const tZJGUID& object, tAttributeID attribute, double value, tStatus2& status)
{
    writeAttribute(__func__, *this, object, attribute, value, status);
}

void tWriter::setAttributeString(const tZJGUID& object, tAttributeID attribute, const tWideString& value,
                                 tStatus2& status)
{
    writeAttribute(__func__, *this, object, attribute, value, status);
}

void tWriter::setAttributeTime(const tZJGUID& object, tAttributeID attribute, const tZJTimeAbsolute& value,
                               tStatus2& status)
{
    writeAttribute(__func__, *this, object, attribute, value, status);
}

void tWriter::setAttributeGUID(const tZJGUID& object, tAttributeID attribute, const tZJGUID& value, tStatus2& status)
{
    writeAttribute(__func__, *this, object, attribute, value, status);
}

void tWriter::setAttributeI32Vtr(const tZJGUID& object, tAttributeID attribute, const tVector<int32_t>& values,
                                 tStatus2& status)
{
    writeAttribute(__func__, *this, object, attribute, values, status);
}

void tWriter::setAttributeU32Vtr(const tZJGUID& object, tAttributeID attribute, const tVector<uint32_t>& values,
                                 tStatus2& status)
{
    writeAttribute(__func__, *this, object, attribute, values, status);
}

void tWriter::setAttributeI64Vtr(const tZJGUID& object, tAttributeID attribute, const tVector<int64_t>& values,
                                 tStatus2& status)
{
    writeAttribute(__func__, *this, object, attribute, values, status);
}

void tWriter::setAttributeU64Vtr(const tZJGUID& object, tAttributeID attribute, const tVector<uint64_t>& values,
                                 tStatus2& status)
{
    writeAttribute(__func__, *this, object, attribute, values, status);
}

void tWriter::setAttributeF64Vtr(const tZJGUID& object, tAttributeID attribute, const tVector<double>& values,
                                 tStatus2& status)
{
    writeAttribute(__func__, *this, object, attribute, values, status);
}

void tWriter::setAttributeStringVtr(const tZJGUID& object, tAttributeID attribute, const tNameVector& values,
                                    tStatus2& status)
{
    writeAttribute(__func__, *this, object, attribute, values, status);
}
