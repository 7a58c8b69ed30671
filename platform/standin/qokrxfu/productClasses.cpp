#include "standin/qokrxfu/productClasses.h"

#include <algorithm>
#include <deque>

#include "qokrxfu/tCapabilitiesAccessor.h"

using namespace nStandIn;
using namespace nQOZEV100;

namespace {

std::deque<tProductClass> classes;
const tResettable resettable([] { classes.clear(); });

template <class tID>
const tProductClass* findClass(const tID& id, tStatus2& status)
{
    const auto found = std::ranges::find(classes, toValue(id).text, &tProductClass::id);
    if (found != classes.end())
        return &*found;
    setFrameworkStatus(status, kStandInNoSuchObject, __func__);
    return nullptr;
}

void appendClassesWith(std::string tProductClass::*field, const tValue& wanted, tVector<tZJGUID>& classIDs,
                       tStatus2& status)
{
    for (const tProductClass& product : classes)
        if (product.*field == wanted.text)
            appendValue(product.id, classIDs, status);
}

template <class T>
void readAttribute(const char* operation, const tURL& location, const tZJGUID& classID, tAttributeID attribute,
                   T& value, tStatus2& status)
{
    if (!recordOperation(operation, location, classID, attribute, status))
        return;
    if (const tProductClass* product = findClass(classID, status); product && product->attributes.contains(attribute))
        giveValue(product->attributes.at(attribute), value, status);
    else
        setFrameworkStatus(status, kStandInNoSuchAttribute, operation);
}

} // namespace

void nStandIn::addProductClass(tProductClass product)
{
    classes.push_back(std::move(product));
}

uint32_t tCapabilitiesAccessor::getClassIDFromProductNumber(const tURL& location, uint32_t productNumber,
                                                            tZJGUID& classID, tStatus2& status)
{
    if (!recordOperation(__func__, location, productNumber, status))
        return 0;
    const auto found = std::ranges::find(classes, productNumber, &tProductClass::productNumber);
    if (found != classes.end())
        giveValue(found->id, classID, status);
    return found != classes.end();
}

uint32_t tCapabilitiesAccessor::getClassIDsFromProductType(const tURL& location, const tWideString& productType,
                                                           tVector<tZJGUID>& classIDs, tStatus2& status)
{
    if (recordOperation(__func__, location, productType, status))
        appendClassesWith(&tProductClass::productType, toValue(productType), classIDs, status);
    return !classIDs.empty();
}

void tCapabilitiesAccessor::getProductDisplayNamesFromClassGUID(const tURL& location, const tZJGUID& classID,
                                                                tNameVector& firstNames, tNameVector& secondNames,
                                                                tVector<tZJGUID>& classIDs, tStatus2& status)
{
    recordOperation(__func__, location, classID, firstNames, secondNames, classIDs, status);
}

void tCapabilitiesAccessor::getPluginDevicesThatSupportSimulation(const tURL& location, tNameVector& firstNames,
                                                                  tNameVector& secondNames, tVector<tZJGUID>& classIDs,
                                                                  tStatus2& status)
{
    recordOperation(__func__, location, firstNames, secondNames, classIDs, status);
}

void tCapabilitiesAccessor::getSubClassGUIDsFromBaseClass(const tURL& location, const tZJGUID& baseClass,
                                                          tVector<tZJGUID>& classIDs, tStatus2& status)
{
    if (recordOperation(__func__, location, baseClass, status))
        appendClassesWith(&tProductClass::baseClass, toValue(baseClass), classIDs, status);
}

void tCapabilitiesAccessor::getClassI32Attribute(const tURL& location, const tZJGUID& classID, tAttributeID attribute,
                                                 int32_t& value, tStatus2& status)
{
    readAttribute(__func__, location, classID, attribute, value, status);
}

void tCapabilitiesAccessor::getClassU32Attribute(const tURL& location, const tZJGUID& classID, tAttributeID attribute,
                                                 uint32_t& value, tStatus2& status)
{
    readAttribute(__func__, location, classID, attribute, value, status);
}

void tCapabilitiesAccessor::getClassBoolAttribute(const tURL& location, const tZJGUID& classID, tAttributeID attribute,
                                                  uint32_t& value, tStatus2& status)
{
    readAttribute(__func__, location, classID, attribute, value, status);
}

void tCapabilitiesAccessor::getClassF64Attribute(const tURL& location, const tZJGUID& classID, tAttributeID attribute,
                                                 double& value, tStatus2& status)
{
    readAttribute(__func__, location, classID, attribute, value, status);
}

void tCapabilitiesAccessor::getClassStringAttribute(const tURL& location, const tZJGUID& classID,
                                                    tAttributeID attribute, tWideString& value, tStatus2& status)
{
    readAttribute(__func__, location, classID, attribute, value, status);
}

void tCapabilitiesAccessor::getClassI32VtrAttribute(const tURL& location, const tZJGUID& classID,
                                                    tAttributeID attribute, tVector<int32_t>& value, tStatus2& status)
{
    readAttribute(__func__, location, classID, attribute, value, status);
}

void tCapabilitiesAccessor::getClassU32VtrAttribute(const tURL& location, const tZJGUID& classID,
                                                    tAttributeID attribute, tVector<uint32_t>& value, tStatus2& status)
{
    readAttribute(__func__, location, classID, attribute, value, status);
}

void tCapabilitiesAccessor::getClassBoolVtrAttribute(const tURL& location, const tZJGUID& classID,
                                                     tAttributeID attribute, tVector<uint32_t>& value, tStatus2& status)
{
    readAttribute(__func__, location, classID, attribute, value, status);
}

void tCapabilitiesAccessor::getClassF64VtrAttribute(const tURL& location, const tZJGUID& classID,
                                                    tAttributeID attribute, tVector<double>& value, tStatus2& status)
{
    readAttribute(__func__, location, classID, attribute, value, status);
}

void tCapabilitiesAccessor::getClassStringVtrAttribute(const tURL& location, const tZJGUID& classID,
                                                       tAttributeID attribute, tNameVector& value, tStatus2& status)
{
    readAttribute(__func__, location, classID, attribute, value, status);
}

uint32_t nStorageSessionKBOLT::isModuleInFamily(const tURL& location, const tZJGUID& moduleClass,
                                                const tWideString& family, tStatus2& status)
{
    if (!recordOperation(__func__, location, moduleClass, family, status))
        return 0;
    const tProductClass* product = findClass(moduleClass, status);
    return product && product->family == toUTF8(family);
}

uint32_t nQOWEND100::getDeviceClassSupportsSimulation(const char16_t* location, const tZJRawGUID& classID,
                                                      tStatus2& status)
{
    if (!recordOperation(__func__, toUTF8(location), classID, status))
        return 0;
    const tProductClass* product = findClass(classID, status);
    return product && product->supportsSimulation;
}
