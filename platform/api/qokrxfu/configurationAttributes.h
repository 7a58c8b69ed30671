// The attributes of the objects that are reached by name, each named after its identifier. The name ends in the
// location of its target.
#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

// ---- What a device keeps about its calibrations and its accessory connections.

/// SelfCal.Supported
KYREX_API void get1860(const tWideString& device, uint32_t& value, tStatus2& status);
/// SelfCal.LastTemp
KYREX_API void get1864(const tWideString& device, double& value, tStatus2& status);
/// ExtCal.RecommendedInterval
KYREX_API void get1868(const tWideString& device, uint32_t& value, tStatus2& status);
/// ExtCal.LastTemp
KYREX_API void get1867(const tWideString& device, double& value, tStatus2& status);
/// Cal.UserDefinedInfo
KYREX_API void get1861(const tWideString& device, tWideString& value, tStatus2& status);
KYREX_API void set1861(const tWideString& device, const tWideString& value, tStatus2& status);
/// Cal.UserDefinedInfo.MaxSize
KYREX_API void get191C(const tWideString& device, uint32_t& value, tStatus2& status);
/// DevTemp
KYREX_API void get223B(const tWideString& device, double& value, tStatus2& status);
/// AccConnectionCount
KYREX_API void get2FEB(const tWideString& device, uint32_t& value, tStatus2& status);
KYREX_API void set2FEB(const tWideString& device, uint32_t value, tStatus2& status);
/// RecommendedAccConnectionCountLimit
KYREX_API void get2FEC(const tWideString& device, uint32_t& value, tStatus2& status);

// ---- What a device is, what is attached to it, and its analog inputs.

/// DevIsSimulated
KYREX_API void get22CA(const tWideString& device, uint32_t& value, tStatus2& status);
/// ProductCategory
KYREX_API void get29A9(const tWideString& device, tEnumValue& value, tStatus2& status);
/// ProductType
KYREX_API void get631(const tWideString& device, tWideString& value, tStatus2& status);
/// ProductNum
KYREX_API void get231D(const tWideString& device, uint32_t& value, tStatus2& status);
/// DevSerialNum
KYREX_API void get632(const tWideString& device, uint32_t& value, tStatus2& status);
/// Accessory.ProductTypes
KYREX_API void get2F6D(const tWideString& device, tNameVector& value, tStatus2& status);
/// Accessory.ProductNums
KYREX_API void get2F6E(const tWideString& device, tVector<uint32_t>& value, tStatus2& status);
/// Accessory.SerialNums
KYREX_API void get2F6F(const tWideString& device, tVector<uint32_t>& value, tStatus2& status);
/// CarrierSerialNum
KYREX_API void get2A8A(const tWideString& device, uint32_t& value, tStatus2& status);
/// Moorbox.DevName
KYREX_API void get3171(const tWideString& device, tWideString& value, tStatus2& status);
/// Moorbox.BankDevNames
KYREX_API void get3178(const tWideString& device, tNameVector& value, tStatus2& status);
/// Chassis.ModuleDevNames
KYREX_API void get29B6(const tWideString& device, tNameVector& value, tStatus2& status);
/// AI.PhysicalChans
KYREX_API void get231E(const tWideString& device, tNameVector& value, tStatus2& status);
/// AI.MeasTypes
KYREX_API void get2FD2(const tWideString& device, tVector<tEnumValue>& value, tStatus2& status);
/// AI.IntPhysicalChans
KYREX_API void get2337(const tWideString& device, tNameVector& value, tStatus2& status);

// ---- A device's other channels and its terminals, and where it sits: bus, slot and network.

/// AO.PhysicalChans
KYREX_API void get231F(const tWideString& device, tNameVector& value, tStatus2& status);
/// AO.OutputTypes
KYREX_API void get2FD3(const tWideString& device, tVector<tEnumValue>& value, tStatus2& status);
/// DI.Lines
KYREX_API void get2320(const tWideString& device, tNameVector& value, tStatus2& status);
/// DI.Ports
KYREX_API void get2321(const tWideString& device, tNameVector& value, tStatus2& status);
/// DO.Lines
KYREX_API void get2322(const tWideString& device, tNameVector& value, tStatus2& status);
/// DO.Ports
KYREX_API void get2323(const tWideString& device, tNameVector& value, tStatus2& status);
/// CI.PhysicalChans
KYREX_API void get2324(const tWideString& device, tNameVector& value, tStatus2& status);
/// CI.MeasTypes
KYREX_API void get2FD4(const tWideString& device, tVector<tEnumValue>& value, tStatus2& status);
/// CO.PhysicalChans
KYREX_API void get2325(const tWideString& device, tNameVector& value, tStatus2& status);
/// CO.OutputTypes
KYREX_API void get2FD5(const tWideString& device, tVector<tEnumValue>& value, tStatus2& status);
/// TEDS.HWTEDSSupported
KYREX_API void get2FD6(const tWideString& device, uint32_t& value, tStatus2& status);
/// BusType
KYREX_API void get2326(const tWideString& device, tEnumValue& value, tStatus2& status);
/// PCI.BusNum
KYREX_API void get2327(const tWideString& device, uint32_t& value, tStatus2& status);
/// PCI.DevNum
KYREX_API void get2328(const tWideString& device, uint32_t& value, tStatus2& status);
/// PCI.BAR0
KYREX_API void get2520(const tWideString& device, uint32_t& value, tStatus2& status);
/// PCI.BAR1
KYREX_API void get2521(const tWideString& device, uint32_t& value, tStatus2& status);
/// PXI.ChassisNum
KYREX_API void get2329(const tWideString& device, uint32_t& value, tStatus2& status);
/// PXI.SlotNum
KYREX_API void get232A(const tWideString& device, uint32_t& value, tStatus2& status);
/// Kubolt.ChassisDevName
KYREX_API void get29B7(const tWideString& device, tWideString& value, tStatus2& status);
/// Kubolt.SlotNum
KYREX_API void get29B8(const tWideString& device, uint32_t& value, tStatus2& status);
/// Kurack.ChassisDevName
KYREX_API void get3161(const tWideString& device, tWideString& value, tStatus2& status);
/// Kurack.SlotNum
KYREX_API void get3162(const tWideString& device, uint32_t& value, tStatus2& status);
/// TCPIP.Hostname
KYREX_API void get2A8B(const tWideString& device, tWideString& value, tStatus2& status);
/// TCPIP.EthernetIP
KYREX_API void get2A8C(const tWideString& device, tWideString& value, tStatus2& status);
/// TCPIP.WirelessIP
KYREX_API void get2A8D(const tWideString& device, tWideString& value, tStatus2& status);
/// Terminals
KYREX_API void get2A40(const tWideString& device, tNameVector& value, tStatus2& status);
/// Advanced.TSeriesLegacyCompatibility
KYREX_API void get2ECF(const tWideString& device, uint32_t& value, tStatus2& status);
KYREX_API void set2ECF(const tWideString& device, uint32_t value, tStatus2& status);

// ---- Who saved a channel, scale or task, and what a user may do to it.

/// Author
KYREX_API void get22D0(const tWideString& channel, tWideString& value, tStatus2& status);
/// AllowInteractiveEditing
KYREX_API void get22D1(const tWideString& channel, uint32_t& value, tStatus2& status);
/// AllowInteractiveDeletion
KYREX_API void get22D2(const tWideString& channel, uint32_t& value, tStatus2& status);
/// Author
KYREX_API void get22D4(const tWideString& scale, tWideString& value, tStatus2& status);
/// AllowInteractiveEditing
KYREX_API void get22D5(const tWideString& scale, uint32_t& value, tStatus2& status);
/// AllowInteractiveDeletion
KYREX_API void get22D6(const tWideString& scale, uint32_t& value, tStatus2& status);
/// Author
KYREX_API void get22CC(const tWideString& task, tWideString& value, tStatus2& status);
/// AllowInteractiveEditing
KYREX_API void get22CD(const tWideString& task, uint32_t& value, tStatus2& status);
/// AllowInteractiveDeletion
KYREX_API void get22CE(const tWideString& task, uint32_t& value, tStatus2& status);

// ---- What a physical channel supports, and the data sheet of its sensor.

/// AI.MeasTypes
KYREX_API void get2FD7(const tWideString& physicalChannel, tVector<tEnumValue>& value, tStatus2& status);
/// AO.OutputTypes
KYREX_API void get2FD9(const tWideString& physicalChannel, tVector<tEnumValue>& value, tStatus2& status);
/// CI.MeasTypes
KYREX_API void get2FDA(const tWideString& physicalChannel, tVector<tEnumValue>& value, tStatus2& status);
/// CO.OutputTypes
KYREX_API void get2FDB(const tWideString& physicalChannel, tVector<tEnumValue>& value, tStatus2& status);
/// TEDS.MfgID
KYREX_API void get21DA(const tWideString& physicalChannel, uint32_t& value, tStatus2& status);
/// TEDS.ModelNum
KYREX_API void get21DB(const tWideString& physicalChannel, uint32_t& value, tStatus2& status);
/// TEDS.SerialNum
KYREX_API void get21DC(const tWideString& physicalChannel, uint32_t& value, tStatus2& status);
/// TEDS.VersionNum
KYREX_API void get21DD(const tWideString& physicalChannel, uint32_t& value, tStatus2& status);
/// TEDS.VersionLetter
KYREX_API void get21DE(const tWideString& physicalChannel, tWideString& value, tStatus2& status);
/// TEDS.BitStream
KYREX_API void get21DF(const tWideString& physicalChannel, tVector<uint8_t>& value, tStatus2& status);
/// TEDS.TemplateIDs
KYREX_API void get228F(const tWideString& physicalChannel, tVector<uint32_t>& value, tStatus2& status);

// ---- The settings of a timing source.

/// TimingSrcType
KYREX_API void get2269(const tWideString& timingSource, tEnumValue& value, tStatus2& status);
/// ControlLoopFromTask.SleepTime
KYREX_API void get2554(const tWideString& timingSource, double& value, tStatus2& status);
/// Freq.Counter
KYREX_API void get226A(const tWideString& timingSource, tWideString& value, tStatus2& status);
/// Freq.Freq
KYREX_API void get224A(const tWideString& timingSource, double& value, tStatus2& status);
/// DigChangeDetect.RisingEdgePhysicalChans
KYREX_API void get226F(const tWideString& timingSource, tNameVector& value, tStatus2& status);
/// DigChangeDetect.FallingEdgePhysicalChans
KYREX_API void get2270(const tWideString& timingSource, tNameVector& value, tStatus2& status);
/// DigitalEdgeCtr.Counter
KYREX_API void get226C(const tWideString& timingSource, tWideString& value, tStatus2& status);
/// DigitalEdgeCtr.Edge
KYREX_API void get224C(const tWideString& timingSource, tEnumValue& value, tStatus2& status);
/// DigitalEdgeCtr.EdgeCount
KYREX_API void get224D(const tWideString& timingSource, uint32_t& value, tStatus2& status);
/// DigitalEdgeCtr.Term
KYREX_API void get224E(const tWideString& timingSource, tWideString& value, tStatus2& status);
/// SignalFromTask.Signal
KYREX_API void get224F(const tWideString& timingSource, tEnumValue& value, tStatus2& status);

// ---- Custom scales.

/// Descr
KYREX_API void get1226(const tWideString& scale, tWideString& value, tStatus2& status);
KYREX_API void set1226(const tWideString& scale, const tWideString& value, tStatus2& status);
/// ScaledUnits
KYREX_API void get191B(const tWideString& scale, tWideString& value, tStatus2& status);
KYREX_API void set191B(const tWideString& scale, const tWideString& value, tStatus2& status);
/// PreScaledUnits
KYREX_API void get18F7(const tWideString& scale, tEnumValue& value, tStatus2& status);
KYREX_API void set18F7(const tWideString& scale, tEnumValue value, tStatus2& status);
/// ScaleType
KYREX_API void get1929(const tWideString& scale, tEnumValue& value, tStatus2& status);
/// Lin.Slope
KYREX_API void get1227(const tWideString& scale, double& value, tStatus2& status);
KYREX_API void set1227(const tWideString& scale, double value, tStatus2& status);
/// Lin.YIntercept
KYREX_API void get1228(const tWideString& scale, double& value, tStatus2& status);
KYREX_API void set1228(const tWideString& scale, double value, tStatus2& status);
/// Map.ScaledMax
KYREX_API void get1229(const tWideString& scale, double& value, tStatus2& status);
KYREX_API void set1229(const tWideString& scale, double value, tStatus2& status);
/// Map.PreScaledMax
KYREX_API void get1231(const tWideString& scale, double& value, tStatus2& status);
KYREX_API void set1231(const tWideString& scale, double value, tStatus2& status);
/// Map.ScaledMin
KYREX_API void get1230(const tWideString& scale, double& value, tStatus2& status);
KYREX_API void set1230(const tWideString& scale, double value, tStatus2& status);
/// Map.PreScaledMin
KYREX_API void get1232(const tWideString& scale, double& value, tStatus2& status);
KYREX_API void set1232(const tWideString& scale, double value, tStatus2& status);
/// Poly.ForwardCoeff
KYREX_API void get1234(const tWideString& scale, tVector<double>& value, tStatus2& status);
KYREX_API void set1234(const tWideString& scale, const tVector<double>& value, tStatus2& status);
/// Poly.ReverseCoeff
KYREX_API void get1235(const tWideString& scale, tVector<double>& value, tStatus2& status);
KYREX_API void set1235(const tWideString& scale, const tVector<double>& value, tStatus2& status);
/// Table.ScaledVals
KYREX_API void get1236(const tWideString& scale, tVector<double>& value, tStatus2& status);
KYREX_API void set1236(const tWideString& scale, const tVector<double>& value, tStatus2& status);
/// Table.PreScaledVals
KYREX_API void get1237(const tWideString& scale, tVector<double>& value, tStatus2& status);
KYREX_API void set1237(const tWideString& scale, const tVector<double>& value, tStatus2& status);

// ---- The usage and the ratings of a switch channel.

/// Usage
KYREX_API void get18E4(const tWideString& switchChannel, tEnumValue& value, tStatus2& status);
KYREX_API void set18E4(const tWideString& switchChannel, const tEnumValue& value, tStatus2& status);
/// AnlgBusSharingEnable
KYREX_API void get2F9E(const tWideString& switchChannel, uint32_t& value, tStatus2& status);
KYREX_API void set2F9E(const tWideString& switchChannel, const uint32_t& value, tStatus2& status);
/// MaxACCarryCurrent
KYREX_API void get648(const tWideString& switchChannel, double& value, tStatus2& status);
/// MaxACSwitchCurrent
KYREX_API void get646(const tWideString& switchChannel, double& value, tStatus2& status);
/// MaxACCarryPwr
KYREX_API void get642(const tWideString& switchChannel, double& value, tStatus2& status);
/// MaxACSwitchPwr
KYREX_API void get644(const tWideString& switchChannel, double& value, tStatus2& status);
/// MaxDCCarryCurrent
KYREX_API void get647(const tWideString& switchChannel, double& value, tStatus2& status);
/// MaxDCSwitchCurrent
KYREX_API void get645(const tWideString& switchChannel, double& value, tStatus2& status);
/// MaxDCCarryPwr
KYREX_API void get643(const tWideString& switchChannel, double& value, tStatus2& status);
/// MaxDCSwitchPwr
KYREX_API void get649(const tWideString& switchChannel, double& value, tStatus2& status);
/// MaxACVoltage
KYREX_API void get651(const tWideString& switchChannel, double& value, tStatus2& status);
/// MaxDCVoltage
KYREX_API void get650(const tWideString& switchChannel, double& value, tStatus2& status);
/// WireMode
KYREX_API void get18E5(const tWideString& switchChannel, uint32_t& value, tStatus2& status);
/// Bandwidth
KYREX_API void get640(const tWideString& switchChannel, double& value, tStatus2& status);
/// Impedance
KYREX_API void get641(const tWideString& switchChannel, double& value, tStatus2& status);

// ---- The behaviour and the make-up of a switch device.

/// SettlingTime
KYREX_API void get1244(const tWideString& device, double& value, tStatus2& status);
KYREX_API void set1244(const tWideString& device, const double& value, tStatus2& status);
/// AutoConnAnlgBus
KYREX_API void get17DA(const tWideString& device, uint32_t& value, tStatus2& status);
KYREX_API void set17DA(const tWideString& device, uint32_t value, tStatus2& status);
/// PwrDownLatchRelaysAfterSettling
KYREX_API void get22DB(const tWideString& device, uint32_t& value, tStatus2& status);
KYREX_API void set22DB(const tWideString& device, uint32_t value, tStatus2& status);
/// Settled
KYREX_API void get1243(const tWideString& device, uint32_t& value, tStatus2& status);
/// RelayList
KYREX_API void get17DC(const tWideString& device, tWideString& value, tStatus2& status);
/// NumRelays
KYREX_API void get18E6(const tWideString& device, uint32_t& value, tStatus2& status);
/// SwitchChanList
KYREX_API void get18E7(const tWideString& device, tWideString& value, tStatus2& status);
/// NumSwitchChans
KYREX_API void get18E8(const tWideString& device, uint32_t& value, tStatus2& status);
/// NumRows
KYREX_API void get18E9(const tWideString& device, uint32_t& value, tStatus2& status);
/// NumColumns
KYREX_API void get18EA(const tWideString& device, uint32_t& value, tStatus2& status);
/// Topology
KYREX_API void get193D(const tWideString& device, tWideString& value, tStatus2& status);
/// Temp
KYREX_API void get301A(const tWideString& device, double& value, tStatus2& status);

// ---- Two flags of a device.

KYREX_API void get2307(const tWideString& device, uint32_t& value, tStatus2& status);
KYREX_API void get2308(const tWideString& device, uint32_t& value, tStatus2& status);

} // namespace nQOVOTA100
