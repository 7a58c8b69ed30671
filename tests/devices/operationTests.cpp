#include "qovnai/buffers.h"
#include "qovnai/chassisSync.h"
#include "qovnai/metaRouting.h"
#include "qovnai/networkDevices.h"
#include "qovnai/switches.h"
#include "qovnai/terminalRouting.h"
#include "support/tHostTest.h"

namespace nTest {
namespace {

class tDeviceOperationTest : public tTaskTest {
protected:
    tDeviceOperationTest() { nLogger::switchOn(); }
};

TEST_F(tDeviceOperationTest, routingLogsTheModifierByNameAndTheErrorTextAsGiven)
{
    EXPECT_EQ(DAQConnectTerminals(tHostText(" PFI0"), tHostText("PFI1\n"), 1, errorInfo), 0);
    EXPECT_THAT(
        nLogger::lastRecord().parameters,
        ElementsAre("sourceTerminal:79= PFI0", "destinationTerminal:79=PFI1\n", "modifySignal:79=InvertPolarityYes"));

    // The second call fails and uses a modifier without a name: 1 is logged as InvertPolarityYes,
    // 2 as an empty text, while the framework still receives the number.
    script("MAPIDAQConnectTerminals", {.code = kSomeError});
    const tHostText earlier("earlier");
    EXPECT_EQ(DAQConnectTerminals({}, {}, 2, earlier), kSomeError);
    EXPECT_EQ(nLogger::lastRecord().parameters.at(2), "modifySignal:79=");
    EXPECT_THAT(nLogger::lastRecord().results, ElementsAre("extErrorInfo:79=earlier"));
    EXPECT_THAT(operations(), ElementsAre("MAPIDAQConnectTerminals(PFI0, PFI1, 1)", "MAPIDAQConnectTerminals(, , 2)"));
}

TEST_F(tDeviceOperationTest, bufferSizeIsWidenedWithoutSignUnderTheLock)
{
    // The check runs inside the framework call, the moment at which the task must be locked
    // exactly once.
    script("MAPIOutputBufferConfig", {.during = [&] { EXPECT_EQ(task->lockRecord.lockCount, 1); }});
    EXPECT_EQ(DAQOutputBufferConfig(task, UINT32_MAX, tHostText(" wave "), errorInfo), 0);
    // UINT32_MAX must arrive as 4294967295. A signed conversion on the way would show it as -1.
    EXPECT_THAT(operations(), ElementsAre("MAPIOutputBufferConfig(myTask, 4294967295, wave)"));
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("taskName:79=myTask", "bufferSize:1=4294967295", "bufferName:79= wave "));
}

TEST_F(tDeviceOperationTest, addedNetworkDeviceGivesItsName)
{
    script("MAPIAddNetworkDevice", {.results = {"Chassis7"}});
    // Starting from a null handle makes the export create the string for the name itself.
    tHostText name(kNullHandle);
    EXPECT_EQ(DAQAddNetworkDevice(tHostText(" 10.0.0.7"), 2, {}, 1.5, name, errorInfo), 0);
    EXPECT_EQ(name.text(), "Chassis7");
    // Two filter calls match the two text inputs, the address and the empty device name.
    EXPECT_EQ(callsOf("filterWhiteSpaceW").size(), 2u);
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("ipAddressOrHostname:79= 10.0.0.7", "attemptReservation:21/1=2",
                            "deviceName:79=", "timeout:19=1.5"));
    EXPECT_EQ(nLogger::lastRecord().results.at(0), "deviceNameOut:79=Chassis7");

    // With no place for the name the call fails before the framework is reached, so the operations
    // below still show just the first call.
    EXPECT_EQ(DAQAddNetworkDevice({}, 0, {}, 0, nullptr, errorInfo), -200604);
    EXPECT_THAT(operations(), ElementsAre("MAPIAddNetworkDevice(10.0.0.7, 2, , 1.5)"));
}

TEST_F(tDeviceOperationTest, routingInformationPassesThroughUnlogged)
{
    // The scripted 7 is the object that the open call hands out, and the later calls must pass it
    // on.
    script("MAPIDAQmetaRoutingOpen", {.results = {7}});
    script("MAPIDAQmetaRoutingGetU32Attribute", {.results = {99}});
    script("MAPIDAQmetaRoutingGetStringAttribute", {.results = {" as held "}});
    uint32_t object = 0;
    uint32_t number = 0;
    tHostText value("old");
    EXPECT_EQ(DAQmetaRoutingOpen(&object, errorInfo), 0);
    EXPECT_EQ(DAQmetaRoutingSetStringAttribute(object, 1, tHostText(" PFI0 "), errorInfo), 0);
    EXPECT_EQ(DAQmetaRoutingGetStringAttribute(object, 2, value, errorInfo), 0);
    EXPECT_EQ(DAQmetaRoutingGetU32Attribute(object, 3, &number, errorInfo), 0);
    EXPECT_EQ(DAQmetaRoutingClose(object, errorInfo), 0);

    EXPECT_EQ(operations().at(1), "MAPIDAQmetaRoutingSetStringAttribute(7, 1, PFI0)");
    // Trimming applies to the input alone: " PFI0 " was sent as PFI0, but a value that is read
    // keeps its blanks.
    EXPECT_EQ(value.text(), " as held ");
    EXPECT_EQ(number, 99u);
    // Logging is on for this fixture, so an empty log shows that these exports write no records.
    EXPECT_THAT(nLogger::records(), IsEmpty());
}

TEST_F(tDeviceOperationTest, aTextThatCannotBeStoredIsReportedInTheExportsOwnSource)
{
    nLogger::switchOn(false);
    // A short text could fit inside the string object itself, and then its copy would need no
    // allocation that can fail.
    const tHostText text("a text long enough to be stored apart from its string");
    tHostText path;
    int32_t pathStatus = 0;
    tHostTextArray found;
    // Pairs the source expected in the error text with the call that has to report it.
    const tSourcedCall cases[] = {
        {"vnimmediateRouting:0", [&] { return DAQTristateOutputTerminal(text, errorInfo); }},
        {"vnimmediateSwitching:0", [&] { return DAQSwitchConnectMultiple(text, 0, errorInfo); }},
        {"vnimmediateSwitching:0", [&] { return DAQSwitchFindPath(text, {}, path, &pathStatus, errorInfo); }},
        {"vnnetwork:0", [&] { return DAQDeleteNetworkDevice(text, errorInfo); }},
        {"vnbufferConfig:0", [&] { return DAQOutputBufferConfig(task, 1, text, errorInfo); }},
        {"vnmetaRouting:0", [&] { return DAQmetaRoutingSetStringAttribute(1, 2, text, errorInfo); }},
        {"vnkBoltSyncConnections:0", [&] { return DAQAutoConfigureKBOLTSyncConnections(text, 1, found, errorInfo); }},
    };
    expectOutOfMemoryFrom(cases, errorInfo);
}

} // namespace
} // namespace nTest
