// The class data of products.
#include "qokrxa/attributeIDs.h"
#include "qokrxfu/tCapabilitiesAccessor.h"
#include "qomarlock/caseFolding.h"
#include "qovnai/productClasses.h"
#include "qovnai/store/storeFrames.h"

using namespace nQOVNAI100;

namespace {

constexpr char kSource[] = "vnSDCAccessor";

constexpr tZJGUID kKBoltModuleBaseClass{0x08e33cd6, 0x13dc, 0x3a39, {0x16, 0xcb, 0xe1, 0x21, 0x5a, 0x71, 0x3f, 0xb9}};

/// For an operation that takes the location first, as a `tURL`. That is made when all inputs have been converted.
template <class tOperation>
auto withURL(tOperation operation)
{
    return [operation](const tWideString& location, auto&&... rest) {
        tStatus2& status = std::get<sizeof...(rest) - 1>(std::tie(rest...));
        operation(tURL(location, status), rest...);
    };
}

template <class tOperation, class... tParameters>
int32_t askTarget(tTextIn location, tErrorOut errorInfo, tOperation operation, tParameters&&... parameters)
{
    return forwardWithoutToken(kSource, errorInfo, withURL(operation), wideText(location), parameters...);
}

/// For the queries that convert the class before the location, and so report a bad class first.
template <class tOperation, class... tParameters>
int32_t askClass(tTextIn location, tTextIn classID, tErrorOut errorInfo, tOperation operation,
                 tParameters&&... parameters)
{
    const auto ask = [operation](const tZJGUID& id, const tWideString& where, auto&&... rest) {
        withURL(operation)(where, id, rest...);
    };
    return forwardWithoutToken(kSource, errorInfo, ask, identifier(classID), wideText(location), parameters...);
}

/// The name under which a module is offered for simulation; empty when it is not offered.
tWideString simulatedModuleName(const tURL& url, const tWideString& location, const tZJGUID& moduleClass,
                                const tWideString& family, tStatus2& status)
{
    uint32_t excluded = 0;
    tCapabilitiesAccessor::getClassBoolAttribute(url, moduleClass, kClassExcludedFromSimulation, excluded, status);
    if (!nQOWEND100::getDeviceClassSupportsSimulation(location.c_str(), toRawGUID(moduleClass), status) || excluded)
        return {};

    tWideString name;
    tCapabilitiesAccessor::getClassStringAttribute(url, moduleClass, kClassModuleName, name, status);
    checkAllocation(name, {kSource, kStoreLine.number}, status);
    if (name.empty() || !nStorageSessionKBOLT::isModuleInFamily(url, moduleClass, family, status))
        return {};
    return name;
}

void selectSimulatedModules(const tWideString& location, tTextIn classID, tNameVector& sortedNames, tNameVector& names,
                            tVector<tZJGUID>& moduleClasses, tStatus2& status)
{
    constexpr tOrigin kStorage{kSource, kStoreLine.number};

    const tURL url(location, status);
    const tZJGUID familyClass = convertLStrToGUID(classID, status);
    tWideString family;
    tCapabilitiesAccessor::getClassStringAttribute(url, familyClass, kClassFamily, family, status);
    checkAllocation(family, kStorage, status);
    tVector<tZJGUID> candidates;
    tCapabilitiesAccessor::getSubClassGUIDsFromBaseClass(url, kKBoltModuleBaseClass, candidates, status);
    checkAllocation(candidates, kStorage, status);

    for (const tZJGUID& candidate : candidates) {
        if (tWideString name = simulatedModuleName(url, location, candidate, family, status); !name.empty()) {
            names.push_back(std::move(name));
            moduleClasses.push_back(candidate);
        }
    }

    sortedNames = names;
    std::ranges::sort(sortedNames, tLocaleConsideringWideStringComparitor());
}

} // namespace

int32_t DAQSDC_getClassIDFromProductNumber(tTextIn location, uint32_t productNumber, uint32_t* found, tTextOut classID,
                                           tErrorOut errorInfo) noexcept
{
    return askTarget(location, errorInfo, returning(tCapabilitiesAccessor::getClassIDFromProductNumber), answer(found),
                     productNumber, identifierResultIf(found, classID));
}

int32_t DAQSDC_getClassIDsFromProductType(tTextIn location, tTextIn productType, tTextArrayOut* classIDs,
                                          tErrorOut errorInfo) noexcept
{
    return askTarget(location, errorInfo, tCapabilitiesAccessor::getClassIDsFromProductType, wideText(productType),
                     identifierListResult(classIDs));
}

int32_t DAQSDC_getProductDisplayNamesFromClassID(tTextIn location, tTextIn classID, tTextArrayOut* firstNames,
                                                 tTextArrayOut* secondNames, tTextArrayOut* classIDs,
                                                 tErrorOut errorInfo) noexcept
{
    return askTarget(location, errorInfo, tCapabilitiesAccessor::getProductDisplayNamesFromClassGUID,
                     identifier(classID), listResult(firstNames), listResult(secondNames),
                     identifierListResult(classIDs));
}

int32_t DAQSDC_getPluginDevicesSupportingSimulation(tTextIn location, tTextArrayOut* firstNames,
                                                    tTextArrayOut* secondNames, tTextArrayOut* classIDs,
                                                    tErrorOut errorInfo) noexcept
{
    return askTarget(location, errorInfo, tCapabilitiesAccessor::getPluginDevicesThatSupportSimulation,
                     listResult(firstNames), listResult(secondNames), identifierListResult(classIDs));
}

int32_t DAQSDC_getkBoltModulesSupportingSimulation(tTextIn location, tTextIn classID, tTextArrayOut* sortedNames,
                                                   tTextArrayOut* names, tTextArrayOut* classIDs,
                                                   tErrorOut errorInfo) noexcept
{
    return forwardWithoutToken(kSource, errorInfo, selectSimulatedModules, wideText(location), classID,
                               listResult(sortedNames), listResult(names), identifierListResult(classIDs));
}

int32_t DAQSDC_getSubClassGUIDsFromBaseClass(tTextIn location, tTextIn baseClass, tTextArrayOut* classIDs,
                                             tErrorOut errorInfo) noexcept
{
    return askClass(location, baseClass, errorInfo, tCapabilitiesAccessor::getSubClassGUIDsFromBaseClass,
                    identifierListResult(classIDs));
}

int32_t DAQSDC_getClassAttributeI32(tTextIn location, tTextIn classID, uint32_t attribute, int32_t* value,
                                    tErrorOut errorInfo) noexcept
{
    return askClass(location, classID, errorInfo, tCapabilitiesAccessor::getClassI32Attribute, attribute,
                    answer(value));
}

int32_t DAQSDC_getClassAttributeU32(tTextIn location, tTextIn classID, uint32_t attribute, uint32_t* value,
                                    tErrorOut errorInfo) noexcept
{
    return askClass(location, classID, errorInfo, tCapabilitiesAccessor::getClassU32Attribute, attribute,
                    answer(value));
}

int32_t DAQSDC_getClassAttributeBool(tTextIn location, tTextIn classID, uint32_t attribute, uint32_t* value,
                                     tErrorOut errorInfo) noexcept
{
    return askClass(location, classID, errorInfo, tCapabilitiesAccessor::getClassBoolAttribute, attribute,
                    answer(value));
}

int32_t DAQSDC_getClassAttributeF64(tTextIn location, tTextIn classID, uint32_t attribute, double* value,
                                    tErrorOut errorInfo) noexcept
{
    return askClass(location, classID, errorInfo, tCapabilitiesAccessor::getClassF64Attribute, attribute,
                    answer(value));
}

int32_t DAQSDC_getClassAttributeString(tTextIn location, tTextIn classID, uint32_t attribute, tTextOut value,
                                       tErrorOut errorInfo) noexcept
{
    return askClass(location, classID, errorInfo, tCapabilitiesAccessor::getClassStringAttribute, attribute,
                    wideResult(value));
}

int32_t DAQSDC_getClassAttribute1DI32(tTextIn location, tTextIn classID, uint32_t attribute, tArrayOut<int32_t>* values,
                                      tErrorOut errorInfo) noexcept
{
    return askClass(location, classID, errorInfo, tCapabilitiesAccessor::getClassI32VtrAttribute, attribute,
                    listResult(values));
}

int32_t DAQSDC_getClassAttribute1DU32(tTextIn location, tTextIn classID, uint32_t attribute,
                                      tArrayOut<uint32_t>* values, tErrorOut errorInfo) noexcept
{
    return askClass(location, classID, errorInfo, tCapabilitiesAccessor::getClassU32VtrAttribute, attribute,
                    listResult(values));
}

int32_t DAQSDC_getClassAttribute1DBool(tTextIn location, tTextIn classID, uint32_t attribute,
                                       tArrayOut<uint32_t>* values, tErrorOut errorInfo) noexcept
{
    return askClass(location, classID, errorInfo, tCapabilitiesAccessor::getClassBoolVtrAttribute, attribute,
                    listResult(values));
}

int32_t DAQSDC_getClassAttribute1DF64(tTextIn location, tTextIn classID, uint32_t attribute, tArrayOut<double>* values,
                                      tErrorOut errorInfo) noexcept
{
    return askClass(location, classID, errorInfo, tCapabilitiesAccessor::getClassF64VtrAttribute, attribute,
                    listResult(values));
}

int32_t DAQSDC_getClassAttribute1DString(tTextIn location, tTextIn classID, uint32_t attribute, tTextArrayOut* values,
                                         tErrorOut errorInfo) noexcept
{
    return askClass(location, classID, errorInfo, tCapabilitiesAccessor::getClassStringVtrAttribute, attribute,
                    listResult(values));
}
