// Sessions on a configuration store, and the objects in it.
//
// An object is named by its identifier, as text: "00000001-0002-0003-0405-060708090a0b". Names and texts are taken as
// they come, untrimmed. Every query accepts a session token or a writer token, and sees the writer's changes through
// the latter; a token that names nothing is -50020, and no output is touched then. After any other error, strings and
// arrays are left alone but numbers may have been written. The calls run one at a time, and none is logged.
#pragma once

#include "qovnai/types.h"

/// Stands for a session, a writer or a dialog session. The kinds share values: only the parameter says which is meant.
using tStoreToken = uint32_t;

// ---- Sessions.

/// Opens a store; the empty location is the default one. When it cannot be opened, `session` is left alone; when no
/// token is free, it receives 0xCCFFFFFF.
QOVNAI_API int32_t DAQStorage_getSession(tTextIn location, tStoreToken* session, tErrorOut errorInfo) noexcept;

/// Closes the session. Its writers are released separately.
QOVNAI_API int32_t DAQStorage_releaseSession(tStoreToken session, tErrorOut errorInfo) noexcept;

// ---- What a store holds.

/// The storage classes of which the store can hold objects.
QOVNAI_API int32_t DAQStorage_getSupportedClasses(tStoreToken token, tArrayOut<int32_t>* storageClasses,
                                                  tErrorOut errorInfo) noexcept;

/// The objects of a storage class, in the order of their names.
QOVNAI_API int32_t DAQStorage_getObjectGUIDsForClass(tStoreToken token, uint32_t storageClass, tTextArrayOut* objects,
                                                     tErrorOut errorInfo) noexcept;

/// Their names, sorted.
QOVNAI_API int32_t DAQStorage_getObjectNamesForClass(tStoreToken token, uint32_t storageClass, tTextArrayOut* names,
                                                     tErrorOut errorInfo) noexcept;

/// The object of that storage class and name.
QOVNAI_API int32_t DAQStorage_getGUIDFromName(tStoreToken token, uint32_t storageClass, tTextIn name, tTextOut object,
                                              tErrorOut errorInfo) noexcept;

/// A name, made from `baseName`, that no object of the storage class has.
QOVNAI_API int32_t DAQStorage_getUniqueName(tStoreToken token, uint32_t storageClass, tTextIn baseName, tTextOut name,
                                            tErrorOut errorInfo) noexcept;

/// The number of the store's last change.
QOVNAI_API int32_t DAQStorage_getLastChangeNumber(tStoreToken token, uint64_t* changeNumber,
                                                  tErrorOut errorInfo) noexcept;

// ---- One object.

/// Its name.
QOVNAI_API int32_t DAQStorage_getNameFromGUID(tStoreToken token, tTextIn object, tTextOut name,
                                              tErrorOut errorInfo) noexcept;

/// Its storage class.
QOVNAI_API int32_t DAQStorage_getClassForGUID(tStoreToken token, tTextIn object, uint32_t* storageClass,
                                              tErrorOut errorInfo) noexcept;

/// The identifier of its product class (see productClasses.h).
QOVNAI_API int32_t DAQStorage_getClassIDFromGUID(tStoreToken token, tTextIn object, tTextOut classID,
                                                 tErrorOut errorInfo) noexcept;

/// The object that it belongs to.
QOVNAI_API int32_t DAQStorage_getParentObjectGUID(tStoreToken token, tTextIn object, tTextOut parent,
                                                  tErrorOut errorInfo) noexcept;

/// The objects that belong to it.
QOVNAI_API int32_t DAQStorage_getChildrenGUIDs(tStoreToken token, tTextIn object, tTextArrayOut* children,
                                               tErrorOut errorInfo) noexcept;

/// The objects that it depends on.
QOVNAI_API int32_t DAQStorage_getObjectDependencies(tStoreToken token, tTextIn object, tTextArrayOut* dependencies,
                                                    tErrorOut errorInfo) noexcept;

/// Whether it is simulated.
QOVNAI_API int32_t DAQStorage_isObjectSimulated(tStoreToken token, tTextIn object, uint32_t* simulated,
                                                tErrorOut errorInfo) noexcept;

/// Whether its state is illegal. `reason` receives the store's explanation as an error report, if it gives
/// one; the call itself has succeeded then.
QOVNAI_API int32_t DAQStorage_isObjectInIllegalState(tStoreToken token, tTextIn object, uint32_t* illegal,
                                                     tTextOut reason, tErrorOut errorInfo) noexcept;
/// The same for an invalid state.
QOVNAI_API int32_t DAQStorage_isObjectInInvalidState(tStoreToken token, tTextIn object, uint32_t* invalid,
                                                     tTextOut reason, tErrorOut errorInfo) noexcept;

/// The value of an attribute, in the attribute's own type.
QOVNAI_API int32_t DAQStorage_getAttributeI32(tStoreToken token, tTextIn object, uint32_t attribute, int32_t* value,
                                              tErrorOut errorInfo) noexcept;
/// The same for an unsigned 32-bit number.
QOVNAI_API int32_t DAQStorage_getAttributeU32(tStoreToken token, tTextIn object, uint32_t attribute, uint32_t* value,
                                              tErrorOut errorInfo) noexcept;
/// The same for a signed 64-bit number.
QOVNAI_API int32_t DAQStorage_getAttributeI64(tStoreToken token, tTextIn object, uint32_t attribute, int64_t* value,
                                              tErrorOut errorInfo) noexcept;
/// The same for an unsigned 64-bit number.
QOVNAI_API int32_t DAQStorage_getAttributeU64(tStoreToken token, tTextIn object, uint32_t attribute, uint64_t* value,
                                              tErrorOut errorInfo) noexcept;
/// The same for a floating-point number.
QOVNAI_API int32_t DAQStorage_getAttributeF64(tStoreToken token, tTextIn object, uint32_t attribute, double* value,
                                              tErrorOut errorInfo) noexcept;
/// The same for a text.
QOVNAI_API int32_t DAQStorage_getAttributeString(tStoreToken token, tTextIn object, uint32_t attribute, tTextOut value,
                                                 tErrorOut errorInfo) noexcept;
/// The same for a timestamp.
QOVNAI_API int32_t DAQStorage_getAttributeTime(tStoreToken token, tTextIn object, uint32_t attribute,
                                               tHostTimestamp* value, tErrorOut errorInfo) noexcept;

/// The same for an attribute that holds a list.
QOVNAI_API int32_t DAQStorage_getAttribute1DI32(tStoreToken token, tTextIn object, uint32_t attribute,
                                                tArrayOut<int32_t>* values, tErrorOut errorInfo) noexcept;
/// The same for a list of unsigned 32-bit numbers.
QOVNAI_API int32_t DAQStorage_getAttribute1DU32(tStoreToken token, tTextIn object, uint32_t attribute,
                                                tArrayOut<uint32_t>* values, tErrorOut errorInfo) noexcept;
/// The same for a list of signed 64-bit numbers.
QOVNAI_API int32_t DAQStorage_getAttribute1DI64(tStoreToken token, tTextIn object, uint32_t attribute,
                                                tArrayOut<int64_t>* values, tErrorOut errorInfo) noexcept;
/// The same for a list of unsigned 64-bit numbers.
QOVNAI_API int32_t DAQStorage_getAttribute1DU64(tStoreToken token, tTextIn object, uint32_t attribute,
                                                tArrayOut<uint64_t>* values, tErrorOut errorInfo) noexcept;
/// The same for a list of floating-point numbers.
QOVNAI_API int32_t DAQStorage_getAttribute1DF64(tStoreToken token, tTextIn object, uint32_t attribute,
                                                tArrayOut<double>* values, tErrorOut errorInfo) noexcept;
/// The same for a list of texts.
QOVNAI_API int32_t DAQStorage_getAttribute1DString(tStoreToken token, tTextIn object, uint32_t attribute,
                                                   tTextArrayOut* values, tErrorOut errorInfo) noexcept;

// ---- How an object would fit into a second store. `destination` is a session token or a writer token too.

/// As `DAQStorage_getUniqueName`, with regard to the destination.
QOVNAI_API int32_t DAQStorage_getUniqueNameInDestination(tStoreToken token, uint32_t storageClass, tTextIn baseName,
                                                         tStoreToken destination, tTextOut name,
                                                         tErrorOut errorInfo) noexcept;

/// Whether the object's name is taken there. `conflicting` is written only when it is.
QOVNAI_API int32_t DAQStorage_isNameInUseInDestination(tStoreToken token, tTextIn object, tStoreToken destination,
                                                       uint32_t* inUse, tTextOut conflicting,
                                                       tErrorOut errorInfo) noexcept;

/// Whether it could be simulated there.
QOVNAI_API int32_t DAQStorage_isSimulatableInDestination(tStoreToken token, tTextIn object, tStoreToken destination,
                                                         uint32_t* simulatable, tErrorOut errorInfo) noexcept;

/// The objects there that could stand for it, and the one that the store would choose in that context.
QOVNAI_API int32_t DAQStorage_getMatchingObjectsInDestination(tStoreToken token, tTextIn object, uint32_t matchContext,
                                                              tStoreToken destination, tTextArrayOut* matches,
                                                              tTextOut defaultMatch, tErrorOut errorInfo) noexcept;

/// As `DAQStorage_isObjectInIllegalState`, with regard to the destination.
QOVNAI_API int32_t DAQStorage_isObjectInIllegalStateForDestination(tStoreToken token, tTextIn object,
                                                                   tStoreToken destination, uint32_t* illegal,
                                                                   tTextOut reason, tErrorOut errorInfo) noexcept;

// ---- Changing a store. These take a writer token only.

/// Begins a write operation on the session. On any failure `writer` receives 0xCCCCFFFF.
QOVNAI_API int32_t DAQStorage_getSessionWriter(tStoreToken session, tStoreToken* writer, tErrorOut errorInfo) noexcept;

/// Ends the write operation; the session stays open.
QOVNAI_API int32_t DAQStorage_releaseSessionWriter(tStoreToken writer, tErrorOut errorInfo) noexcept;

/// Saves the writer's changes.
QOVNAI_API int32_t DAQStorage_save(tStoreToken writer, tErrorOut errorInfo) noexcept;

/// Lets the store decide which of its objects are simulated.
QOVNAI_API int32_t DAQStorage_autoSelectSimulationFlags(tStoreToken writer, tErrorOut errorInfo) noexcept;

/// Renames an object. The option is the driver's.
QOVNAI_API int32_t DAQStorage_setName(tStoreToken writer, tTextIn object, tTextIn name, uint32_t option,
                                      tErrorOut errorInfo) noexcept;

/// Marks an object as simulated.
QOVNAI_API int32_t DAQStorage_setToSimulated(tStoreToken writer, tTextIn object, tErrorOut errorInfo) noexcept;

/// Deletes an object. The option is the driver's.
QOVNAI_API int32_t DAQStorage_deleteObject(tStoreToken writer, tTextIn object, uint32_t option,
                                           tErrorOut errorInfo) noexcept;

/// Sets an attribute, in the attribute's own type.
QOVNAI_API int32_t DAQStorage_setAttributeI32(tStoreToken writer, tTextIn object, uint32_t attribute, int32_t value,
                                              tErrorOut errorInfo) noexcept;
/// The same for an unsigned 32-bit number.
QOVNAI_API int32_t DAQStorage_setAttributeU32(tStoreToken writer, tTextIn object, uint32_t attribute, uint32_t value,
                                              tErrorOut errorInfo) noexcept;
/// The same for a signed 64-bit number.
QOVNAI_API int32_t DAQStorage_setAttributeI64(tStoreToken writer, tTextIn object, uint32_t attribute, int64_t value,
                                              tErrorOut errorInfo) noexcept;
/// The same for an unsigned 64-bit number.
QOVNAI_API int32_t DAQStorage_setAttributeU64(tStoreToken writer, tTextIn object, uint32_t attribute, uint64_t value,
                                              tErrorOut errorInfo) noexcept;
/// The same for a floating-point number.
QOVNAI_API int32_t DAQStorage_setAttributeF64(tStoreToken writer, tTextIn object, uint32_t attribute, double value,
                                              tErrorOut errorInfo) noexcept;
/// The same for a text.
QOVNAI_API int32_t DAQStorage_setAttributeString(tStoreToken writer, tTextIn object, uint32_t attribute, tTextIn value,
                                                 tErrorOut errorInfo) noexcept;
/// The same for a timestamp.
QOVNAI_API int32_t DAQStorage_setAttributeTime(tStoreToken writer, tTextIn object, uint32_t attribute,
                                               const tHostTimestamp* value, tErrorOut errorInfo) noexcept;

/// The value is an identifier, as text.
QOVNAI_API int32_t DAQStorage_setAttributeGUID(tStoreToken writer, tTextIn object, uint32_t attribute, tTextIn value,
                                               tErrorOut errorInfo) noexcept;

/// The same for an attribute that holds a list. A null handle is the empty list.
QOVNAI_API int32_t DAQStorage_setAttribute1DI32(tStoreToken writer, tTextIn object, uint32_t attribute,
                                                const tArrayIn<int32_t>* values, tErrorOut errorInfo) noexcept;
/// The same for a list of unsigned 32-bit numbers.
QOVNAI_API int32_t DAQStorage_setAttribute1DU32(tStoreToken writer, tTextIn object, uint32_t attribute,
                                                const tArrayIn<uint32_t>* values, tErrorOut errorInfo) noexcept;
/// The same for a list of signed 64-bit numbers.
QOVNAI_API int32_t DAQStorage_setAttribute1DI64(tStoreToken writer, tTextIn object, uint32_t attribute,
                                                const tArrayIn<int64_t>* values, tErrorOut errorInfo) noexcept;
/// The same for a list of unsigned 64-bit numbers.
QOVNAI_API int32_t DAQStorage_setAttribute1DU64(tStoreToken writer, tTextIn object, uint32_t attribute,
                                                const tArrayIn<uint64_t>* values, tErrorOut errorInfo) noexcept;
/// The same for a list of floating-point numbers.
QOVNAI_API int32_t DAQStorage_setAttribute1DF64(tStoreToken writer, tTextIn object, uint32_t attribute,
                                                const tArrayIn<double>* values, tErrorOut errorInfo) noexcept;
/// The same for a list of texts.
QOVNAI_API int32_t DAQStorage_setAttribute1DString(tStoreToken writer, tTextIn object, uint32_t attribute,
                                                   const tTextArrayIn* values, tErrorOut errorInfo) noexcept;
