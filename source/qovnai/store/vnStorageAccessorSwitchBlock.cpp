// Switch blocks in the store.
#include "qokrxfu/storedHardware.h"
#include "qovnai/store/storeFrames.h"
#include "qovnai/storeHardware.h"

using namespace nQOVNAI100;

namespace {

constexpr char kSource[] = "vnStorageAccessorSwitchBlock";

} // namespace

int32_t DAQStorage_createSwitchBlockCarrier(tStoreToken writer, tTextIn id, uint32_t number, tTextOut created,
                                            tErrorOut errorInfo) noexcept
{
    return createInStore(kSource, writer, created, errorInfo, nStorageSessionSwitchBlock::createSwitchBlockCarrier,
                         identifier(id), number);
}

int32_t DAQStorage_createSwitchBlockDevice(tStoreToken writer, tTextIn firstID, tTextIn secondID, tTextIn name,
                                           tTextOut created, tErrorOut errorInfo) noexcept
{
    return createInStore(kSource, writer, created, errorInfo, nStorageSessionSwitchBlock::createSwitchBlockDevice,
                         identifier(firstID), identifier(secondID), wideText(name));
}

int32_t DAQStorage_createSwitchBlockCard(tStoreToken writer, tTextIn firstID, tTextIn secondID, uint32_t number,
                                         tTextIn thirdID, tTextIn name, tTextOut created, tErrorOut errorInfo) noexcept
{
    return createInStore(kSource, writer, created, errorInfo, nStorageSessionSwitchBlock::createSwitchBlockCard,
                         identifier(firstID), identifier(secondID), number, identifier(thirdID), wideText(name));
}
