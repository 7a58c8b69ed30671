// Sensor data sheets in the store: those of physical channels, and the interfaces that read them.
#include "qokrxfu/storedHardware.h"
#include "qovnai/store/storeFrames.h"
#include "qovnai/storeHardware.h"

using namespace nQOVNAI100;

namespace {

constexpr char kSource[] = "vnStorageAccessorPhysicalChannel";

/// Binary data in a host string. Unlike in a text, a last byte of zero counts.
struct tBitStream : tDescriptor {
    tTextIn given;
    tString bytes{};

    void convert(tCall& call)
    {
        if (call.isClean() && !bytes.assign(given.view()))
            call.fail(kErrorOutOfMemory, kStoreLine.number);
    }
    const tString& argument() const { return bytes; }
};

} // namespace

int32_t DAQStorage_addVirtualTeds(tStoreToken writer, tTextIn physicalChannel, tTextIn bitStream,
                                  tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo, nStorageSessionPhysicalChannel::addVirtualTedsBitstream,
                           wideText(physicalChannel), tBitStream{{}, bitStream});
}

int32_t DAQStorage_getTedsTemplateID(tStoreToken token, tTextIn physicalChannel, uint32_t* outcome, uint32_t* value,
                                     tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo, returning(nStorageSessionPhysicalChannel::getTedsTemplateID),
                           answer(outcome), wideText(physicalChannel), answer(value));
}

int32_t DAQStorage_isChannelScannableForTeds(tStoreToken token, tTextIn physicalChannel, uint32_t* scannable,
                                             tErrorOut errorInfo) noexcept
{
    return forwardToReader(kSource, token, errorInfo,
                           returning(nStorageSessionPhysicalChannel::isChannelScannableForTeds), answer(scannable),
                           wideText(physicalChannel));
}

int32_t DAQStorage_createTEDSInterface(tStoreToken writer, tTextIn id, uint32_t number, tTextOut created,
                                       tErrorOut errorInfo) noexcept
{
    return createInStore(kSource, writer, created, errorInfo, nStorageSessionTEDSInterface::createTEDSInterface,
                         identifier(id), number);
}

int32_t DAQStorage_configureTEDSInterfaceCommunication(tStoreToken writer, tTextIn firstID, uint32_t firstNumber,
                                                       tTextIn secondID, uint32_t secondNumber,
                                                       tErrorOut errorInfo) noexcept
{
    return forwardToWriter(kSource, writer, errorInfo,
                           nStorageSessionTEDSInterface::configureTEDSInterfaceCommunication, identifier(firstID),
                           firstNumber, identifier(secondID), secondNumber);
}
