/*
 * Lets a dialog create and edit configuration objects in a memory store, then carry them to the
 * source store with saveObject or saveAll, or give them up with revert. An object may have a
 * different GUID in each store, and the two matching methods translate between them. Other code
 * reaches the stores through tokens.
 */
#pragma once

#include "qokrxfu/storageOperations.h"

namespace nQOZEV100 {

using tConfigUIStorageSessionURLType = uint32_t;

/// A source store, and beside it a store in memory for a configuration dialog to edit.
class KYREX_API tConfigUIStorageSessionAccessor : public nQOKRXS100::tOnPlatformHeap {
public:
    tConfigUIStorageSessionAccessor(const tWideString& location, uint32_t option, tStatus2& status);
    virtual ~tConfigUIStorageSessionAccessor();
    // A member-wise copy would leave two accessors holding the same _inMemory pointer.
    tConfigUIStorageSessionAccessor(const tConfigUIStorageSessionAccessor&) = delete;
    tConfigUIStorageSessionAccessor& operator=(const tConfigUIStorageSessionAccessor&) = delete;

    // The tokens are valid as long as the accessor lives.
    uint32_t getSourceStorageSessionToken(tStatus2& status);
    uint32_t getInMemoryStorageSessionWriterToken(tStatus2& status);

    void getURL(tConfigUIStorageSessionURLType kind, tWideString& location, tStatus2& status);
    tZJGUID createNewObjectForInMemoryStorage(const tZJGUID& firstID, const tZJGUID& secondID,
                                              tStorageClass storageClass, uint32_t firstValue, uint32_t secondValue,
                                              tStatus2& status);
    // The GUID after saving comes back in saved; don't assume that it equals object.
    void saveObject(const tZJGUID& object, tZJGUID& saved, tStatus2& status);
    void saveAll(tStatus2& status);
    void revert(tStatus2& status);
    void deleteObjectFromSourceStorage(const tZJGUID& object, tStatus2& status);
    tZJGUID getMatchingObjectGUIDFromInMemoryStorage(const tZJGUID& object, tStatus2& status);
    tZJGUID getMatchingObjectGUIDFromSourceStorage(const tZJGUID& object, uint32_t& value, tStatus2& status);
    void updateHardwareTedsInfo(const tWideString& name, tStatus2& status);

private:
    // A raw pointer, so nothing releases it automatically.
    tStorageSessionWriterWithLock* _inMemory = nullptr;
    uint32_t _sourceToken = 0;
    uint32_t _writerToken = 0;
};

} // namespace nQOZEV100
