// Adding channels to a task. Each operation appends the names of the channels that it makes to `created`.
#pragma once

#include "qokrxfu/enumerations.h"

namespace nQOVOTA100 {

// The general form, with the kind of channel given by `usageType` and `channelType`. `name` comes
// before `physicalChannel` here, but after it in the specific calls below; both are wide strings,
// so a mix-up compiles.
KYREX_API void MAPICreateChannel(tTask* task, const tWideString& name, const tWideString& physicalChannel,
                                 int32_t usageType, tChannelType channelType, tLineGrouping grouping,
                                 const tWideString& customScale, tNameList& created, tStatus2& status);
// The flag `fromDataSheet` goes between `customScale` and `created`. The argument count picks the
// overload: ten here, nine above.
KYREX_API void MAPICreateChannel(tTask* task, const tWideString& name, const tWideString& physicalChannel,
                                 int32_t usageType, tChannelType channelType, tLineGrouping grouping,
                                 const tWideString& customScale, uint32_t fromDataSheet, tNameList& created,
                                 tStatus2& status);

// The order is minimum, then maximum, the reverse of the calibration calls. A range of plus or
// minus 10 V is -10.0, 10.0.
KYREX_API void MAPICreateAIVoltageChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                       tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                       tVoltageUnits units, const tWideString& customScale, tNameList& created,
                                       tStatus2& status);
// The result is an effective value, so it is not negative, and a sine with a 10 V peak reads about
// 7.07. Choose the limits for that value rather than for the peaks.
KYREX_API void MAPICreateAIVoltageRMSChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                          tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                          tVoltageUnits units, const tWideString& customScale, tNameList& created,
                                          tStatus2& status);
// A current is read as the voltage across a shunt, so a wrong `shuntResistance` scales each
// reading: 20 mA through 249 Ohm is 4.98 V, and if 250 is given it reads as 19.92 mA.
KYREX_API void MAPICreateAICurrentChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                       tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                       tCurrentUnits units, tCurrentShuntResistorLocation shuntLocation,
                                       double shuntResistance, const tWideString& customScale, tNameList& created,
                                       tStatus2& status);
KYREX_API void MAPICreateAICurrentRMSChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                          tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                          tCurrentUnits units, tCurrentShuntResistorLocation shuntLocation,
                                          double shuntResistance, const tWideString& customScale, tNameList& created,
                                          tStatus2& status);
// Measures charge itself, with no sensitivity. For an accelerometer with a charge output,
// MAPICreateAIAccelChargeChan takes the sensitivity and gives acceleration.
KYREX_API void MAPICreateAIChargeChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                      tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                      tChargeUnits units, const tWideString& customScale, tNameList& created,
                                      tStatus2& status);
// `sensitivity` is charge per acceleration: at 50 pC per g, 200 pC is 4 g. It needs its own units
// type, because the other accelerometer calls work with voltage per acceleration.
KYREX_API void MAPICreateAIAccelChargeChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                           tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                           tAccelUnits units, double sensitivity,
                                           tAccelChargeSensitivityUnits sensitivityUnits,
                                           const tWideString& customScale, tNameList& created, tStatus2& status);
// `useExcitForScaling` concerns sensors whose output follows their supply: 0.1 V at 5 V excitation
// is 0.02 V/V, a ratio that stays put when the supply drifts. The flag is a uint32_t right after
// the double `excitation`.
KYREX_API void MAPICreateAIAccel4WireDCVoltageChan(tTask* task, const tWideString& physicalChannel,
                                                   const tWideString& name, tTerminalConfiguration terminalConfig,
                                                   double minVal, double maxVal, tAccelUnits units, double sensitivity,
                                                   tAccelSensitivityUnits sensitivityUnits,
                                                   tExcitationSource excitationSource, double excitation,
                                                   uint32_t useExcitForScaling, const tWideString& customScale,
                                                   tNameList& created, tStatus2& status);
// `level` is the voltage whose crossing marks a cycle, and `hysteresis` keeps noise there from
// counting twice. With 1.0 and 0.2, a ripple of 0.05 V around the level does not make extra
// cycles. The range is in frequency, while these two are voltages.
KYREX_API void MAPICreateAIFreqVoltageChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                           double minVal, double maxVal, tFrequencyUnits units, double level,
                                           double hysteresis, const tWideString& customScale, tNameList& created,
                                           tStatus2& status);
// Resistance follows from a known excitation: 1 mA through 100 Ohm drops 0.1 V. `resistanceConfig`
// matters most for small values, since two-wire leads of 1 Ohm in total would add 1 percent to
// that reading.
KYREX_API void MAPICreateAIResistanceChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                          double minVal, double maxVal, tResistanceUnits units,
                                          tResistanceConfiguration resistanceConfig, tExcitationSource excitationSource,
                                          double excitation, const tWideString& customScale, tNameList& created,
                                          tStatus2& status);
// A thermocouple senses only the difference between its two ends, so the cold junction must be
// known too. `cjcSource` tells where that temperature comes from; `cjcVal` is a fixed value and
// `cjcChannel` names a channel, and both are passed whichever is in use. There is no custom scale.
KYREX_API void MAPICreateAIThrmcplChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                       double minVal, double maxVal, tTemperatureUnits units,
                                       tThermocoupleType thermocoupleType, tCJCSource cjcSource, double cjcVal,
                                       const tWideString& cjcChannel, tNameList& created, tStatus2& status);
// A platinum sensor of 100 Ohm at 0 degrees Celsius reaches about 138.5 Ohm at 100 degrees, so 1
// mA moves the signal only from 0.1 V to 0.1385 V. `excitation` and `r0` are neighbouring doubles
// and must not be exchanged.
KYREX_API void MAPICreateAIRTDChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                   double minVal, double maxVal, tTemperatureUnits units, tRTDType rtdType,
                                   tResistanceConfiguration resistanceConfig, tExcitationSource excitationSource,
                                   double excitation, double r0, tNameList& created, tStatus2& status);
// Four doubles follow the excitation source: `excitation`, then `a`, `b` and `c`. The compiler
// cannot notice a wrong order, and because a thermistor's curve is strongly nonlinear, an error
// there shows differently at each temperature.
KYREX_API void MAPICreateAIThrmstrChanIex(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                          double minVal, double maxVal, tTemperatureUnits units,
                                          tResistanceConfiguration resistanceConfig, tExcitationSource excitationSource,
                                          double excitation, double a, double b, double c, tNameList& created,
                                          tStatus2& status);
// Differs from the Iex form by one more double, `r1`, after `c`. Changing from one form to the
// other therefore needs that argument added before `created`, and `excitation` checked again.
KYREX_API void MAPICreateAIThrmstrChanVex(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                          double minVal, double maxVal, tTemperatureUnits units,
                                          tResistanceConfiguration resistanceConfig, tExcitationSource excitationSource,
                                          double excitation, double a, double b, double c, double r1,
                                          tNameList& created, tStatus2& status);

// For an output, the limits describe the values that will be written. A narrow range can give
// finer steps where the device has several: 16 bits over 20 V is about 0.3 mV, over 10 V about
// 0.15 mV.
KYREX_API void MAPICreateAOVoltageChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                       tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                       tVoltageUnits units, const tWideString& customScale, tNameList& created,
                                       tStatus2& status);
// Has no terminal configuration, unlike the voltage output, so the limits follow `name` directly.
// A loop of 4 to 20 mA given in amperes is 0.004, 0.02.
KYREX_API void MAPICreateAOCurrentChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                       double minVal, double maxVal, tCurrentUnits units,
                                       const tWideString& customScale, tNameList& created, tStatus2& status);
// Takes no limits, because the waveform implies them: with a peak amplitude of 2 V and an offset
// of 1 V the output runs from -1 V to 3 V. Frequency, amplitude and offset are three doubles in a
// row.
KYREX_API void MAPICreateAOFuncGenChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                       tFuncGenType type, double frequency, double amplitude, double offset,
                                       tNameList& created, tStatus2& status);

// A channel for each line, or one for all.
KYREX_API void MAPICreateDILineChan(tTask* task, const tWideString& lines, const tWideString& name, tNameList& created,
                                    tStatus2& status);
// A port groups its lines into one number, so eight lines give a value from 0 to 255.
// MAPICreateDILineChan has the same signature but treats lines singly, so the choice decides how
// samples are laid out.
KYREX_API void MAPICreateDIPortChan(tTask* task, const tWideString& lines, const tWideString& name, tNameList& created,
                                    tStatus2& status);
// `lines` comes before `name` and both are wide strings, so a swap compiles. There are no units,
// limits or scale, since a line is only high or low.
KYREX_API void MAPICreateDOLineChan(tTask* task, const tWideString& lines, const tWideString& name, tNameList& created,
                                    tStatus2& status);
KYREX_API void MAPICreateDOPortChan(tTask* task, const tWideString& lines, const tWideString& name, tNameList& created,
                                    tStatus2& status);

// Strain gages and other bridge sensors.
KYREX_API void MAPICreateAIStrainGageChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                          double minVal, double maxVal, tStrainUnits units,
                                          tStrainGageBridgeType strainConfig, double leadResistance,
                                          double initialVoltage, tExcitationSource excitationSource, double excitation,
                                          double gageFactor, double gageResistance, double poissonRatio,
                                          const tWideString& customScale, tNameList& created, tStatus2& status);
// Keeps the result in voltage units although a bridge may be attached. `useExcitForScaling` asks
// for the ratio to the excitation instead: 10 mV at 5 V is 2 mV/V. MAPICreateAIBridgeChan is the
// call whose units are those of a bridge.
KYREX_API void MAPICreateAIVoltageChanWithExcit(tTask* task, const tWideString& physicalChannel,
                                                const tWideString& name, tTerminalConfiguration terminalConfig,
                                                double minVal, double maxVal, tVoltageUnits units,
                                                tBridgeConfiguration bridgeConfig, tExcitationSource excitationSource,
                                                double excitation, uint32_t useExcitForScaling,
                                                const tWideString& customScale, tNameList& created, tStatus2& status);
// Gives the bridge's electrical ratio without turning it into a physical quantity. With 5 V
// excitation, an output of 10 mV is 2 mV/V. The force, pressure and torque calls below add that
// conversion.
KYREX_API void MAPICreateAIBridgeChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                      double minVal, double maxVal, tBridgeUnits units,
                                      tBridgeConfiguration bridgeConfig, tExcitationSource excitationSource,
                                      double excitation, double bridgeResistance, const tWideString& customScale,
                                      tNameList& created, tStatus2& status);
// Two calibration points define a straight line. With 0 mV/V at 0 N and 2 mV/V at 100 N the slope
// is 50 N per mV/V, so 1.5 mV/V is 75 N. The arguments go both electrical values first, then both
// physical ones, not point by point, and the two electrical values must differ.
KYREX_API void MAPICreateAIForceBridgeTwoPointLinChan(
    tTask* task, const tWideString& physicalChannel, const tWideString& name, double minVal, double maxVal,
    tForceUnits units, tBridgeConfiguration bridgeConfig, tExcitationSource excitationSource, double excitation,
    double bridgeResistance, double firstElectrical, double secondElectrical, tBridgeElectricalUnits electricalUnits,
    double firstPhysical, double secondPhysical, tBridgePhysicalUnits physicalUnits, const tWideString& customScale,
    tNameList& created, tStatus2& status);
// Entry i of `electricalValues` belongs to entry i of `physicalValues`, so the lists need the same
// length and order. Between (1 mV/V, 40 N) and (2 mV/V, 100 N), a straight line puts 1.5 mV/V at
// 70 N. A table suits a sensor that is not linear over its whole range.
KYREX_API void
MAPICreateAIForceBridgeTableChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                 double minVal, double maxVal, tForceUnits units, tBridgeConfiguration bridgeConfig,
                                 tExcitationSource excitationSource, double excitation, double bridgeResistance,
                                 const tVector<double>& electricalValues, tBridgeElectricalUnits electricalUnits,
                                 const tVector<double>& physicalValues, tBridgePhysicalUnits physicalUnits,
                                 const tWideString& customScale, tNameList& created, tStatus2& status);
// Two polynomials describe the sensor in opposite directions and have to agree. If force is 50
// times the electrical value, the reverse factor is 0.02. Both lists have the same type, so
// exchanging them compiles and gives wrong readings.
KYREX_API void MAPICreateAIForceBridgePolynomialChan(
    tTask* task, const tWideString& physicalChannel, const tWideString& name, double minVal, double maxVal,
    tForceUnits units, tBridgeConfiguration bridgeConfig, tExcitationSource excitationSource, double excitation,
    double bridgeResistance, const tVector<double>& forwardCoeffs, const tVector<double>& reverseCoeffs,
    tBridgeElectricalUnits electricalUnits, tBridgePhysicalUnits physicalUnits, const tWideString& customScale,
    tNameList& created, tStatus2& status);
// Same order of arguments as the force form, with pressure units. `units` is for the result and
// `physicalUnits` for the two physical values, so a data sheet in bar can be entered as printed
// while the channel reports in another unit.
KYREX_API void MAPICreateAIPressureBridgeTwoPointLinChan(
    tTask* task, const tWideString& physicalChannel, const tWideString& name, double minVal, double maxVal,
    tPressureUnits units, tBridgeConfiguration bridgeConfig, tExcitationSource excitationSource, double excitation,
    double bridgeResistance, double firstElectrical, double secondElectrical, tBridgeElectricalUnits electricalUnits,
    double firstPhysical, double secondPhysical, tBridgePhysicalUnits physicalUnits, const tWideString& customScale,
    tNameList& created, tStatus2& status);
// The tables are copied from the sensor's calibration sheet in the sheet's own units, named by
// `electricalUnits` and `physicalUnits`; the limits before them are a separate matter and concern
// the range to be measured.
KYREX_API void MAPICreateAIPressureBridgeTableChan(
    tTask* task, const tWideString& physicalChannel, const tWideString& name, double minVal, double maxVal,
    tPressureUnits units, tBridgeConfiguration bridgeConfig, tExcitationSource excitationSource, double excitation,
    double bridgeResistance, const tVector<double>& electricalValues, tBridgeElectricalUnits electricalUnits,
    const tVector<double>& physicalValues, tBridgePhysicalUnits physicalUnits, const tWideString& customScale,
    tNameList& created, tStatus2& status);
// Both units follow the two coefficient lists here, while the table form places each unit right
// after its own list. Watch this when a channel is moved from a table to a polynomial.
KYREX_API void MAPICreateAIPressureBridgePolynomialChan(
    tTask* task, const tWideString& physicalChannel, const tWideString& name, double minVal, double maxVal,
    tPressureUnits units, tBridgeConfiguration bridgeConfig, tExcitationSource excitationSource, double excitation,
    double bridgeResistance, const tVector<double>& forwardCoeffs, const tVector<double>& reverseCoeffs,
    tBridgeElectricalUnits electricalUnits, tBridgePhysicalUnits physicalUnits, const tWideString& customScale,
    tNameList& created, tStatus2& status);
// For a sensor of 0 to 2 mV/V over 0 to 50 Nm the slope is 25 Nm per mV/V. A sheet that gives only
// a rated output still provides two points, since the unloaded sensor is the other.
KYREX_API void MAPICreateAITorqueBridgeTwoPointLinChan(
    tTask* task, const tWideString& physicalChannel, const tWideString& name, double minVal, double maxVal,
    tTorqueUnits units, tBridgeConfiguration bridgeConfig, tExcitationSource excitationSource, double excitation,
    double bridgeResistance, double firstElectrical, double secondElectrical, tBridgeElectricalUnits electricalUnits,
    double firstPhysical, double secondPhysical, tBridgePhysicalUnits physicalUnits, const tWideString& customScale,
    tNameList& created, tStatus2& status);
// More points follow a curved sensor more closely than the two-point form. With points at 0, 1 and
// 2 mV/V for 0, 24 and 50 Nm, the halves have slopes of 24 and 26 where a single line would use
// 25.
KYREX_API void
MAPICreateAITorqueBridgeTableChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                  double minVal, double maxVal, tTorqueUnits units, tBridgeConfiguration bridgeConfig,
                                  tExcitationSource excitationSource, double excitation, double bridgeResistance,
                                  const tVector<double>& electricalValues, tBridgeElectricalUnits electricalUnits,
                                  const tVector<double>& physicalValues, tBridgePhysicalUnits physicalUnits,
                                  const tWideString& customScale, tNameList& created, tStatus2& status);
// The coefficients depend on the units for which they were worked out. If torque is 25 times the
// ratio in mV/V, the same sensor in V/V needs 25000, so change `electricalUnits` and the
// coefficients together.
KYREX_API void MAPICreateAITorqueBridgePolynomialChan(
    tTask* task, const tWideString& physicalChannel, const tWideString& name, double minVal, double maxVal,
    tTorqueUnits units, tBridgeConfiguration bridgeConfig, tExcitationSource excitationSource, double excitation,
    double bridgeResistance, const tVector<double>& forwardCoeffs, const tVector<double>& reverseCoeffs,
    tBridgeElectricalUnits electricalUnits, tBridgePhysicalUnits physicalUnits, const tWideString& customScale,
    tNameList& created, tStatus2& status);

// Built-in, position and IEPE sensors.
KYREX_API void MAPICreateAITempBuiltInSensorChan(tTask* task, const tWideString& physicalChannel,
                                                 const tWideString& name, tTemperatureUnits units, tNameList& created,
                                                 tStatus2& status);
// The core's position modulates an AC signal, so the excitation has a frequency as well as a
// level; the two are neighbouring doubles. Sensitivity is output per excitation and travel: at 50
// mV/V per mm with 3 V, 1 mm gives 150 mV.
KYREX_API void MAPICreateAIPosLVDTChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                       double minVal, double maxVal, tLengthUnits units, double sensitivity,
                                       tLVDTSensitivityUnits sensitivityUnits, tExcitationSource excitationSource,
                                       double excitation, double excitationFrequency, tACExcitWireMode wireMode,
                                       const tWideString& customScale, tNameList& created, tStatus2& status);
// The rotary counterpart of the LVDT call: the same order of arguments, but with angle units and a
// sensitivity per angle. At 2 mV/V per degree and 3 V excitation, 10 degrees gives 60 mV.
KYREX_API void MAPICreateAIPosRVDTChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                       double minVal, double maxVal, tAngleUnits units, double sensitivity,
                                       tRVDTSensitivityUnits sensitivityUnits, tExcitationSource excitationSource,
                                       double excitation, double excitationFrequency, tACExcitWireMode wireMode,
                                       const tWideString& customScale, tNameList& created, tStatus2& status);
// Has no excitation arguments, unlike the LVDT and RVDT calls. At a sensitivity of 8 mV per
// micrometre, a gap of 500 micrometres is 4 V.
KYREX_API void MAPICreateAIPosEddyCurrProxProbeChan(tTask* task, const tWideString& physicalChannel,
                                                    const tWideString& name, double minVal, double maxVal,
                                                    tLengthUnits units, double sensitivity,
                                                    tEddyCurrentProxProbeSensitivityUnits sensitivityUnits,
                                                    const tWideString& customScale, tNameList& created,
                                                    tStatus2& status);
// The limits are in acceleration, not volts: at 100 mV per g, a range of plus or minus 50 g means
// plus or minus 5 V at the input. A wrong `sensitivity` therefore distorts both the readings and
// the chosen input range.
KYREX_API void MAPICreateAIAccelChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                     tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                     tAccelUnits units, double sensitivity, tAccelSensitivityUnits sensitivityUnits,
                                     tExcitationSource excitationSource, double excitation,
                                     const tWideString& customScale, tNameList& created, tStatus2& status);
// The sensitivity is voltage per velocity, with its own units type: at 4 mV per mm/s, 0.1 V is 25
// mm/s. IEPE sensors are fed with a constant current, so `excitation` here is a current and not a
// voltage.
KYREX_API void MAPICreateAIVelocityIEPEChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                            tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                            tVelocityUnits units, double sensitivity,
                                            tVelocityIEPESensorSensitivityUnits sensitivityUnits,
                                            tExcitationSource excitationSource, double excitation,
                                            const tWideString& customScale, tNameList& created, tStatus2& status);
// Measures force with a powered piezoelectric sensor instead of a bridge, hence a single
// sensitivity and no bridge settings. At 10 mV per N, 1 V is 100 N. Such sensors do not hold a
// steady load, so they suit changing forces.
KYREX_API void MAPICreateAIForceIEPEChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                         tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                         tForceUnits units, double sensitivity,
                                         tForceIEPESensorSensitivityUnits sensitivityUnits,
                                         tExcitationSource excitationSource, double excitation,
                                         const tWideString& customScale, tNameList& created, tStatus2& status);
// One maximum level replaces the minimum and maximum, because sound pressure swings equally around
// zero. `sensitivity` comes before it and both are doubles: at 50 mV per Pa, a pressure of 2 Pa
// gives 0.1 V.
KYREX_API void MAPICreateAIMicrophoneChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                          tTerminalConfiguration terminalConfig, tSoundPressureUnits units,
                                          double sensitivity, double maxPressureLevel,
                                          tExcitationSource excitationSource, double excitation,
                                          const tWideString& customScale, tNameList& created, tStatus2& status);

// Sensors that carry a data sheet.
KYREX_API void MAPICreateTEDSAIVoltageChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                           tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                           tVoltageUnits units, const tWideString& customScale, tNameList& created,
                                           tStatus2& status);
// Takes the same arguments as MAPICreateAICurrentChan. The shunt is still described by the caller,
// since it belongs to the wiring rather than to the sensor.
KYREX_API void MAPICreateTEDSAICurrentChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                           tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                           tCurrentUnits units, tCurrentShuntResistorLocation shuntLocation,
                                           double shuntResistance, const tWideString& customScale, tNameList& created,
                                           tStatus2& status);
// Drops the thermocouple type that the plain call requires, because the data sheet supplies it.
// The cold junction remains for the caller, as it depends on where the wires end and not on the
// sensor.
KYREX_API void MAPICreateTEDSAIThrmcplChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                           double minVal, double maxVal, tTemperatureUnits units, tCJCSource cjcSource,
                                           double cjcVal, const tWideString& cjcChannel, tNameList& created,
                                           tStatus2& status);
// Has neither `rtdType` nor `r0`, which the plain call takes; the wiring and excitation stay. When
// a call is changed from the plain form, both arguments have to go.
KYREX_API void MAPICreateTEDSAIRTDChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                       double minVal, double maxVal, tTemperatureUnits units,
                                       tResistanceConfiguration resistanceConfig, tExcitationSource excitationSource,
                                       double excitation, tNameList& created, tStatus2& status);
// Leaves out `a`, `b` and `c`, so `excitation` is the last number before `created`. The limits,
// units and wiring are passed as in the plain Iex call.
KYREX_API void MAPICreateTEDSAIThrmstrChanIex(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                              double minVal, double maxVal, tTemperatureUnits units,
                                              tResistanceConfiguration resistanceConfig,
                                              tExcitationSource excitationSource, double excitation, tNameList& created,
                                              tStatus2& status);
// The data sheet replaces `a`, `b` and `c`, but `r1` stays with the caller, directly after
// `excitation`. These two doubles can be exchanged without a compiler error.
KYREX_API void MAPICreateTEDSAIThrmstrChanVex(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                              double minVal, double maxVal, tTemperatureUnits units,
                                              tResistanceConfiguration resistanceConfig,
                                              tExcitationSource excitationSource, double excitation, double r1,
                                              tNameList& created, tStatus2& status);
// Has the same arguments as the plain resistance call, so only the name decides whether a data
// sheet is used. The wiring still matters, since leads add their own resistance in a two-wire
// circuit.
KYREX_API void MAPICreateTEDSAIResistanceChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                              double minVal, double maxVal, tResistanceUnits units,
                                              tResistanceConfiguration resistanceConfig,
                                              tExcitationSource excitationSource, double excitation,
                                              const tWideString& customScale, tNameList& created, tStatus2& status);
// Bridge type, gage factor, gage resistance and Poisson ratio are no longer passed.
// `leadResistance` and `initialVoltage` remain, because they depend on the installation: 1 Ohm of
// lead on a 350 Ohm gage weakens the signal by about 0.3 percent.
KYREX_API void MAPICreateTEDSAIStrainGageChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                              double minVal, double maxVal, tStrainUnits units, double leadResistance,
                                              double initialVoltage, tExcitationSource excitationSource,
                                              double excitation, const tWideString& customScale, tNameList& created,
                                              tStatus2& status);
// One call stands in for the two-point, table and polynomial forms: the scaling, bridge
// configuration and bridge resistance are not arguments here. The caller still sets the range, the
// result units and the excitation.
KYREX_API void MAPICreateTEDSAIForceBridgeChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                               double minVal, double maxVal, tForceUnits units,
                                               tExcitationSource excitationSource, double excitation,
                                               const tWideString& customScale, tNameList& created, tStatus2& status);
// Only the quantity differs from the force form. `units` sets the unit of the result and need not
// be the one in which the data sheet is written.
KYREX_API void MAPICreateTEDSAIPressureBridgeChan(tTask* task, const tWideString& physicalChannel,
                                                  const tWideString& name, double minVal, double maxVal,
                                                  tPressureUnits units, tExcitationSource excitationSource,
                                                  double excitation, const tWideString& customScale, tNameList& created,
                                                  tStatus2& status);
// As with force and pressure, the conversion comes from the sensor, so changing the sensor needs
// no new coefficients in the caller; the limits still have to suit the new one.
KYREX_API void MAPICreateTEDSAITorqueBridgeChan(tTask* task, const tWideString& physicalChannel,
                                                const tWideString& name, double minVal, double maxVal,
                                                tTorqueUnits units, tExcitationSource excitationSource,
                                                double excitation, const tWideString& customScale, tNameList& created,
                                                tStatus2& status);
// Gives the electrical ratio, as MAPICreateAIBridgeChan does, but without `bridgeConfig` and
// `bridgeResistance` in the arguments.
KYREX_API void MAPICreateTEDSAIBridgeChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                          double minVal, double maxVal, tBridgeUnits units,
                                          tExcitationSource excitationSource, double excitation,
                                          const tWideString& customScale, tNameList& created, tStatus2& status);
// Compared with the plain form, both `bridgeConfig` and the flag `useExcitForScaling` are gone, so
// `customScale` follows `excitation` directly.
KYREX_API void MAPICreateTEDSAIVoltageChanWithExcit(tTask* task, const tWideString& physicalChannel,
                                                    const tWideString& name, tTerminalConfiguration terminalConfig,
                                                    double minVal, double maxVal, tVoltageUnits units,
                                                    tExcitationSource excitationSource, double excitation,
                                                    const tWideString& customScale, tNameList& created,
                                                    tStatus2& status);
// The sensitivity and its units are left out, while the level, frequency and wiring of the AC
// excitation remain. Level precedes frequency: 3 V at 2500 Hz is 3.0, 2500.0.
KYREX_API void MAPICreateTEDSAIPosLVDTChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                           double minVal, double maxVal, tLengthUnits units,
                                           tExcitationSource excitationSource, double excitation,
                                           double excitationFrequency, tACExcitWireMode wireMode,
                                           const tWideString& customScale, tNameList& created, tStatus2& status);
// Keeps the argument order of the LVDT form but takes angle units, so limits copied from a linear
// sensor would be read as angles.
KYREX_API void MAPICreateTEDSAIPosRVDTChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                           double minVal, double maxVal, tAngleUnits units,
                                           tExcitationSource excitationSource, double excitation,
                                           double excitationFrequency, tACExcitWireMode wireMode,
                                           const tWideString& customScale, tNameList& created, tStatus2& status);
// Without a sensitivity argument the caller cannot correct a wrong one here; MAPICreateAIAccelChan
// is the form that accepts a value by hand. The limits are still in acceleration.
KYREX_API void MAPICreateTEDSAIAccelChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                         tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                         tAccelUnits units, tExcitationSource excitationSource, double excitation,
                                         const tWideString& customScale, tNameList& created, tStatus2& status);
// Takes a terminal configuration, which the data sheet form for force bridges does not, and no
// sensitivity. Choose between the two by the kind of sensor, as both report in tForceUnits.
KYREX_API void MAPICreateTEDSAIForceIEPEChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                             tTerminalConfiguration terminalConfig, double minVal, double maxVal,
                                             tForceUnits units, tExcitationSource excitationSource, double excitation,
                                             const tWideString& customScale, tNameList& created, tStatus2& status);
// The sensitivity comes from the sensor, but `maxPressureLevel` does not: it tells how loud the
// measured sound may get, which is a property of the measurement.
KYREX_API void MAPICreateTEDSAIMicrophoneChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                              tTerminalConfiguration terminalConfig, tSoundPressureUnits units,
                                              double maxPressureLevel, tExcitationSource excitationSource,
                                              double excitation, const tWideString& customScale, tNameList& created,
                                              tStatus2& status);

// Counter inputs and outputs.
KYREX_API void MAPICreateCIFreqChan(tTask* task, const tWideString& counter, const tWideString& name, double minVal,
                                    double maxVal, tFrequencyUnits units, tEdge startingEdge,
                                    tCounterFrequencyMethod measMethod, double measTime, uint32_t divisor,
                                    const tWideString& customScale, tNameList& created, tStatus2& status);
// Limits turn round when moving from frequency to period: 10 Hz to 1 kHz becomes 0.001 s to 0.1 s,
// so the highest frequency gives `minVal`. With a `divisor` of 4, one measurement spans four
// periods, which spreads the error of one tick over them.
KYREX_API void MAPICreateCIPeriodChan(tTask* task, const tWideString& counter, const tWideString& name, double minVal,
                                      double maxVal, tTimeUnits units, tEdge startingEdge,
                                      tCounterFrequencyMethod measMethod, double measTime, uint32_t divisor,
                                      const tWideString& customScale, tNameList& created, tStatus2& status);
// Needs no limits or units, as the result is a plain count. `initialCount` is unsigned: starting
// at 10 and counting down, three edges leave 7. For a downward count, start high enough for the
// edges expected.
KYREX_API void MAPICreateCICountEdgesChan(tTask* task, const tWideString& counter, const tWideString& name, tEdge edge,
                                          uint32_t initialCount, tCountDirection countDirection, tNameList& created,
                                          tStatus2& status);
// The limits are frequencies of the signal, not bounds of the duty cycle, and there is no units
// argument. `startingEdge` decides which part counts: 1 ms high and 3 ms low is 25 percent for the
// high part and 75 percent for the low.
KYREX_API void MAPICreateCIDutyCycleChan(tTask* task, const tWideString& counter, const tWideString& name,
                                         double minFreq, double maxFreq, tEdge startingEdge,
                                         const tWideString& customScale, tNameList& created, tStatus2& status);
// `startingEdge` selects the pulse: from a rising edge the high time is measured, from a falling
// edge the low time. For a signal that is high for 1 ms and low for 3 ms the results are 1 ms and
// 3 ms, so the limits must fit the chosen part.
KYREX_API void MAPICreateCIPulseWidthChan(tTask* task, const tWideString& counter, const tWideString& name,
                                          double minVal, double maxVal, tTimeUnits units, tEdge startingEdge,
                                          const tWideString& customScale, tNameList& created, tStatus2& status);
// Has no starting edge, because high and low times are measured in turn. A signal of 1 ms high and
// 3 ms low gives 1 and 3 alternately, so the limits have to cover both.
KYREX_API void MAPICreateCISemiPeriodChan(tTask* task, const tWideString& counter, const tWideString& name,
                                          double minVal, double maxVal, tTimeUnits units,
                                          const tWideString& customScale, tNameList& created, tStatus2& status);
// Times the gap between edges on two signals. The order matters: if the second edge comes 2 ms
// after the first in a period of 10 ms, exchanging the signals gives 8 ms.
KYREX_API void MAPICreateCITwoEdgeSepChan(tTask* task, const tWideString& counter, const tWideString& name,
                                          double minVal, double maxVal, tTimeUnits units, tEdge firstEdge,
                                          tEdge secondEdge, const tWideString& customScale, tNameList& created,
                                          tStatus2& status);
// Position is the starting value plus the distance counted: at 0.01 mm per pulse, 100 pulses from
// an `initialPos` of 5 mm is 6 mm. Decoding four counts per pulse makes the step 0.0025 mm but
// leaves `distPerPulse` unchanged. The index value is used to restore a known position, in the
// same units.
KYREX_API void MAPICreateCILinEncoderChan(tTask* task, const tWideString& counter, const tWideString& name,
                                          tEncoderType decodingType, uint32_t zIndexEnable, double zIndexValue,
                                          tEncoderZIndexPhase zIndexPhase, tLengthUnits units, double distPerPulse,
                                          double initialPos, const tWideString& customScale, tNameList& created,
                                          tStatus2& status);
// Takes whole pulses per revolution where the linear form takes a distance per pulse, and as a
// uint32_t. With 500 pulses, one pulse is 0.72 degrees, or 0.18 degrees per count when each pulse
// gives four.
KYREX_API void MAPICreateCIAngEncoderChan(tTask* task, const tWideString& counter, const tWideString& name,
                                          tEncoderType decodingType, uint32_t zIndexEnable, double zIndexValue,
                                          tEncoderZIndexPhase zIndexPhase, tAngleUnits units, uint32_t pulsesPerRev,
                                          double initialAngle, const tWideString& customScale, tNameList& created,
                                          tStatus2& status);
// Has limits but no index or initial position, since a speed does not depend on where the motion
// began. At 0.01 mm per pulse, 5000 pulses a second is 50 mm/s.
KYREX_API void MAPICreateCILinVelocityChan(tTask* task, const tWideString& counter, const tWideString& name,
                                           double minVal, double maxVal, tEncoderType decodingType,
                                           tVelocityUnits units, double distPerPulse, const tWideString& customScale,
                                           tNameList& created, tStatus2& status);
// At 500 pulses per revolution, 10000 pulses a second is 20 revolutions a second, or 1200 rpm.
// Give pulses and not decoded counts: passing 2000 for this encoder would make the speed a quarter
// of the true one.
KYREX_API void MAPICreateCIAngVelocityChan(tTask* task, const tWideString& counter, const tWideString& name,
                                           double minVal, double maxVal, tEncoderType decodingType,
                                           tAngularVelocityUnits units, uint32_t pulsesPerRev,
                                           const tWideString& customScale, tNameList& created, tStatus2& status);
// Yields a time rather than a measured interval, so there are no limits. `syncMethod` names the
// kind of GPS signal that keeps the counter in step.
KYREX_API void MAPICreateCIGPSTimestampChan(tTask* task, const tWideString& counter, const tWideString& name,
                                            tTimeUnits units, tGpsSignalType syncMethod, const tWideString& customScale,
                                            tNameList& created, tStatus2& status);
// Describes a pulse train by frequency; a signal of 1 ms high and 3 ms low is 250 Hz at 25
// percent. The time and tick forms below describe the same signal in other terms, so match the
// form to the way samples are read.
KYREX_API void MAPICreateCIPulseChanFreq(tTask* task, const tWideString& counter, const tWideString& name,
                                         double minVal, double maxVal, tFrequencyUnits units, tNameList& created,
                                         tStatus2& status);
// The limits apply to times, not frequencies. For 1 ms high and 3 ms low they have to include both
// 0.001 and 0.003 s, not just the period of 0.004 s.
KYREX_API void MAPICreateCIPulseChanTime(tTask* task, const tWideString& counter, const tWideString& name,
                                         double minVal, double maxVal, tTimeUnits units, tNameList& created,
                                         tStatus2& status);
// Counts ticks of the clock at `sourceTerminal`, so there is no units argument. At 1 MHz, 1 ms is
// 1000 ticks; the same count means another time if the clock changes. Three wide strings come in a
// row: counter, name, terminal.
KYREX_API void MAPICreateCIPulseChanTicks(tTask* task, const tWideString& counter, const tWideString& name,
                                          const tWideString& sourceTerminal, double minVal, double maxVal,
                                          tNameList& created, tStatus2& status);
// `dutyCycle` is a fraction of the period spent high: 1000 Hz at 0.25 is 0.25 ms high and 0.75 ms
// low. `initialDelay`, `freq` and `dutyCycle` are neighbouring doubles.
KYREX_API void MAPICreateCOPulseChanFreq(tTask* task, const tWideString& counter, const tWideString& name,
                                         tFrequencyUnits units, tLevel idleState, double initialDelay, double freq,
                                         double dutyCycle, tNameList& created, tStatus2& status);
// Low time comes before high time. With 0.003 and 0.001 s the period is 0.004 s, so the output is
// 250 Hz at 25 percent; exchanging them keeps the frequency but gives 75 percent.
KYREX_API void MAPICreateCOPulseChanTime(tTask* task, const tWideString& counter, const tWideString& name,
                                         tTimeUnits units, tLevel idleState, double initialDelay, double lowTime,
                                         double highTime, tNameList& created, tStatus2& status);
// Delay and pulse are whole ticks of `sourceTerminal`. With a 1 MHz clock, 300 low and 100 high
// ticks make a period of 400 microseconds, or 2500 Hz at 25 percent. A double passed here loses
// its fraction, so do not pass seconds.
KYREX_API void MAPICreateCOPulseChanTicks(tTask* task, const tWideString& counter, const tWideString& name,
                                          const tWideString& sourceTerminal, tLevel idleState, uint32_t initialDelay,
                                          uint32_t lowTicks, uint32_t highTicks, tNameList& created, tStatus2& status);

} // namespace nQOVOTA100
