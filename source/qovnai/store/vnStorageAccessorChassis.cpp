// Chassis with their modules, and trigger-bus cables, in the store.
#include "qokrxfu/storedHardware.h"
#include "qovnai/store/storeFrames.h"
#include "qovnai/storeHardware.h"

using namespace nQOVNAI100;

namespace {

constexpr char kSource[] = "vnStorageAccessorChassis";

} // namespace

int32_t DAQStorage_createKBOLTChassis(tStoreToken writer, tTextIn id, uint32_t number, tTextOut created,
                                      tErrorOut errorInfo) noexcept
{
    return createInStore(kSource, writer, created, errorInfo, nStorageSessionKBOLT::createKBOLTChassis, identifier(id),
                         number);
}

int32_t DAQStorage_createKSeriesModule(tStoreToken writer, tTextIn firstID, tTextIn secondID, uint32_t number,
                                       tTextOut created, tErrorOut errorInfo) noexcept
{
    return createInStore(kSource, writer, created, errorInfo, nStorageSessionKBOLT::createKSeriesModule,
                         identifier(firstID), identifier(secondID), number);
}

int32_t DAQStorage_createZAMPChassis(tStoreToken writer, tTextIn id, uint32_t number, tTextOut created,
                                     tErrorOut errorInfo) noexcept
{
    return createInStore(kSource, writer, created, errorInfo, nStorageSessionZAMP::createZAMPChassis, identifier(id),
                         number);
}

int32_t DAQStorage_createZAMPModule(tStoreToken writer, tTextIn firstID, tTextIn secondID, uint32_t number,
                                    tTextOut created, tErrorOut errorInfo) noexcept
{
    return createInStore(kSource, writer, created, errorInfo, nStorageSessionZAMP::createZAMPModule,
                         identifier(firstID), identifier(secondID), number);
}

int32_t DAQStorage_configureZAMPChassisCommunication(tStoreToken writer, tTextIn firstID, uint32_t firstNumber,
                                                     tTextIn secondID, int32_t mode, uint32_t secondNumber,
                                                     tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo, nStorageSessionZAMP::configureZAMPChassisCommunication,
                           identifier(firstID), firstNumber, identifier(secondID), mode, secondNumber);
}

int32_t DAQStorage_configureZAMPModuleDigitizingDevice(tStoreToken writer, tTextIn firstID, tTextIn secondID,
                                                       int32_t mode, tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo, nStorageSessionZAMP::configureZAMPModuleDigitizingDevice,
                           identifier(firstID), identifier(secondID), mode);
}

int32_t DAQStorage_configureZAMPModuleConnectedDevice(tStoreToken writer, tTextIn firstID, tTextIn secondID,
                                                      tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo, nStorageSessionZAMP::configureZAMPModuleConnectedDevice,
                           identifier(firstID), identifier(secondID));
}

int32_t DAQStorage_createPYNECable(tStoreToken writer, uint32_t number, tTextOut created, tErrorOut errorInfo) noexcept
{
    return createInStore(kSource, writer, created, errorInfo, nStorageSessionPYNECable::createPYNECable, number);
}
