// Reading and changing the objects of a store, within a read or write operation on one of its sessions.
#pragma once

#include "qokrxfu/enumerations.h"
#include "qokrxfu/storageSession.h"
#include "qozubu/tZJGUID.h"
#include "qozubu/tZJTimeAbsolute.h"

namespace nQOZEV100 {

using tDefaultMatchSelectionContext = uint32_t;

class tStorageSessionReaderWithLock {
public:
    KYREX_API void getSupportedStorageClasses(tVector<tStorageClass>& storageClasses, tStatus2& status) const;
    KYREX_API void appendObjectsForStorageClassSortedByName(tStorageClass storageClass, tVector<tZJGUID>& objects,
                                                            tStatus2& status) const;
    KYREX_API void appendObjectNamesForStorageClassSortedByName(tStorageClass storageClass, tNameVector& names,
                                                                tStatus2& status) const;
    KYREX_API void getObjectGUIDFromName(tStorageClass storageClass, const tWideString& name, tZJGUID& object,
                                         tStatus2& status) const;
    KYREX_API void getUniqueName(tStorageClass storageClass, const tWideString& baseName, tWideString& name,
                                 tStatus2& status) const;
    KYREX_API uint64_t getLastChangeNumber(tStatus2& status) const;

    KYREX_API void getName(const tZJGUID& object, tWideString& name, tStatus2& status) const;
    KYREX_API tStorageClass getStorageClassForObject(const tZJGUID& object, tStatus2& status) const;
    KYREX_API void getClassIDForObject(const tZJGUID& object, tZJGUID& classID, tStatus2& status) const;
    KYREX_API void getParent(const tZJGUID& object, tZJGUID& parent, tStatus2& status) const;
    KYREX_API void getChildren(const tZJGUID& object, tVector<tZJGUID>& children, tStatus2& status) const;
    KYREX_API void getDependencies(const tZJGUID& object, tVector<tZJGUID>& dependencies, tStatus2& status) const;
    KYREX_API uint32_t isSimulated(const tZJGUID& object, tStatus2& status) const;

    // `reason` receives, as an error, what is wrong with the object.
    KYREX_API uint32_t isInIllegalState(const tZJGUID& object, tStatus2& reason, tStatus2& status) const;
    KYREX_API uint32_t isInInvalidState(const tZJGUID& object, tStatus2& reason, tStatus2& status) const;

    KYREX_API int32_t getAttributeI32(const tZJGUID& object, tAttributeID attribute, tStatus2& status) const;
    KYREX_API uint32_t getAttributeU32(const tZJGUID& object, tAttributeID attribute, tStatus2& status) const;
    KYREX_API int64_t getAttributeI64(const tZJGUID& object, tAttributeID attribute, tStatus2& status) const;
    KYREX_API uint64_t getAttributeU64(const tZJGUID& object, tAttributeID attribute, tStatus2& status) const;
    KYREX_API double getAttributeF64(const tZJGUID& object, tAttributeID attribute, tStatus2& status) const;
    KYREX_API void getAttributeString(const tZJGUID& object, tAttributeID attribute, tWideString& value,
                                      tStatus2& status) const;
    KYREX_API void getAttributeTime(const tZJGUID& object, tAttributeID attribute, tZJTimeAbsolute& value,
                                    tStatus2& status) const;
    KYREX_API void getAttributeI32Vtr(const tZJGUID& object, tAttributeID attribute, tVector<int32_t>& values,
                                      tStatus2& status) const;
    KYREX_API void getAttributeU32Vtr(const tZJGUID& object, tAttributeID attribute, tVector<uint32_t>& values,
                                      tStatus2& status) const;
    KYREX_API void getAttributeI64Vtr(const tZJGUID& object, tAttributeID attribute, tVector<int64_t>& values,
                                      tStatus2& status) const;
    KYREX_API void getAttributeU64Vtr(const tZJGUID& object, tAttributeID attribute, tVector<uint64_t>& values,
                                      tStatus2& status) const;
    KYREX_API void getAttributeF64Vtr(const tZJGUID& object, tAttributeID attribute, tVector<double>& values,
                                      tStatus2& status) const;
    KYREX_API void getAttributeStringVtr(const tZJGUID& object, tAttributeID attribute, tNameVector& values,
                                         tStatus2& status) const;

    // How an object would fit into another store.
    KYREX_API void getUniqueName(tStorageClass storageClass, const tWideString& baseName,
                                 const tStorageSessionReaderWithLock& destination, tWideString& name,
                                 tStatus2& status) const;
    KYREX_API uint32_t isNameInUseInDestination(const tZJGUID& object, const tStorageSessionReaderWithLock& destination,
                                                tZJGUID& conflicting, tStatus2& status) const;
    KYREX_API uint32_t isSimulatableInDestination(const tZJGUID& object,
                                                  const tStorageSessionReaderWithLock& destination,
                                                  tStatus2& status) const;
    KYREX_API void getMatchingObjectsInDestination(const tZJGUID& object, tDefaultMatchSelectionContext context,
                                                   const tStorageSessionReaderWithLock& destination,
                                                   tVector<tZJGUID>& matches, tZJGUID& defaultMatch,
                                                   tStatus2& status) const;
    KYREX_API uint32_t isInIllegalStateForDestination(const tZJGUID& object,
                                                      const tStorageSessionReaderWithLock& destination,
                                                      tStatus2& reason, tStatus2& status) const;

protected:
    ~tStorageSessionReaderWithLock() = default;
};

/// As a reader, it sees its own changes.
class tStorageSessionWriterWithLock : public tStorageSessionReaderWithLock {
public:
    KYREX_API void save(tStatus2& status);
    KYREX_API void autoSelectSimulationFlags(tStatus2& status);
    KYREX_API void setName(const tZJGUID& object, const tWideString& name, uint32_t option, tStatus2& status);
    KYREX_API void setSimulation(const tZJGUID& object, uint32_t simulated, tStatus2& status);
    KYREX_API void deleteObject(const tZJGUID& object, uint32_t option, tStatus2& status);

    KYREX_API void setAttributeI32(const tZJGUID& object, tAttributeID attribute, int32_t value, tStatus2& status);
    KYREX_API void setAttributeU32(const tZJGUID& object, tAttributeID attribute, uint32_t value, tStatus2& status);
    KYREX_API void setAttributeI64(const tZJGUID& object, tAttributeID attribute, int64_t value, tStatus2& status);
    KYREX_API void setAttributeU64(const tZJGUID& object, tAttributeID attribute, uint64_t value, tStatus2& status);
    KYREX_API void setAttributeF64(const tZJGUID& object, tAttributeID attribute, double value, tStatus2& status);
    KYREX_API void setAttributeString(const tZJGUID& object, tAttributeID attribute, const tWideString& value,
                                      tStatus2& status);
    KYREX_API void setAttributeTime(const tZJGUID& object, tAttributeID attribute, const tZJTimeAbsolute& value,
                                    tStatus2& status);
    KYREX_API void setAttributeGUID(const tZJGUID& object, tAttributeID attribute, const tZJGUID& value,
                                    tStatus2& status);
    KYREX_API void setAttributeI32Vtr(const tZJGUID& object, tAttributeID attribute, const tVector<int32_t>& values,
                                      tStatus2& status);
    KYREX_API void setAttributeU32Vtr(const tZJGUID& object, tAttributeID attribute, const tVector<uint32_t>& values,
                                      tStatus2& status);
    KYREX_API void setAttributeI64Vtr(const tZJGUID& object, tAttributeID attribute, const tVector<int64_t>& values,
                                      tStatus2& status);
    KYREX_API void setAttributeU64Vtr(const tZJGUID& object, tAttributeID attribute, const tVector<uint64_t>& values,
                                      tStatus2& status);
    KYREX_API void setAttributeF64Vtr(const tZJGUID& object, tAttributeID attribute, const tVector<double>& values,
                                      tStatus2& status);
    KYREX_API void setAttributeStringVtr(const tZJGUID& object, tAttributeID attribute, const tNameVector& values,
                                         tStatus2& status);

protected:
    ~tStorageSessionWriterWithLock() = default;
};

} // namespace nQOZEV100

namespace nQOWEND100 {

// Beginning gives null on failure.
KYREX_API nQOZEV100::tStorageSessionReaderWithLock* beginReadOperation(nQOZEV100::iStorageSession* session,
                                                                       nQORUSK100::tStatus2& status);
KYREX_API void endReadOperation(nQOZEV100::tStorageSessionReaderWithLock* reader, nQORUSK100::tStatus2& status);
KYREX_API nQOZEV100::tStorageSessionWriterWithLock* beginWriteOperation(nQOZEV100::iStorageSession* session,
                                                                        nQORUSK100::tStatus2& status);
KYREX_API void endWriteOperation(nQOZEV100::tStorageSessionWriterWithLock* writer, nQORUSK100::tStatus2& status);

} // namespace nQOWEND100
