#include "qovnai/exportImport.h"
#include "store/tStoreTest.h"

namespace nTest {
namespace {

using tStoredHardwareTest = tOpenStoreTest;

TEST_F(tStoredHardwareTest, aCreationGivesItsIdentifierUnlessItFails)
{
    tHostText created("old");
    EXPECT_EQ(DAQStorage_createSwitchBlockCard(writer, first, tHostText("x"), 3, second, tHostText("card"), created,
                                               errorInfo),
              kBadIdentifier);
    EXPECT_THAT(operations(),
                ElementsAre("createSwitchBlockCard(<lab>, " + kFirstID + ", " + kZeroID + ", 3, " + kZeroID + ", )"));
    EXPECT_EQ(created.text(), "old");

    script("createAccessory", {.code = kSomeWarning});
    EXPECT_EQ(DAQStorage_createAccessory(writer, first, second, 3, created, errorInfo), kSomeWarning);
    EXPECT_EQ(created.text(), "00000001-abcd-ef01-fedc-0001020304ba");
}

TEST_F(tStoredHardwareTest, aVirtualDataSheetKeepsEveryByte)
{
    const std::string bits("\x81\0\x02\0", 4);
    EXPECT_EQ(DAQStorage_addVirtualTeds(writer, tHostText(" ai0 "), tHostText(bits), errorInfo), 0);
    EXPECT_THAT(operations(), ElementsAre("addVirtualTedsBitstream(<lab>,  ai0 , " + bits + ")"));
}

TEST_F(tStoredHardwareTest, eachAnswerGoesToItsOwnOutput)
{
    script("getTedsTemplateID", {.results = {1, 25}});
    script("getVRBModuleAISupportCapabilities", {.results = {4, 5, 6}});
    script("getDeviceResources", {.results = {9, listOf({3, 1})}});
    script("getSupportedVRBModules", {.results = {listOf({"b", "a"})}});
    uint32_t values[3] = {};
    tHostArray<uint32_t> resources(kNullHandle);
    tHostTextArray modules{"old"};

    EXPECT_EQ(DAQStorage_getTedsTemplateID(session, tHostText("ai0"), &values[0], &values[1], errorInfo), 0);
    EXPECT_THAT(values, ElementsAre(1, 25, 0));
    EXPECT_EQ(DAQStorage_getVRBModuleAISupportCapabilities(session, {}, &values[0], &values[1], &values[2], errorInfo),
              0);
    EXPECT_THAT(values, ElementsAre(4, 5, 6));
    EXPECT_EQ(DAQStorage_getDeviceResources(session, first, -1, resources, errorInfo), 0);
    EXPECT_THAT(resources.values(), ElementsAre(3, 1));
    EXPECT_EQ(DAQStorage_getVRBModuleTypes(session, 0, modules, errorInfo), 0);
    EXPECT_THAT(modules.texts(), ElementsAre("b", "a"));
    EXPECT_EQ(DAQStorage_getVRBModuleTypes(session, 0, nullptr, errorInfo), -50352);
}

TEST_F(tStoredHardwareTest, waitingForADeviceTakesNoLock)
{
    const tHostText location(std::string("lab\0ignored", 11));
    EXPECT_EQ(DAQStorage_waitForDeviceToLoad(location, first, 30, errorInfo), 0);
    EXPECT_THAT(operations(), ElementsAre("waitForDeviceToLoad(lab, " + kFirstID + ", 30)"));
    EXPECT_THAT(orderOf({"lockWriters", "lockSessions"}), IsEmpty());
}

TEST_F(tStoredHardwareTest, immediateOperationsTrimAndConvertTheSecondTextFirst)
{
    tHostText a(" a a\t"), b("long enough to allocate"), none(kNullHandle), error(kNullHandle);
    EXPECT_EQ(DAQHardwareInvokeAddZAMPModule(a, b, UINT32_MAX, none, a, -1, a, error), 0);
    platformAllocations.failNth(1);
    EXPECT_EQ(DAQHardwareInvokeAddZAMPModule(a, b, 0, a, a, 0, a, error), -50352);
    EXPECT_THAT(error.text(), HasSubstr("qovnaiu vnhardwareInvoke"));
    EXPECT_EQ(DAQHardwareInvokeDeleteZAMPChassis(nullptr, error), -200604);
    EXPECT_THAT(operations(),
                ElementsAre("MAPIHardwareInvokeAddZAMPModule(a a, long enough to allocate, 4294967295, , a a, -1, a a)",
                            "MAPIHardwareInvokeAddZAMPModule(, , 0, , , 0, )"));
}

using tExportImportTest = tStoreTest;

TEST_F(tExportImportTest, namesTheFormatAndPassesTheFlagAsItIs)
{
    const tHostText a("a "), b("b");
    EXPECT_EQ(DAQExportConfigurationIni(a, nullptr, nullptr, b, 200, errorInfo), 0);
    EXPECT_EQ(DAQExportConfigurationTabDelimited(a, nullptr, nullptr, b, 0, errorInfo), 0);
    EXPECT_EQ(DAQImportConfigurationIni(a, b, 2, errorInfo), 0);
    EXPECT_EQ(DAQImportConfigurationTabDelimited(a, b, 0, errorInfo), 0);
    EXPECT_THAT(operations(), ElementsAre("exportTasksChannelsScalesToFile(a , b, 0, 200)",
                                          "exportTasksChannelsScalesToFile(a , b, 1, 0)",
                                          "importTasksChannelsScalesFromFile(a , 0, b, 2)",
                                          "importTasksChannelsScalesFromFile(a , 1, b, 0)"));
}

} // namespace
} // namespace nTest
