#include "properties/tPropertyTest.h"
#include "qovnai/configurationProperties.h"
#include "standin/qokrxfu/configSessions.h"

namespace nTest {
namespace {

class tConfigurationTest : public tPropertyTest {
protected:
    tConfigurationTest() { active = "Dev1"; }

    std::string whenStored(tAttributeID id, const tValue& value, auto get)
    {
        storeProperty(active + kLocation, id, value);
        return call(get);
    }
};

TEST_F(tConfigurationTest, eachExportReachesTheFunctionOfItsOwnIdentifier)
{
    const auto expectReached = [&](const std::string& name, auto accessor) {
        clearJournal();
        call(accessor);
        EXPECT_THAT(operations(), ElementsAre(testing::StartsWith(name + "(Dev1" + kLocation)));
    };
#define EXPECT_REACHED(name, ...) expectReached(#name, ::name);
    QOVNAI_NAMED_OBJECT_PROPERTIES(EXPECT_REACHED, EXPECT_REACHED)
}

TEST_F(tConfigurationTest, eachKindArrivesInBothDirections)
{
    EXPECT_EQ(whenStored(0x1860, 256, get1860), "0 1");
    EXPECT_EQ(whenStored(0x18E5, UINT32_MAX, get18E5), "0 4294967295");
    EXPECT_EQ(whenStored(0x2326, 12582, get2326), "0 12582");
    EXPECT_EQ(whenStored(0x640, 0.5, get640), "0 0.5");
    EXPECT_EQ(whenStored(0x631, " a ", get631), "0  a ");
    EXPECT_EQ(whenStored(0x226F, listOf({"line0", "line2"}), get226F), "0 line0, line2");
    EXPECT_EQ(whenStored(0x2A40, listOf({"a", "b", "c"}), get2A40), "0 [a, b, c]");
    EXPECT_EQ(whenStored(0x2F6E, listOf({UINT32_MAX}), get2F6E), "0 [4294967295]");
    EXPECT_EQ(whenStored(0x2FD2, listOf({}), get2FD2), "0 []");
    EXPECT_EQ(whenStored(0x21DF, listOf({0, 255, 1}), get21DF), "0 [0, 255, 1]");
    EXPECT_EQ(whenStored(0x1234, listOf({0.5, 2, 3}), get1234), "0 [0.5, 2, 3]");
    EXPECT_EQ(whenStored(0x2308, 256, get2308), "0 0");

    const auto received = [&](auto set, const tValue& value) {
        EXPECT_EQ(call(set, value), "0");
        const std::string operation = operations().back();
        const size_t start = operation.find(", ") + 2;
        return operation.substr(start, operation.size() - 1 - start);
    };
    EXPECT_EQ(received(set2F9E, 255), "1");
    EXPECT_EQ(received(set2FEB, UINT32_MAX), "4294967295");
    EXPECT_EQ(received(set18F7, 10348), "10348");
    EXPECT_EQ(received(set1244, 0.5), "0.5");
    EXPECT_EQ(received(set1861, " a b\n"), "a b");
    EXPECT_EQ(received(set1237, listOf({0.5, 2})), "[0.5, 2]");
    EXPECT_EQ(call(get1237), "0 [0.5, 2]");
}

TEST_F(tConfigurationTest, aFilteredNameWithoutATargetGetsTheSessionsLocation)
{
    const auto received = [&](const char* name) {
        active = name;
        clearJournal();
        call(get632);
        return operations().at(0);
    };
    script("getURLForSession", {.results = {" there "}});
    EXPECT_EQ(received(" Dev1 "), "get632(Dev1 there )");
    EXPECT_THAT(callsOf("getURLForSession"),
                ElementsAre("getURLForSession(" + std::to_string(reinterpret_cast<uintptr_t>(subject)) + ")"));
    EXPECT_EQ(received(""), "get632( there )");
    EXPECT_EQ(received(" Dev1::||::x "), "get632(Dev1::||::x)");
    EXPECT_THAT(callsOf("tConfigSessionManager::getInstance"), IsEmpty());
    removeConfigSessionManager();
    EXPECT_EQ(received(" Dev1 "), "get632(Dev1)");
}

TEST_F(tConfigurationTest, anErrorEmptiesHandlesAndAWarningDoesNot)
{
    const auto outputsWith = [&](int32_t code) {
        for (const char* function : {"get1860", "get2326", "get631"})
            script(function, {.code = code, .results = {5}});
        for (const char* function : {"get2A40", "get1234", "get2270"})
            script(function, {.code = code, .results = {countTo(1)}});
        return std::vector{call(get1860), call(get2326), call(get631), call(get2A40), call(get1234), call(get2270)};
    };
    EXPECT_THAT(outputsWith(9), ElementsAre("9 1", "9 5", "9 5", "9 [1]", "9 [1]", "9 1"));
    EXPECT_EQ(errorInfo.text(), "");
    EXPECT_THAT(outputsWith(-9), ElementsAre("-9 1", "-9 5", "-9 ", "-9 []", "-9 []", "-9 "));

    script("NumericArrayResize", {.code = kHostMemoryFull});
    tHostArray<double> missing(kNullHandle);
    EXPECT_EQ(get1234(subject, nullptr, 0, missing, errorInfo), -9) << "an array that cannot be emptied";
    EXPECT_THAT(outputsWith(0), testing::Contains("-50352 [77, 77]")) << "a failed conversion leaves its output";
}

TEST_F(tConfigurationTest, theFrameworkIsCalledAfterAFailedNameButNotWithoutAValue)
{
    script("getURLForSession", {.code = kSomeError});
    EXPECT_EQ(call(get29A9), "-200999 -1");
    EXPECT_EQ(get631(subject, nullptr, 0, nullptr, errorInfo), -200604);
    EXPECT_EQ(get2A40(subject, nullptr, 0, nullptr, errorInfo), -200604);
    EXPECT_EQ(set1227(subject, nullptr, 0, nullptr, errorInfo), -200604);
    EXPECT_THAT(operations(), ElementsAre("get29A9(Dev1)"));
}

TEST_F(tConfigurationTest, theLogUsesTheNamesOfTheRow)
{
    nLogger::switchOn();
    call(set1861, " raw ");
    EXPECT_EQ(lastLog(), "setCal.UserDefinedInfo[activeDevice:79=Dev1, attributeID:99=4932, "
                         "CalUserDefinedInfoValue:79= raw ] [extendedErrorInfoHdlPtr:79=]");

    whenStored(0x2FD7, countTo(9), get2FD7);
    EXPECT_EQ(lastLog(), "getAI.MeasTypes[activePhysicalChannels:79=Dev1, attributeID:100=4932] "
                         "[PhysicalChanAISupportedMeasTypesValue:102=" +
                             countTo(8).text +
                             ", PhysicalChanAISupportedMeasTypesValue.size:3=9, extendedErrorInfoHdlPtr:79=]");

    whenStored(0x2F6D, countTo(1), get2F6D);
    EXPECT_THAT(nLogger::lastRecord().results, testing::Contains("DevAccessoryProductTypesValue[0:79=1"));

    storeProperty("", 0x1272, 20);
    uint32_t version = 0;
    EXPECT_EQ(get1272(nullptr, 1, &version, errorInfo), 0);
    EXPECT_EQ(lastLog(),
              "getMajorVersion[attributeID:100=1] [*SysQODAQMajorVersionValue:1=20, extendedErrorInfoHdlPtr:79=]");
}

} // namespace
} // namespace nTest
