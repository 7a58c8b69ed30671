// The product classes that a target knows.
#pragma once

#include "qokrxfu/tURL.h"
#include "qozubu/tZJGUID.h"

namespace nQOZEV100 {

using namespace nQOVOTA100;

// Holds no state: every function is static, takes the store to ask as its first argument and
// reports through status. A default-constructed tURL asks the default store. A caller usually
// begins with a product number or type, gets class GUIDs for it, and passes each GUID to the
// attribute getters.
class tCapabilitiesAccessor {
public:
    // These two give whether there is any such class.
    KYREX_API static uint32_t getClassIDFromProductNumber(const tURL& location, uint32_t productNumber,
                                                          tZJGUID& classID, tStatus2& status);
    // A product type is text that may stand for several classes, so the answer is a list, where a
    // product number gives one GUID. Test the returned number before reading the first element.
    KYREX_API static uint32_t getClassIDsFromProductType(const tURL& location, const tWideString& productType,
                                                         tVector<tZJGUID>& classIDs, tStatus2& status);

    // classID is the class asked about, while classIDs is an output of its own. Both name lists
    // are tNameVector, so swapping them at a call compiles without complaint.
    KYREX_API static void getProductDisplayNamesFromClassGUID(const tURL& location, const tZJGUID& classID,
                                                              tNameVector& firstNames, tNameVector& secondNames,
                                                              tVector<tZJGUID>& classIDs, tStatus2& status);
    // Takes no class or product: the location alone decides what is searched. The outputs have the
    // same types and order as those of getProductDisplayNamesFromClassGUID.
    KYREX_API static void getPluginDevicesThatSupportSimulation(const tURL& location, tNameVector& firstNames,
                                                                tNameVector& secondNames, tVector<tZJGUID>& classIDs,
                                                                tStatus2& status);
    KYREX_API static void getSubClassGUIDsFromBaseClass(const tURL& location, const tZJGUID& baseClass,
                                                        tVector<tZJGUID>& classIDs, tStatus2& status);

    // The caller picks the getter by the attribute's type. The attribute is a run-time value, so
    // the compiler cannot tell when the two don't match.
    KYREX_API static void getClassI32Attribute(const tURL& location, const tZJGUID& classID, tAttributeID attribute,
                                               int32_t& value, tStatus2& status);
    KYREX_API static void getClassU32Attribute(const tURL& location, const tZJGUID& classID, tAttributeID attribute,
                                               uint32_t& value, tStatus2& status);
    // The flag comes as uint32_t, which gives this the same signature as getClassU32Attribute.
    // Compare the value with 0 rather than with 1.
    KYREX_API static void getClassBoolAttribute(const tURL& location, const tZJGUID& classID, tAttributeID attribute,
                                                uint32_t& value, tStatus2& status);
    KYREX_API static void getClassF64Attribute(const tURL& location, const tZJGUID& classID, tAttributeID attribute,
                                               double& value, tStatus2& status);
    KYREX_API static void getClassStringAttribute(const tURL& location, const tZJGUID& classID, tAttributeID attribute,
                                                  tWideString& value, tStatus2& status);
    // The Vtr getters are for attributes that hold a list, and otherwise take the same arguments
    // as the scalar ones.
    KYREX_API static void getClassI32VtrAttribute(const tURL& location, const tZJGUID& classID, tAttributeID attribute,
                                                  tVector<int32_t>& value, tStatus2& status);
    KYREX_API static void getClassU32VtrAttribute(const tURL& location, const tZJGUID& classID, tAttributeID attribute,
                                                  tVector<uint32_t>& value, tStatus2& status);
    // Elements are uint32_t, as in the scalar getter for flags, and not bool.
    KYREX_API static void getClassBoolVtrAttribute(const tURL& location, const tZJGUID& classID, tAttributeID attribute,
                                                   tVector<uint32_t>& value, tStatus2& status);
    KYREX_API static void getClassF64VtrAttribute(const tURL& location, const tZJGUID& classID, tAttributeID attribute,
                                                  tVector<double>& value, tStatus2& status);
    KYREX_API static void getClassStringVtrAttribute(const tURL& location, const tZJGUID& classID,
                                                     tAttributeID attribute, tNameVector& value, tStatus2& status);
};

namespace nStorageSessionKBOLT {

// The module is given by its class GUID but the family by its text.
KYREX_API uint32_t isModuleInFamily(const tURL& location, const tZJGUID& moduleClass, const tWideString& family,
                                    tStatus2& status);

} // namespace nStorageSessionKBOLT

} // namespace nQOZEV100

namespace nQOWEND100 {

// Takes a plain pointer and a raw GUID, so a caller needs neither tURL nor tZJGUID. No length goes
// with the location, so the text must mark its own end. The status type is qualified because this
// namespace has no using-directive for it.
KYREX_API uint32_t getDeviceClassSupportsSimulation(const char16_t* location, const tZJRawGUID& classID,
                                                    nQORUSK100::tStatus2& status);

} // namespace nQOWEND100
