#include "properties/tPropertyTest.h"
#include "qovnai/capabilityProperties.h"

namespace nTest {
namespace {

class tCapabilityTest : public tPropertyTest {
protected:
    tCapabilityTest() { active = " Dev1\t"; }

    std::string afterSet(auto set, const tValue& value, auto get)
    {
        EXPECT_EQ(call(set, value), "0");
        return call(get);
    }

    const std::string device = std::string("Dev1") + kLocation;
};

TEST_F(tCapabilityTest, eachKindGoesThereAndBack)
{
    EXPECT_EQ(afterSet(setCapabilitiesBoolAP, 2, getCapabilitiesU32AP), "0 1");
    EXPECT_EQ(operations().front(), "setDeviceCapabilitiesAttribute(" + device + ", 4932, 1)");
    EXPECT_EQ(afterSet(setCapabilitiesU32AP, 256, getCapabilitiesBoolAP), "0 1");
    EXPECT_EQ(afterSet(setCapabilitiesF64AP, 0.5, getCapabilitiesF64AP), "0 0.5");
    EXPECT_EQ(afterSet(setCapabilitiesWstringAP, " a ", getCapabilitiesWstringAP), "0 a");
    EXPECT_EQ(afterSet(setCapabilitiesWstringVtrAP, listOf({" a ", "b"}), getCapabilitiesWstringVtrAP), "0 [ a , b]");
    EXPECT_EQ(afterSet(setCapabilitiesBoolVtrAP, listOf({2, 0}), getCapabilitiesU32VtrAP), "0 [2, 0]");
    EXPECT_EQ(afterSet(setCapabilitiesU32VtrAP, listOf({258, 256}), getCapabilitiesBoolVtrAP), "0 [2, 0]");
    EXPECT_EQ(afterSet(setCapabilitiesI32EnumVtrAP, countTo(3), get304E), "0 [1, 2, 3]");
    EXPECT_EQ(call(resetCapabilitiesI32EnumVtrAP), "0");
    EXPECT_EQ(call(getCapabilitiesI32VtrAP), "0 []");
    EXPECT_THAT(callsOf("getTaskMutex"), IsEmpty());
}

TEST_F(tCapabilityTest, integersAreTriedAgainIn64Bits)
{
    storeCapability<int64_t>(device, kID, 5'000'000'000);
    EXPECT_EQ(call(getCapabilitiesI32AP), "-50175 705032704");
    EXPECT_THAT(errorInfo.text(), EndsWith("vngeneratedAttributes:12411"));
    EXPECT_EQ(call(getCapabilitiesI32EnumAP), "-89000 -1");
    EXPECT_EQ(afterSet(setCapabilitiesI32AP, -7, getCapabilitiesI32AP), "0 -7");

    script("resetDeviceCapabilitiesAttribute", {.code = -89000});
    const std::pair<tReset<void>, size_t> cases[] = {{resetCapabilitiesI32AP, 2},     {resetCapabilitiesI32VtrAP, 2},
                                                     {resetCapabilitiesU32AP, 2},     {resetCapabilitiesU32VtrAP, 2},
                                                     {resetCapabilitiesI32EnumAP, 1}, {resetCapabilitiesF64AP, 1}};
    for (const auto& [reset, calls] : cases) {
        clearJournal();
        EXPECT_EQ(call(reset), "-89000");
        EXPECT_EQ(operations().size(), calls);
    }
}

TEST_F(tCapabilityTest, onlyAListThatTheDeviceLacksIsNoError)
{
    for (const int32_t code : {-200452, -200197, kSomeError}) {
        script("getDeviceCapabilitiesAttribute", {.code = code});
        const std::string ofList = code == kSomeError ? "-200999 []" : "0 []";
        EXPECT_EQ(call(getCapabilitiesF64VtrAP), ofList);
        EXPECT_EQ(call(getCapabilitiesWstringVtrAP), ofList);
        EXPECT_EQ(call(getCapabilitiesWstringAP), std::to_string(code) + " ");
    }
}

TEST_F(tCapabilityTest, anyFailureEmptiesTheOutput)
{
    storeCapability(device, kID, tVector<double>{1, 2, 3});
    script("NumericArrayResize", {.code = kHostMemoryFull});
    EXPECT_EQ(call(getCapabilitiesF64VtrAP), "-50352 []");

    clearJournal();
    script("getURLForSession", {.code = kSomeError});
    EXPECT_EQ(call(getCapabilitiesBoolAP), "-200999 0");
    EXPECT_THAT(operations(), IsEmpty());
}

TEST_F(tCapabilityTest, theLogShowsTheNameAsItCameAndNoTask)
{
    nLogger::switchOn();
    call(setCapabilitiesBoolVtrAP, listOf({1, 0}));
    EXPECT_EQ(lastLog(), "setCapabilitiesBoolVtrAP[activeProperty:79= Dev1\t, attributeID:99=4932, "
                         "paramValue.size:3=2, paramValue:22=[1, 0]] [extendedErrorInfoHdlPtr:79=]");
}

} // namespace
} // namespace nTest
