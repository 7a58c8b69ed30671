// Signal-conditioning carriers and their modules in the store.
#include "qokrxfu/storedHardware.h"
#include "qovnai/store/storeFrames.h"
#include "qovnai/storeHardware.h"

using namespace nQOVNAI100;

namespace {

constexpr char kSource[] = "vnStorageAccessorVRB";

} // namespace

int32_t DAQStorage_createVRBCarrier(tStoreToken writer, tTextIn id, uint32_t number, tTextOut created,
                                    tErrorOut errorInfo) noexcept
{
    return createInStore(kSource, writer, created, errorInfo, nStorageSessionVRB::createVRBCarrier, identifier(id),
                         number);
}

int32_t DAQStorage_createVRBModule(tStoreToken writer, tTextIn firstID, tTextIn secondID, uint32_t number,
                                   tTextOut created, tErrorOut errorInfo) noexcept
{
    return createInStore(kSource, writer, created, errorInfo, nStorageSessionVRB::createVRBModule, identifier(firstID),
                         identifier(secondID), number);
}

int32_t DAQStorage_addVRBModule(tStoreToken writer, tTextIn id, tTextIn moduleName, uint32_t number,
                                tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo, nStorageSessionVRB::addVRBModule, identifier(id),
                           wideText(moduleName), number);
}

int32_t DAQStorage_configureVRBCarrierConnectedDev(tStoreToken writer, tTextIn firstID, tTextIn secondID,
                                                   uint32_t number, tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo, nStorageSessionVRB::configureVRBCarrierConnectedDev,
                           identifier(firstID), identifier(secondID), number);
}

int32_t DAQStorage_getVRBModuleTypes(tStoreToken token, int32_t connectorType, tTextArrayOut* moduleNames,
                                     tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, nStorageSessionVRB::getSupportedVRBModules, connectorType,
                           listResult(moduleNames));
}

int32_t DAQStorage_getVRBModuleAISupportCapabilities(tStoreToken token, tTextIn moduleName, uint32_t* first,
                                                     uint32_t* second, uint32_t* third, tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, nStorageSessionVRB::getVRBModuleAISupportCapabilities,
                           wideText(moduleName), answer(first), answer(second), answer(third));
}

int32_t DAQStorage_checkVRBHZT05Overload(tStoreToken token, tTextIn id, uint32_t number, uint32_t* overloaded,
                                         tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, returning(nStorageSessionVRB::isVRBHZT05PowerModuleOverloaded),
                           answer(overloaded), identifier(id), number);
}

int32_t DAQStorage_verifyVRBDualStageSlotConfiguration(tStoreToken token, tTextIn id, uint32_t number,
                                                       tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, nStorageSessionVRB::verifyVRBDualStageSlotConfiguration,
                           identifier(id), number);
}

int32_t DAQStorage_verifyVRBConfiguration(tStoreToken token, tTextIn id, uint32_t* value, tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, nStorageSessionVRB::verifyVRBConfiguration, identifier(id),
                           answer(value));
}
