// The operations on stored hardware that return something. The others have no effect and are generated.
#include "qokrxfu/storedHardware.h"

#include "standin/qokrxfu/storageSession.h"

using namespace nStandIn;

namespace nQOZEV100 {

namespace {

template <class... tInputs>
tZJGUID createObject(const char* operation, tStorageSessionWriterWithLock& writer, tStatus2& status,
                     const tInputs&... inputs)
{
    if (!recordOperation(operation, writer, inputs..., status))
        return {};
    const std::lock_guard lock(storeMutex);
    return standIn(writer).contents().addNew(kStandInHardware);
}

} // namespace

tZJGUID nStorageSessionDevice::createDevice(tStorageSessionWriterWithLock& writer, const tZJGUID& id, uint32_t number,
                                            tStatus2& status)
{
    return createObject(__func__, writer, status, id, number);
}

uint32_t nStorageSessionDevice::isVRBDigitizationSupported(const tStorageSessionReaderWithLock& reader,
                                                           const tZJGUID& device, tStatus2& status)
{
    return scriptedAnswer(__func__, reader, device, status);
}

uint32_t nStorageSessionDevice::isZAMPDigitizationSupported(const tStorageSessionReaderWithLock& reader,
                                                            const tZJGUID& device, tStatus2& status)
{
    return scriptedAnswer(__func__, reader, device, status);
}

uint32_t nStorageSessionDevice::isZAMPCommunicationSupported(const tStorageSessionReaderWithLock& reader,
                                                             const tZJGUID& device, tStatus2& status)
{
    return scriptedAnswer(__func__, reader, device, status);
}

uint32_t nStorageSessionDevice::isTedsCommunicationSupported(const tStorageSessionReaderWithLock& reader,
                                                             const tZJGUID& device, tStatus2& status)
{
    return scriptedAnswer(__func__, reader, device, status);
}

uint32_t nStorageSessionDevice::getDeviceResources(const tStorageSessionReaderWithLock& reader, const tZJGUID& device,
                                                   int32_t kind, tVector<uint32_t>& resources, tStatus2& status)
{
    return scriptedAnswer(__func__, reader, device, kind, resources, status);
}

tZJGUID nStorageSessionAccessory::createAccessory(tStorageSessionWriterWithLock& writer, const tZJGUID& firstID,
                                                  const tZJGUID& secondID, uint32_t number, tStatus2& status)
{
    return createObject(__func__, writer, status, firstID, secondID, number);
}

tZJGUID nStorageSessionMultiClass::createProduct(tStorageSessionWriterWithLock& writer, const tZJGUID& id,
                                                 uint32_t number, tStatus2& status)
{
    return createObject(__func__, writer, status, id, number);
}

tZJGUID nStorageSessionMultiClass::createModuleProduct(tStorageSessionWriterWithLock& writer, const tZJGUID& firstID,
                                                       const tZJGUID& secondID, uint32_t number, tStatus2& status)
{
    return createObject(__func__, writer, status, firstID, secondID, number);
}

uint32_t nStorageSessionPhysicalChannel::getTedsTemplateID(const tStorageSessionReaderWithLock& reader,
                                                           const tWideString& physicalChannel, uint32_t& value,
                                                           tStatus2& status)
{
    return scriptedAnswer(__func__, reader, physicalChannel, &value, status);
}

uint32_t nStorageSessionPhysicalChannel::isChannelScannableForTeds(const tStorageSessionReaderWithLock& reader,
                                                                   const tWideString& physicalChannel, tStatus2& status)
{
    return scriptedAnswer(__func__, reader, physicalChannel, status);
}

tZJGUID nStorageSessionTEDSInterface::createTEDSInterface(tStorageSessionWriterWithLock& writer, const tZJGUID& id,
                                                          uint32_t number, tStatus2& status)
{
    return createObject(__func__, writer, status, id, number);
}

tZJGUID nStorageSessionKBOLT::createKBOLTChassis(tStorageSessionWriterWithLock& writer, const tZJGUID& id,
                                                 uint32_t number, tStatus2& status)
{
    return createObject(__func__, writer, status, id, number);
}

tZJGUID nStorageSessionKBOLT::createKSeriesModule(tStorageSessionWriterWithLock& writer, const tZJGUID& firstID,
                                                  const tZJGUID& secondID, uint32_t number, tStatus2& status)
{
    return createObject(__func__, writer, status, firstID, secondID, number);
}

tZJGUID nStorageSessionZAMP::createZAMPChassis(tStorageSessionWriterWithLock& writer, const tZJGUID& id,
                                               uint32_t number, tStatus2& status)
{
    return createObject(__func__, writer, status, id, number);
}

tZJGUID nStorageSessionZAMP::createZAMPModule(tStorageSessionWriterWithLock& writer, const tZJGUID& firstID,
                                              const tZJGUID& secondID, uint32_t number, tStatus2& status)
{
    return createObject(__func__, writer, status, firstID, secondID, number);
}

tZJGUID nStorageSessionPYNECable::createPYNECable(tStorageSessionWriterWithLock& writer, uint32_t number,
                                                  tStatus2& status)
{
    return createObject(__func__, writer, status, number);
}

tZJGUID nStorageSessionVRB::createVRBCarrier(tStorageSessionWriterWithLock& writer, const tZJGUID& id, uint32_t number,
                                             tStatus2& status)
{
    return createObject(__func__, writer, status, id, number);
}

tZJGUID nStorageSessionVRB::createVRBModule(tStorageSessionWriterWithLock& writer, const tZJGUID& firstID,
                                            const tZJGUID& secondID, uint32_t number, tStatus2& status)
{
    return createObject(__func__, writer, status, firstID, secondID, number);
}

uint32_t nStorageSessionVRB::isVRBHZT05PowerModuleOverloaded(const tStorageSessionReaderWithLock& reader,
                                                             const tZJGUID& id, uint32_t number, tStatus2& status)
{
    return scriptedAnswer(__func__, reader, id, number, status);
}

tZJGUID nStorageSessionSwitchBlock::createSwitchBlockCarrier(tStorageSessionWriterWithLock& writer, const tZJGUID& id,
                                                             uint32_t number, tStatus2& status)
{
    return createObject(__func__, writer, status, id, number);
}

tZJGUID nStorageSessionSwitchBlock::createSwitchBlockDevice(tStorageSessionWriterWithLock& writer,
                                                            const tZJGUID& firstID, const tZJGUID& secondID,
                                                            const tWideString& name, tStatus2& status)
{
    return createObject(__func__, writer, status, firstID, secondID, name);
}

tZJGUID nStorageSessionSwitchBlock::createSwitchBlockCard(tStorageSessionWriterWithLock& writer, const tZJGUID& firstID,
                                                          const tZJGUID& secondID, uint32_t number,
                                                          const tZJGUID& thirdID, const tWideString& name,
                                                          tStatus2& status)
{
    return createObject(__func__, writer, status, firstID, secondID, number, thirdID, name);
}

} // namespace nQOZEV100
