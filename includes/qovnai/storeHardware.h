// The hardware that a configuration store describes: devices, and what they sit in or are wired to.
//
// The rules of store.h hold. Identifiers (as text), numbers and modes reach the driver unchanged and in the order of
// the parameters; the driver says what each stands for. `created` receives the identifier of the new object.
#pragma once

#include "qovnai/store.h"

// ---- Devices, accessories and products.

/// Adds a device.
QOVNAI_API int32_t DAQStorage_createDevice(tStoreToken writer, tTextIn id, uint32_t number, tTextOut created,
                                           tErrorOut errorInfo) noexcept;

/// Adds an accessory.
QOVNAI_API int32_t DAQStorage_createAccessory(tStoreToken writer, tTextIn firstID, tTextIn secondID, uint32_t number,
                                              tTextOut created, tErrorOut errorInfo) noexcept;

/// Adds a product.
QOVNAI_API int32_t DAQStorage_createProduct(tStoreToken writer, tTextIn id, uint32_t number, tTextOut created,
                                            tErrorOut errorInfo) noexcept;

/// Adds a product that is a module.
QOVNAI_API int32_t DAQStorage_createModuleProduct(tStoreToken writer, tTextIn firstID, tTextIn secondID,
                                                  uint32_t number, tTextOut created, tErrorOut errorInfo) noexcept;

/// Whether the device can digitize the signals of a VRB carrier.
QOVNAI_API int32_t DAQStorage_isVRBDigitizationSupported(tStoreToken token, tTextIn device, uint32_t* supported,
                                                         tErrorOut errorInfo) noexcept;

/// Whether the device can digitize the signals of a ZAMP chassis.
QOVNAI_API int32_t DAQStorage_isZAMPDigitizationSupported(tStoreToken token, tTextIn device, uint32_t* supported,
                                                          tErrorOut errorInfo) noexcept;

/// Whether the device can communicate with a ZAMP chassis.
QOVNAI_API int32_t DAQStorage_isZAMPCommunicationSupported(tStoreToken token, tTextIn device, uint32_t* supported,
                                                           tErrorOut errorInfo) noexcept;

/// Whether the device can communicate with sensor data sheets.
QOVNAI_API int32_t DAQStorage_isTedsCommunicationSupported(tStoreToken token, tTextIn device, uint32_t* supported,
                                                           tErrorOut errorInfo) noexcept;

/// The device's resources of one kind.
QOVNAI_API int32_t DAQStorage_getDeviceResources(tStoreToken token, tTextIn device, int32_t kind,
                                                 tArrayOut<uint32_t>* resources, tErrorOut errorInfo) noexcept;

/// Returns when the driver has waited for the device of that store to load. It holds up no other call.
QOVNAI_API int32_t DAQStorage_waitForDeviceToLoad(tTextIn location, tTextIn device, uint32_t number,
                                                  tErrorOut errorInfo) noexcept;

// ---- Sensor data sheets (TEDS).

/// Gives the channel a virtual data sheet. The bit stream is binary, and every byte of it is passed on.
QOVNAI_API int32_t DAQStorage_addVirtualTeds(tStoreToken writer, tTextIn physicalChannel, tTextIn bitStream,
                                             tErrorOut errorInfo) noexcept;

/// The template of the channel's data sheet: the driver's answer, and the value that goes with it.
QOVNAI_API int32_t DAQStorage_getTedsTemplateID(tStoreToken token, tTextIn physicalChannel, uint32_t* outcome,
                                                uint32_t* value, tErrorOut errorInfo) noexcept;

/// Whether the channel can be scanned for a data sheet.
QOVNAI_API int32_t DAQStorage_isChannelScannableForTeds(tStoreToken token, tTextIn physicalChannel, uint32_t* scannable,
                                                        tErrorOut errorInfo) noexcept;

/// Adds an interface that reads data sheets.
QOVNAI_API int32_t DAQStorage_createTEDSInterface(tStoreToken writer, tTextIn id, uint32_t number, tTextOut created,
                                                  tErrorOut errorInfo) noexcept;

/// Sets how such an interface communicates.
QOVNAI_API int32_t DAQStorage_configureTEDSInterfaceCommunication(tStoreToken writer, tTextIn firstID,
                                                                  uint32_t firstNumber, tTextIn secondID,
                                                                  uint32_t secondNumber, tErrorOut errorInfo) noexcept;

// ---- Compact chassis (KBOLT), signal-conditioning chassis (ZAMP) and trigger-bus cables (PYNE).

/// Adds a compact chassis.
QOVNAI_API int32_t DAQStorage_createKBOLTChassis(tStoreToken writer, tTextIn id, uint32_t number, tTextOut created,
                                                 tErrorOut errorInfo) noexcept;

/// Adds a module for a compact chassis.
QOVNAI_API int32_t DAQStorage_createKSeriesModule(tStoreToken writer, tTextIn firstID, tTextIn secondID,
                                                  uint32_t number, tTextOut created, tErrorOut errorInfo) noexcept;

/// Adds a signal-conditioning chassis.
QOVNAI_API int32_t DAQStorage_createZAMPChassis(tStoreToken writer, tTextIn id, uint32_t number, tTextOut created,
                                                tErrorOut errorInfo) noexcept;

/// Adds a module for a signal-conditioning chassis.
QOVNAI_API int32_t DAQStorage_createZAMPModule(tStoreToken writer, tTextIn firstID, tTextIn secondID, uint32_t number,
                                               tTextOut created, tErrorOut errorInfo) noexcept;

/// Sets how a signal-conditioning chassis communicates.
QOVNAI_API int32_t DAQStorage_configureZAMPChassisCommunication(tStoreToken writer, tTextIn firstID,
                                                                uint32_t firstNumber, tTextIn secondID, int32_t mode,
                                                                uint32_t secondNumber, tErrorOut errorInfo) noexcept;

/// Sets the device that digitizes a module's signals, and how it does.
QOVNAI_API int32_t DAQStorage_configureZAMPModuleDigitizingDevice(tStoreToken writer, tTextIn firstID, tTextIn secondID,
                                                                  int32_t mode, tErrorOut errorInfo) noexcept;

/// Sets the device that a module is connected to.
QOVNAI_API int32_t DAQStorage_configureZAMPModuleConnectedDevice(tStoreToken writer, tTextIn firstID, tTextIn secondID,
                                                                 tErrorOut errorInfo) noexcept;

/// Adds a trigger-bus cable.
QOVNAI_API int32_t DAQStorage_createPYNECable(tStoreToken writer, uint32_t number, tTextOut created,
                                              tErrorOut errorInfo) noexcept;

// ---- Signal-conditioning carriers (VRB).

/// Adds a carrier.
QOVNAI_API int32_t DAQStorage_createVRBCarrier(tStoreToken writer, tTextIn id, uint32_t number, tTextOut created,
                                               tErrorOut errorInfo) noexcept;

/// Adds a module for a carrier.
QOVNAI_API int32_t DAQStorage_createVRBModule(tStoreToken writer, tTextIn firstID, tTextIn secondID, uint32_t number,
                                              tTextOut created, tErrorOut errorInfo) noexcept;

/// Adds a module that is given by its name.
QOVNAI_API int32_t DAQStorage_addVRBModule(tStoreToken writer, tTextIn id, tTextIn moduleName, uint32_t number,
                                           tErrorOut errorInfo) noexcept;

/// Sets the device that a carrier is connected to.
QOVNAI_API int32_t DAQStorage_configureVRBCarrierConnectedDev(tStoreToken writer, tTextIn firstID, tTextIn secondID,
                                                              uint32_t number, tErrorOut errorInfo) noexcept;

/// The modules that are supported for a type of connector.
QOVNAI_API int32_t DAQStorage_getVRBModuleTypes(tStoreToken token, int32_t connectorType, tTextArrayOut* moduleNames,
                                                tErrorOut errorInfo) noexcept;

/// The driver's three values for what a module supports of analog input.
QOVNAI_API int32_t DAQStorage_getVRBModuleAISupportCapabilities(tStoreToken token, tTextIn moduleName, uint32_t* first,
                                                                uint32_t* second, uint32_t* third,
                                                                tErrorOut errorInfo) noexcept;

/// Whether the HZT05 power module is overloaded.
QOVNAI_API int32_t DAQStorage_checkVRBHZT05Overload(tStoreToken token, tTextIn id, uint32_t number,
                                                    uint32_t* overloaded, tErrorOut errorInfo) noexcept;

/// Checks the configuration of a dual-stage slot. The verdict is the status.
QOVNAI_API int32_t DAQStorage_verifyVRBDualStageSlotConfiguration(tStoreToken token, tTextIn id, uint32_t number,
                                                                  tErrorOut errorInfo) noexcept;

/// Checks the whole configuration. The verdict is the status; the driver writes `value`.
QOVNAI_API int32_t DAQStorage_verifyVRBConfiguration(tStoreToken token, tTextIn id, uint32_t* value,
                                                     tErrorOut errorInfo) noexcept;

// ---- Switch blocks.

/// Adds the carrier of a switch block.
QOVNAI_API int32_t DAQStorage_createSwitchBlockCarrier(tStoreToken writer, tTextIn id, uint32_t number,
                                                       tTextOut created, tErrorOut errorInfo) noexcept;

/// Adds a switch block device.
QOVNAI_API int32_t DAQStorage_createSwitchBlockDevice(tStoreToken writer, tTextIn firstID, tTextIn secondID,
                                                      tTextIn name, tTextOut created, tErrorOut errorInfo) noexcept;

/// Adds a card of a switch block.
QOVNAI_API int32_t DAQStorage_createSwitchBlockCard(tStoreToken writer, tTextIn firstID, tTextIn secondID,
                                                    uint32_t number, tTextIn thirdID, tTextIn name, tTextOut created,
                                                    tErrorOut errorInfo) noexcept;

// ---- Changes that take effect at once, without a writer. Here texts come by pointer and are trimmed.

/// Adds a signal-conditioning chassis to the system.
QOVNAI_API int32_t DAQHardwareInvokeAddZAMPChassis(const tTextIn* firstText, const tTextIn* secondText,
                                                   uint32_t firstNumber, const tTextIn* thirdText, int32_t secondNumber,
                                                   tErrorOut* errorInfo) noexcept;

/// Deletes such a chassis.
QOVNAI_API int32_t DAQHardwareInvokeDeleteZAMPChassis(const tTextIn* name, tErrorOut* errorInfo) noexcept;

/// Adds a module to such a chassis.
QOVNAI_API int32_t DAQHardwareInvokeAddZAMPModule(const tTextIn* firstText, const tTextIn* secondText,
                                                  uint32_t firstNumber, const tTextIn* thirdText,
                                                  const tTextIn* fourthText, int32_t secondNumber,
                                                  const tTextIn* fifthText, tErrorOut* errorInfo) noexcept;

/// Deletes such a module.
QOVNAI_API int32_t DAQHardwareInvokeDeleteZAMPModule(const tTextIn* name, uint32_t number,
                                                     tErrorOut* errorInfo) noexcept;
