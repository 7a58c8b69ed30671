// What kinds of hardware a target knows, before any of it is in a store.
//
// `location` names the target, untrimmed. A class is named by its identifier, as text (see store.h). After an error,
// strings and arrays are left alone but numbers may have been written. These calls take no lock and are not logged.
#pragma once

#include "qovnai/types.h"

/// The class with that product number. `classID` is written only when one is found.
QOVNAI_API int32_t DAQSDC_getClassIDFromProductNumber(tTextIn location, uint32_t productNumber, uint32_t* found,
                                                      tTextOut classID, tErrorOut errorInfo) noexcept;

/// The classes of a product type.
QOVNAI_API int32_t DAQSDC_getClassIDsFromProductType(tTextIn location, tTextIn productType, tTextArrayOut* classIDs,
                                                     tErrorOut errorInfo) noexcept;

/// The products of a class: the driver's two lists of names, and their classes.
QOVNAI_API int32_t DAQSDC_getProductDisplayNamesFromClassID(tTextIn location, tTextIn classID,
                                                            tTextArrayOut* firstNames, tTextArrayOut* secondNames,
                                                            tTextArrayOut* classIDs, tErrorOut errorInfo) noexcept;

/// The same three lists for the plug-in devices that can be simulated.
QOVNAI_API int32_t DAQSDC_getPluginDevicesSupportingSimulation(tTextIn location, tTextArrayOut* firstNames,
                                                               tTextArrayOut* secondNames, tTextArrayOut* classIDs,
                                                               tErrorOut errorInfo) noexcept;

/// The kBolt modules of the class's family that can be simulated. Only `sortedNames` is sorted, ignoring case; it is
/// `names` that runs parallel to `classIDs`.
QOVNAI_API int32_t DAQSDC_getkBoltModulesSupportingSimulation(tTextIn location, tTextIn classID,
                                                              tTextArrayOut* sortedNames, tTextArrayOut* names,
                                                              tTextArrayOut* classIDs, tErrorOut errorInfo) noexcept;

/// The classes that derive from a class.
QOVNAI_API int32_t DAQSDC_getSubClassGUIDsFromBaseClass(tTextIn location, tTextIn baseClass, tTextArrayOut* classIDs,
                                                        tErrorOut errorInfo) noexcept;

/// The value of a class attribute. A truth value has 32 bits.
QOVNAI_API int32_t DAQSDC_getClassAttributeI32(tTextIn location, tTextIn classID, uint32_t attribute, int32_t* value,
                                               tErrorOut errorInfo) noexcept;
/// The same for an unsigned 32-bit number.
QOVNAI_API int32_t DAQSDC_getClassAttributeU32(tTextIn location, tTextIn classID, uint32_t attribute, uint32_t* value,
                                               tErrorOut errorInfo) noexcept;
/// The same for a truth value.
QOVNAI_API int32_t DAQSDC_getClassAttributeBool(tTextIn location, tTextIn classID, uint32_t attribute, uint32_t* value,
                                                tErrorOut errorInfo) noexcept;
/// The same for a floating-point number.
QOVNAI_API int32_t DAQSDC_getClassAttributeF64(tTextIn location, tTextIn classID, uint32_t attribute, double* value,
                                               tErrorOut errorInfo) noexcept;
/// The same for a text.
QOVNAI_API int32_t DAQSDC_getClassAttributeString(tTextIn location, tTextIn classID, uint32_t attribute, tTextOut value,
                                                  tErrorOut errorInfo) noexcept;

/// The same for an attribute that holds a list.
QOVNAI_API int32_t DAQSDC_getClassAttribute1DI32(tTextIn location, tTextIn classID, uint32_t attribute,
                                                 tArrayOut<int32_t>* values, tErrorOut errorInfo) noexcept;
/// The same for a list of unsigned 32-bit numbers.
QOVNAI_API int32_t DAQSDC_getClassAttribute1DU32(tTextIn location, tTextIn classID, uint32_t attribute,
                                                 tArrayOut<uint32_t>* values, tErrorOut errorInfo) noexcept;
/// The same for a list of truth values.
QOVNAI_API int32_t DAQSDC_getClassAttribute1DBool(tTextIn location, tTextIn classID, uint32_t attribute,
                                                  tArrayOut<uint32_t>* values, tErrorOut errorInfo) noexcept;
/// The same for a list of floating-point numbers.
QOVNAI_API int32_t DAQSDC_getClassAttribute1DF64(tTextIn location, tTextIn classID, uint32_t attribute,
                                                 tArrayOut<double>* values, tErrorOut errorInfo) noexcept;
/// The same for a list of texts.
QOVNAI_API int32_t DAQSDC_getClassAttribute1DString(tTextIn location, tTextIn classID, uint32_t attribute,
                                                    tTextArrayOut* values, tErrorOut errorInfo) noexcept;
