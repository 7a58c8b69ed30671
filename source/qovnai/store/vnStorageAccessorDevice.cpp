// Devices, accessories and products in the store.
#include "qokrxfu/hardwareInvoke.h"
#include "qokrxfu/storedHardware.h"
#include "qovnai/store/storeFrames.h"
#include "qovnai/storeHardware.h"

using namespace nQOVNAI100;

namespace {

constexpr char kSource[] = "vnStorageAccessorDevice";

} // namespace

int32_t DAQStorage_createDevice(tStoreToken writer, tTextIn id, uint32_t number, tTextOut created,
                                tErrorOut errorInfo) noexcept
{
    return createInStore(kSource, writer, created, errorInfo, nStorageSessionDevice::createDevice, identifier(id),
                         number);
}

int32_t DAQStorage_createAccessory(tStoreToken writer, tTextIn firstID, tTextIn secondID, uint32_t number,
                                   tTextOut created, tErrorOut errorInfo) noexcept
{
    return createInStore(kSource, writer, created, errorInfo, nStorageSessionAccessory::createAccessory,
                         identifier(firstID), identifier(secondID), number);
}

int32_t DAQStorage_createProduct(tStoreToken writer, tTextIn id, uint32_t number, tTextOut created,
                                 tErrorOut errorInfo) noexcept
{
    return createInStore(kSource, writer, created, errorInfo, nStorageSessionMultiClass::createProduct, identifier(id),
                         number);
}

int32_t DAQStorage_createModuleProduct(tStoreToken writer, tTextIn firstID, tTextIn secondID, uint32_t number,
                                       tTextOut created, tErrorOut errorInfo) noexcept
{
    return createInStore(kSource, writer, created, errorInfo, nStorageSessionMultiClass::createModuleProduct,
                         identifier(firstID), identifier(secondID), number);
}

int32_t DAQStorage_isVRBDigitizationSupported(tStoreToken token, tTextIn device, uint32_t* supported,
                                              tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, returning(nStorageSessionDevice::isVRBDigitizationSupported),
                           answer(supported), identifier(device));
}

int32_t DAQStorage_isZAMPDigitizationSupported(tStoreToken token, tTextIn device, uint32_t* supported,
                                               tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, returning(nStorageSessionDevice::isZAMPDigitizationSupported),
                           answer(supported), identifier(device));
}

int32_t DAQStorage_isZAMPCommunicationSupported(tStoreToken token, tTextIn device, uint32_t* supported,
                                                tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, returning(nStorageSessionDevice::isZAMPCommunicationSupported),
                           answer(supported), identifier(device));
}

int32_t DAQStorage_isTedsCommunicationSupported(tStoreToken token, tTextIn device, uint32_t* supported,
                                                tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, returning(nStorageSessionDevice::isTedsCommunicationSupported),
                           answer(supported), identifier(device));
}

int32_t DAQStorage_getDeviceResources(tStoreToken token, tTextIn device, int32_t kind, tArrayOut<uint32_t>* resources,
                                      tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, nStorageSessionDevice::getDeviceResources, identifier(device),
                           kind, listResult(resources));
}

int32_t DAQStorage_waitForDeviceToLoad(tTextIn location, tTextIn device, uint32_t number, tErrorOut errorInfo) noexcept
{
    const auto wait = [number](const tWideString& where, const tZJGUID& id, tStatus2& status) {
        const tURL url(where, status);
        nQOMIRT100::nDeviceAccessor::waitForDeviceToLoad(url, toRawGUID(id), number, status);
    };
    return forwardWithoutToken(kSource, errorInfo, wait, wideText(location), identifier(device));
}
