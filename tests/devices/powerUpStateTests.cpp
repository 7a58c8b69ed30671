#include "qovnai/powerUpStates.h"
#include "support/tHostTest.h"

namespace nTest {
namespace {

class tPowerUpStateTest : public tHostTest {
protected:
    tPowerUpStateTest() { nLogger::switchOn(); }

    // Target and device carry outer white space so that the trimmed names sent to the framework
    // differ from the logged ones.
    tHostText target{" rack "};
    tHostText device{"Dev1\n"};
    tHostTextArray channels{" c0", "c1:2"};
    tHostArray<int32_t> states{10192, 10214};
    tHostArray<double> levels{1.5, -2};

    // One output holds old content and the others are null handles, so reading has to replace an
    // array as well as create one.
    tHostTextArray channelsOut{"stale"};
    tHostArray<int32_t> statesOut{kNullHandle};
    tHostArray<double> levelsOut{kNullHandle};
    tHostText errorInfo;
};

TEST_F(tPowerUpStateTest, digitalStatesAreStoredAndReadBack)
{
    EXPECT_EQ(DAQSetRemotePowerUpStatesDigital(target, device, channels, states, errorInfo), 0);
    // Target and device are trimmed, but a channel is not: " c0" keeps its blank on the way to the
    // framework.
    EXPECT_THAT(operations(), ElementsAre("MAPISetPowerUpStatesDigital(rack, Dev1, [ c0, c1:2], [10192, 10214])"));
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("targetMachine:79= rack ", "deviceID:79=Dev1\n", "commaDelimitedPhysChanArray.size:3=2",
                            "commaDelimitedPhysChanArray[0]:79= c0", "commaDelimitedPhysChanArray[1]:79=c1:2",
                            "powerUpStatesValue.size:3=2", "powerUpStatesValue:66=[10192, 10214]"));

    EXPECT_EQ(DAQGetRemotePowerUpStatesDigital(target, device, channelsOut, statesOut, errorInfo), 0);
    EXPECT_EQ(channelsOut.texts(), channels.texts());
    EXPECT_EQ(statesOut.values(), states.values());

    // Neither the local device of that name nor the pull-up settings were touched.
    EXPECT_EQ(DAQGetPowerUpStatesDigitalPullUpPullDown(target, device, channelsOut, statesOut, errorInfo), 0);
    EXPECT_THAT(statesOut.values(), IsEmpty());
    EXPECT_EQ(DAQGetPowerUpStatesDigital(device, channelsOut, statesOut, errorInfo), 0);
    EXPECT_THAT(nLogger::lastRecord().parameters, ElementsAre("deviceID:79=Dev1\n"));
    // Nothing was stored for the local device, so both arrays come back empty and each is logged
    // with size 0.
    EXPECT_THAT(nLogger::lastRecord().results,
                ElementsAre("physChanNamesArrayOut.size:3=0", "powerUpStateValueArrayOut.size:3=0",
                            "powerUpStateValueArrayOut:66=[]", "extendedErrorInfoHdlPtr:79="));
}

TEST_F(tPowerUpStateTest, logicFamilyIsStoredAndReadBack)
{
    EXPECT_EQ(DAQSetPowerUpStatesDigitalLogicFamily(target, device, 14620, errorInfo), 0);
    // The family is logged by name in both directions, 14620 as LogicFamily2Point5V, while the
    // host exchanges the number.
    EXPECT_EQ(nLogger::lastRecord().parameters.at(2), "logicFamily:79=LogicFamily2Point5V");
    int32_t family = 0;
    EXPECT_EQ(DAQGetPowerUpStatesDigitalLogicFamily(target, device, &family, errorInfo), 0);
    EXPECT_EQ(family, 14620);
    EXPECT_EQ(nLogger::lastRecord().results.at(0), "logicFamily:79=LogicFamily2Point5V");
}

TEST_F(tPowerUpStateTest, analogLevelsAreStoredAndReadBack)
{
    EXPECT_EQ(DAQSetPowerUpStatesStaticAO(target, device, channels, levels, tHostTextArray{"i0"},
                                          tHostArray<double>{0.004}, errorInfo),
              0);
    // In this form a logged channel carries the array's name without an index, unlike
    // commaDelimitedPhysChanArray[0] in the digital record.
    EXPECT_EQ(nLogger::lastRecord().parameters.at(3), "commaDelimitedVoltagePhysChanAr:79= c0");

    tHostTextArray currentChannels;
    tHostArray<double> currents;
    EXPECT_EQ(DAQGetPowerUpStatesStaticAO(target, device, channelsOut, levelsOut, currentChannels, currents, errorInfo),
              0);
    EXPECT_EQ(channelsOut.texts(), channels.texts());
    EXPECT_EQ(levelsOut.values(), levels.values());
    EXPECT_THAT(currentChannels.texts(), ElementsAre("i0"));
    EXPECT_THAT(currents.values(), ElementsAre(0.004));
}

TEST_F(tPowerUpStateTest, withoutChannelsOnlyTheAnalogFormsCallTheFramework)
{
    // A null handle, a null pointer and a default array are three ways to give no channels, and
    // the calls below use all of them.
    tHostTextArray none(kNullHandle);
    EXPECT_EQ(DAQSetPowerUpStatesDigital(device, none, states, errorInfo), 0);
    EXPECT_EQ(DAQSetPowerUpStatesDigitalPullUpPullDown(target, device, nullptr, states, errorInfo), 0);
    EXPECT_EQ(DAQSetPowerUpStatesDigital(device, tHostTextArray(), states, errorInfo), 0);
    EXPECT_EQ(DAQSetPowerUpStatesStaticAO(target, device, channels, nullptr, none, levels, errorInfo), 0);
    EXPECT_EQ(DAQSetSubsetPowerUpStatesWithOutputTypeStaticAO(target, nullptr, levels, states, errorInfo), 0);
    // The three digital calls leave one operation, while both analog calls get through. Values
    // given without channels are dropped: the currents in levels and the states of the last call
    // arrive as [].
    EXPECT_THAT(operations(), ElementsAre("MAPISetPowerUpStatesDigital(Dev1, [], [10192, 10214])",
                                          "MAPISetPowerUpStatesStaticAO(rack, Dev1, [ c0, c1:2], [], [], [])",
                                          "MAPISetSubsetPowerUpStatesWithOutputTypeStaticAO(rack, [], [], [])"));
    // All five calls are logged, including those that never reached the framework.
    EXPECT_EQ(nLogger::records().size(), 5u);
}

TEST_F(tPowerUpStateTest, missingResultPointersKeepTheFrameworkFromBeingCalled)
{
    EXPECT_EQ(DAQGetPowerUpStatesDigitalLogicFamily(target, device, nullptr, errorInfo), -200604);
    // A missing array for the states is found before the call, so no channels are fetched either.
    EXPECT_EQ(DAQGetPowerUpStatesDigital(device, channelsOut, nullptr, errorInfo), -200604);
    EXPECT_EQ(DAQGetAnalogPowerUpStatesWithOutputType(target, device, channelsOut, nullptr, levelsOut, errorInfo),
              -200604);
    EXPECT_THAT(operations(), IsEmpty());
}

// Unlike missing channels, which may pass as success, a null pointer in place of a target or
// device name gives -200604.
TEST_F(tPowerUpStateTest, aNullPointerToANameIsNotAnEmptyName)
{
    EXPECT_EQ(DAQSetPowerUpStatesDigital(nullptr, channels, states, errorInfo), -200604);
    EXPECT_EQ(DAQGetRemotePowerUpStatesDigital(target, nullptr, channelsOut, statesOut, errorInfo), -200604);
    EXPECT_EQ(DAQSetPowerUpStatesDigitalLogicFamily(nullptr, device, 14619, errorInfo), -200604);
    // The null target is left out of the record altogether instead of being logged as an empty
    // text.
    EXPECT_THAT(nLogger::lastRecord().parameters, ElementsAre("deviceID:79=Dev1\n", "logicFamily:79=LogicFamily5V"));
    EXPECT_THAT(operations(), IsEmpty());
}

TEST_F(tPowerUpStateTest, deviceIsConvertedBeforeTheTarget)
{
    // The same text serves as target and device, so just the source line in the error tells which
    // one was being converted when the first allocation failed.
    const tHostText name("a name that needs memory");
    platformAllocations.failNth(1);
    EXPECT_EQ(DAQGetPowerUpStatesStaticAO(name, name, channelsOut, levelsOut, channelsOut, levelsOut, errorInfo),
              -50352);
    EXPECT_THAT(errorInfo.text(), HasSubstr("vnpowerUpStates:463"));
    EXPECT_THAT(channelsOut.texts(), ElementsAre("stale"));
}

TEST_F(tPowerUpStateTest, formsWithTheTypesFirstKeepTheirOwnOrders)
{
    EXPECT_EQ(DAQSetAnalogPowerUpStatesWithOutputType(target, tHostTextArray(), states, levels, errorInfo), 0);
    // The host passes the types before the values, but the record of a set lists the values first.
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("targetMachine:79= rack ", "commaDelimitedPhysChanArray.size:3=0", "valuesArray.size:3=2",
                            "valuesArray:92=[1.5, -2]", "typesArray.size:3=2", "typesArray:66=[10192, 10214]"));

    // The framework delivers channels, types and values in that order.
    script("MAPIGetAnalogPowerUpStatesWithOutputType", {.results = {listOf({"ao0"}), listOf({10322}), listOf({2.5})}});
    const auto get = [&] {
        return DAQGetAnalogPowerUpStatesWithOutputType(target, tHostText("ao0"), channelsOut, states, levels,
                                                       errorInfo);
    };
    // Skipping one call lets the first numeric array be resized and makes the second fail. The
    // values are new and the types old afterwards, so the values are written first and an error
    // can leave the outputs mixed.
    script("NumericArrayResize", {.code = kHostMemoryFull, .skip = 1});
    EXPECT_EQ(get(), -50352);
    EXPECT_THAT(levels.values(), ElementsAre(2.5));
    EXPECT_THAT(states.values(), ElementsAre(10192, 10214));

    // An empty script replaces only the failing resize. Clearing every script would also remove
    // the results set up for the getter.
    script("NumericArrayResize", {});
    EXPECT_EQ(get(), 0);
    // The record of a get lists types before values, the reverse of the set above.
    EXPECT_THAT(nLogger::lastRecord().results,
                ElementsAre("physChanNamesArrayOut.size:3=1", "physChanNamesArrayOut[0]:79=ao0",
                            "typesArrayOut.size:3=1", "typesArrayOut:66=[10322]", "valuesArrayOut.size:3=1",
                            "valuesArrayOut:92=[2.5]", "extendedErrorInfoForQuillon:79="));
}

} // namespace
} // namespace nTest
