// What a store knows of each kind of hardware. A creating operation returns the identifier of the new object.
#pragma once

#include "qokrxfu/storageOperations.h"

namespace nQOZEV100::nStorageSessionDevice {

KYREX_API tZJGUID createDevice(tStorageSessionWriterWithLock& writer, const tZJGUID& id, uint32_t number,
                               tStatus2& status);
KYREX_API uint32_t isVRBDigitizationSupported(const tStorageSessionReaderWithLock& reader, const tZJGUID& device,
                                              tStatus2& status);
KYREX_API uint32_t isZAMPDigitizationSupported(const tStorageSessionReaderWithLock& reader, const tZJGUID& device,
                                               tStatus2& status);
KYREX_API uint32_t isZAMPCommunicationSupported(const tStorageSessionReaderWithLock& reader, const tZJGUID& device,
                                                tStatus2& status);
KYREX_API uint32_t isTedsCommunicationSupported(const tStorageSessionReaderWithLock& reader, const tZJGUID& device,
                                                tStatus2& status);
KYREX_API uint32_t getDeviceResources(const tStorageSessionReaderWithLock& reader, const tZJGUID& device, int32_t kind,
                                      tVector<uint32_t>& resources, tStatus2& status);

} // namespace nQOZEV100::nStorageSessionDevice

namespace nQOZEV100::nStorageSessionAccessory {

KYREX_API tZJGUID createAccessory(tStorageSessionWriterWithLock& writer, const tZJGUID& firstID,
                                  const tZJGUID& secondID, uint32_t number, tStatus2& status);

} // namespace nQOZEV100::nStorageSessionAccessory

namespace nQOZEV100::nStorageSessionMultiClass {

KYREX_API tZJGUID createProduct(tStorageSessionWriterWithLock& writer, const tZJGUID& id, uint32_t number,
                                tStatus2& status);
KYREX_API tZJGUID createModuleProduct(tStorageSessionWriterWithLock& writer, const tZJGUID& firstID,
                                      const tZJGUID& secondID, uint32_t number, tStatus2& status);

} // namespace nQOZEV100::nStorageSessionMultiClass

namespace nQOZEV100::nStorageSessionPhysicalChannel {

KYREX_API void addVirtualTedsBitstream(tStorageSessionWriterWithLock& writer, const tWideString& physicalChannel,
                                       const tString& bitStream, tStatus2& status);
KYREX_API uint32_t getTedsTemplateID(const tStorageSessionReaderWithLock& reader, const tWideString& physicalChannel,
                                     uint32_t& value, tStatus2& status);
KYREX_API uint32_t isChannelScannableForTeds(const tStorageSessionReaderWithLock& reader,
                                             const tWideString& physicalChannel, tStatus2& status);

} // namespace nQOZEV100::nStorageSessionPhysicalChannel

namespace nQOZEV100::nStorageSessionTEDSInterface {

KYREX_API tZJGUID createTEDSInterface(tStorageSessionWriterWithLock& writer, const tZJGUID& id, uint32_t number,
                                      tStatus2& status);
KYREX_API void configureTEDSInterfaceCommunication(tStorageSessionWriterWithLock& writer, const tZJGUID& firstID,
                                                   uint32_t firstNumber, const tZJGUID& secondID, uint32_t secondNumber,
                                                   tStatus2& status);

} // namespace nQOZEV100::nStorageSessionTEDSInterface

namespace nQOZEV100::nStorageSessionKBOLT {

KYREX_API tZJGUID createKBOLTChassis(tStorageSessionWriterWithLock& writer, const tZJGUID& id, uint32_t number,
                                     tStatus2& status);
KYREX_API tZJGUID createKSeriesModule(tStorageSessionWriterWithLock& writer, const tZJGUID& firstID,
                                      const tZJGUID& secondID, uint32_t number, tStatus2& status);

} // namespace nQOZEV100::nStorageSessionKBOLT

namespace nQOZEV100::nStorageSessionZAMP {

KYREX_API tZJGUID createZAMPChassis(tStorageSessionWriterWithLock& writer, const tZJGUID& id, uint32_t number,
                                    tStatus2& status);
KYREX_API tZJGUID createZAMPModule(tStorageSessionWriterWithLock& writer, const tZJGUID& firstID,
                                   const tZJGUID& secondID, uint32_t number, tStatus2& status);
KYREX_API void configureZAMPChassisCommunication(tStorageSessionWriterWithLock& writer, const tZJGUID& firstID,
                                                 uint32_t firstNumber, const tZJGUID& secondID,
                                                 tZAMPChassisCommMode mode, uint32_t secondNumber, tStatus2& status);
KYREX_API void configureZAMPModuleDigitizingDevice(tStorageSessionWriterWithLock& writer, const tZJGUID& firstID,
                                                   const tZJGUID& secondID, tZAMPModuleDigitizationMode mode,
                                                   tStatus2& status);
KYREX_API void configureZAMPModuleConnectedDevice(tStorageSessionWriterWithLock& writer, const tZJGUID& firstID,
                                                  const tZJGUID& secondID, tStatus2& status);

} // namespace nQOZEV100::nStorageSessionZAMP

namespace nQOZEV100::nStorageSessionPYNECable {

KYREX_API tZJGUID createPYNECable(tStorageSessionWriterWithLock& writer, uint32_t number, tStatus2& status);

} // namespace nQOZEV100::nStorageSessionPYNECable

namespace nQOZEV100::nStorageSessionVRB {

KYREX_API tZJGUID createVRBCarrier(tStorageSessionWriterWithLock& writer, const tZJGUID& id, uint32_t number,
                                   tStatus2& status);
KYREX_API tZJGUID createVRBModule(tStorageSessionWriterWithLock& writer, const tZJGUID& firstID,
                                  const tZJGUID& secondID, uint32_t number, tStatus2& status);
KYREX_API void addVRBModule(tStorageSessionWriterWithLock& writer, const tZJGUID& id, const tWideString& moduleName,
                            uint32_t number, tStatus2& status);
KYREX_API void configureVRBCarrierConnectedDev(tStorageSessionWriterWithLock& writer, const tZJGUID& firstID,
                                               const tZJGUID& secondID, uint32_t number, tStatus2& status);
KYREX_API void getSupportedVRBModules(const tStorageSessionReaderWithLock& reader, tVRBConnectorType connectorType,
                                      tNameVector& moduleNames, tStatus2& status);
KYREX_API void getVRBModuleAISupportCapabilities(const tStorageSessionReaderWithLock& reader,
                                                 const tWideString& moduleName, uint32_t& first, uint32_t& second,
                                                 uint32_t& third, tStatus2& status);
KYREX_API uint32_t isVRBHZT05PowerModuleOverloaded(const tStorageSessionReaderWithLock& reader, const tZJGUID& id,
                                                   uint32_t number, tStatus2& status);
KYREX_API void verifyVRBDualStageSlotConfiguration(const tStorageSessionReaderWithLock& reader, const tZJGUID& id,
                                                   uint32_t number, tStatus2& status);
KYREX_API void verifyVRBConfiguration(const tStorageSessionReaderWithLock& reader, const tZJGUID& id, uint32_t& value,
                                      tStatus2& status);

} // namespace nQOZEV100::nStorageSessionVRB

namespace nQOZEV100::nStorageSessionSwitchBlock {

KYREX_API tZJGUID createSwitchBlockCarrier(tStorageSessionWriterWithLock& writer, const tZJGUID& id, uint32_t number,
                                           tStatus2& status);
KYREX_API tZJGUID createSwitchBlockDevice(tStorageSessionWriterWithLock& writer, const tZJGUID& firstID,
                                          const tZJGUID& secondID, const tWideString& name, tStatus2& status);
KYREX_API tZJGUID createSwitchBlockCard(tStorageSessionWriterWithLock& writer, const tZJGUID& firstID,
                                        const tZJGUID& secondID, uint32_t number, const tZJGUID& thirdID,
                                        const tWideString& name, tStatus2& status);

} // namespace nQOZEV100::nStorageSessionSwitchBlock
