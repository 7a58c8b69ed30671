// Which configuration store a host application works with. An application is named by its context: a reference that
// the host passes by pointer, where null stands for 0.
#pragma once

#include "qorusk/status.h"
#include "vnrt/types.h"

namespace nQOVNAI100 {

/// The application's store file as a location; false when it has none. The first answer holds for the process.
bool getApplicationStorageFileURL(uint32_t application, tWideString& location, tStatusRecord& record);

/// The application's offline store; false when it has none.
bool getOfflineStorageSetting(uint32_t application, tWideString& location, tStatusRecord& record);

/// The store file, else the offline store, else the empty location, which is the default store.
void getStoreLocation(const uint32_t* application, tWideString& location, tStatus2& status);

/// Replaces the context with the one that the variant carries, if it carries one.
void getTargetAppRefFromVariant(VnVariant* variant, uint32_t* application, tStatusRecord& record);

/// `getTargetAppRefFromVariant`, then `getStoreLocation`.
void getApplicationStorageURL(uint32_t* application, VnVariant* variant, tWideString& location, tStatus2& status);

} // namespace nQOVNAI100
