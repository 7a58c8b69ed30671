#include "qovnai/productClasses.h"
#include "standin/qokrxfu/productClasses.h"
#include "store/tStoreTest.h"

namespace nTest {
namespace {

class tProductClassTest : public tStoreTest {
protected:
    tHostText location{"lab"};
    tHostText classID{kFirstID};
    tHostTextArray firstNames{"old"}, secondNames{"old"}, classIDs{"old"};
};

TEST_F(tProductClassTest, aClassIsWrittenOnlyWhenItIsFound)
{
    addProductClass({.id = kSecondID, .productNumber = 42});
    uint32_t found = 7;
    EXPECT_EQ(DAQSDC_getClassIDFromProductNumber(location, 41, &found, classID, errorInfo), 0);
    EXPECT_EQ(found, 0u);
    EXPECT_EQ(classID.text(), kFirstID);
    EXPECT_EQ(DAQSDC_getClassIDFromProductNumber(location, 42, &found, classID, errorInfo), 0);
    EXPECT_EQ(found, 1u);
    EXPECT_EQ(classID.text(), kSecondID);
}

TEST_F(tProductClassTest, eachListGoesToItsOwnOutput)
{
    script("getProductDisplayNamesFromClassGUID", {.results = {listOf({"a"}), listOf({"b"}), listOf({kSecondID})}});
    EXPECT_EQ(DAQSDC_getProductDisplayNamesFromClassID(location, classID, firstNames, secondNames, classIDs, errorInfo),
              0);
    EXPECT_THAT(firstNames.texts(), ElementsAre("a"));
    EXPECT_THAT(secondNames.texts(), ElementsAre("b"));
    EXPECT_THAT(classIDs.texts(), ElementsAre(kSecondID));

    EXPECT_EQ(DAQSDC_getPluginDevicesSupportingSimulation(location, firstNames, secondNames, classIDs, errorInfo), 0);
    EXPECT_EQ(firstNames.texts().size() + secondNames.texts().size() + classIDs.texts().size(), 0u);
}

TEST_F(tProductClassTest, aListThatCannotGrowIsReportedAndNotWritten)
{
    addProductClass({.id = kSecondID, .baseClass = kFirstID});
    script("getSubClassGUIDsFromBaseClass", {.during = [] { platformAllocations.failNth(1); }});
    EXPECT_EQ(DAQSDC_getSubClassGUIDsFromBaseClass(location, classID, classIDs, errorInfo), -50352);
    EXPECT_THAT(errorInfo.text(), HasSubstr("qovnaiu vnSDCAccessor"));
    EXPECT_THAT(classIDs.texts(), ElementsAre("old"));
}

TEST_F(tProductClassTest, attributesAreReadAndABadClassIsReportedBeforeABadLocation)
{
    addProductClass({.id = kFirstID, .attributes = {{1, 0x10000}, {2, listOf({0, 1})}}});
    uint32_t flag = 0;
    tHostArray<uint32_t> flags(kNullHandle);
    EXPECT_EQ(DAQSDC_getClassAttributeBool(location, classID, 1, &flag, errorInfo), 0);
    EXPECT_EQ(flag, 0x10000u);
    EXPECT_EQ(DAQSDC_getClassAttribute1DBool(location, classID, 2, flags, errorInfo), 0);
    EXPECT_THAT(flags.values(), ElementsAre(0, 1));

    const tHostText longLocation("long enough to allocate");
    platformAllocations.failNth(1);
    EXPECT_EQ(DAQSDC_getClassAttributeBool(longLocation, {}, 1, &flag, errorInfo), kBadIdentifier);
    platformAllocations.failNth(1);
    EXPECT_EQ(DAQSDC_getProductDisplayNamesFromClassID(longLocation, {}, firstNames, secondNames, classIDs, errorInfo),
              -50352);
    EXPECT_THAT(errorInfo.text(), HasSubstr("qovnaiu vnSDCAccessor"));
}

TEST_F(tProductClassTest, simulatedKBoltModulesAreSelectedAndOnlyTheFirstListIsSorted)
{
    const auto idOf = [](int number) { return kZeroID.substr(0, 35) + std::to_string(number); };
    const struct {
        const char* name;
        const char* family = "compact";
        bool supportsSimulation = true;
        uint32_t excluded = 0;
    } modules[] = {
        {"b"},
        {"of another family", "wide"},
        {"C"},
        {"real only", "compact", false},
        {"excluded", "compact", true, 1},
        {""},
        {"A"},
    };
    addProductClass({.id = kFirstID, .attributes = {{12203, "compact"}}});
    for (int number = 0; const auto& module : modules)
        addProductClass({.id = idOf(number++),
                         .baseClass = "08e33cd6-13dc-3a39-16cb-e1215a713fb9",
                         .family = module.family,
                         .supportsSimulation = module.supportsSimulation,
                         .attributes = {{10811, module.excluded}, {10690, module.name}}});
    const auto select = [&] {
        return DAQSDC_getkBoltModulesSupportingSimulation(location, classID, firstNames, secondNames, classIDs,
                                                          errorInfo);
    };

    // An error late in the walk gives no partial lists.
    script("isModuleInFamily", {.code = kSomeError, .skip = 2});
    EXPECT_EQ(select(), kSomeError);
    EXPECT_THAT(firstNames.texts(), ElementsAre("old"));

    clearScripts();
    EXPECT_EQ(select(), 0);
    EXPECT_THAT(firstNames.texts(), ElementsAre("A", "b", "C"));
    EXPECT_THAT(secondNames.texts(), ElementsAre("b", "C", "A"));
    EXPECT_THAT(classIDs.texts(), ElementsAre(idOf(0), idOf(2), idOf(6)));
}

} // namespace
} // namespace nTest
