// Dialog sessions: a configuration dialog edits a store in memory, and saves into the source store or reverts.
//
// The rules of store.h hold, and its functions work on the two stores through the tokens that a dialog session hands
// out. The calls on all dialog sessions run one at a time.
#pragma once

#include "qovnai/store.h"

/// Opens a dialog session on the store at `location`; null is the empty location. The option is the driver's. When the
/// store cannot be opened, `dialog` is left alone; when no token is free, it receives 0xCFFFFFFF.
QOVNAI_API int32_t DAQStorage_getConfigUISession(const char* location, uint32_t option, tStoreToken* dialog) noexcept;

/// Closes the dialog session, and with it the two tokens that it handed out.
QOVNAI_API int32_t DAQStorage_releaseConfigUISession(tStoreToken dialog) noexcept;

/// The session token of the source store. It belongs to the dialog session: do not release it.
QOVNAI_API int32_t DAQStorage_getConfigUISourceStorageSessionToken(tStoreToken dialog, tStoreToken* session,
                                                                   tErrorOut errorInfo) noexcept;

/// The writer token of the store in memory. It belongs to the dialog session too.
QOVNAI_API int32_t DAQStorage_getConfigUIInMemoryStorageWriterToken(tStoreToken dialog, tStoreToken* writer,
                                                                    tErrorOut errorInfo) noexcept;

/// The location of one of its stores; `kind` says of which.
QOVNAI_API int32_t DAQStorage_getConfigUISessionURL(tStoreToken dialog, uint32_t kind, tTextOut location,
                                                    tErrorOut errorInfo) noexcept;

/// Adds an object to the store in memory. The driver takes the two identifiers in the opposite order.
QOVNAI_API int32_t DAQStorage_createNewObject(tStoreToken dialog, tTextIn firstID, tTextIn secondID,
                                              int32_t storageClass, uint32_t firstValue, uint32_t secondValue,
                                              tTextOut created, tErrorOut errorInfo) noexcept;

/// Saves one object into the source store; `saved` is its identifier there.
QOVNAI_API int32_t DAQStorage_saveConfigUISessionChanges(tStoreToken dialog, tTextIn object, tTextOut saved,
                                                         tErrorOut errorInfo) noexcept;

/// Saves all changes into the source store.
QOVNAI_API int32_t DAQStorage_saveAllConfigUISessionChanges(tStoreToken dialog, tErrorOut errorInfo) noexcept;

/// Drops the changes that have not been saved.
QOVNAI_API int32_t DAQStorage_revertConfigUISessionChanges(tStoreToken dialog, tErrorOut errorInfo) noexcept;

/// Deletes an object from the source store.
QOVNAI_API int32_t DAQStorage_deleteObjectFromSourceStorage(tStoreToken dialog, tTextIn object,
                                                            tErrorOut errorInfo) noexcept;

/// The object in memory that matches one of the source store.
QOVNAI_API int32_t DAQStorage_getMatchingInMemorySessionObjectGUID(tStoreToken dialog, tTextIn object, tTextOut match,
                                                                   tErrorOut errorInfo) noexcept;

/// The object of the source store that matches one in memory; the driver writes `value`.
QOVNAI_API int32_t DAQStorage_getMatchingSourceSessionObjectGUID(tStoreToken dialog, tTextIn object, tTextOut match,
                                                                 uint32_t* value, tErrorOut errorInfo) noexcept;

/// Refreshes what is known of the sensor data sheets in the hardware of that name.
QOVNAI_API int32_t DAQStorage_updateHardwareTedsInfo(tStoreToken dialog, tTextIn name, tErrorOut errorInfo) noexcept;
