#include "qovnai/tasks.h"
#include "qovnai/utilities.h"
#include "support/tHostTest.h"

namespace nTest {
namespace {

constexpr char kStoreFileKey[] = "QO-Kyrex.ApplicationStorageFile";
constexpr char kOfflineKey[] = "QO-Kyrex.OfflineStorage";

class tCreationTest : public tHostTest {
protected:
    int32_t create(uint8_t autoCleanup = 1)
    {
        return DAQCreateTask140(nullptr, refnum, tHostText(" name\t"), {}, autoCleanup, {}, errorInfo);
    }

    /// The store location, or the code of the failure.
    static std::string location(uint32_t application = 0)
    {
        tHostText text;
        const int32_t code = DAQGetProjectURLFromVN(&application, text);
        return code == 0 ? text.text() : std::to_string(code);
    }

    const tRefnum refnum = nHost::newRefnum();
    const std::string refnumText = tValue(refnum).text;
    tHostText errorInfo;
};

TEST_F(tCreationTest, taskIsRegisteredUnderItsRefnumUntilItIsDestroyed)
{
    nHost::setSetting(kOfflineKey, "offline");
    nLogger::switchOn();
    ASSERT_EQ(create(), 0);
    EXPECT_THAT(operations(), ElementsAre("MAPICreateTask(name, , , offline)"));
    EXPECT_EQ(nHost::sessionOf(refnum), findTaskByName("name"));
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("taskRefObjPtr:15=" + refnumText, "newTaskName:79= name\t",
                            "taskToCopy:79=", "autoCleanup:21/1=1", "channelList:79="));
    EXPECT_THAT(nLogger::lastRecord().results,
                ElementsAre("newTaskName:79= name\t", "extendedErrorInfoForQuillon:79="));

    EXPECT_EQ(DAQDestroyTask110(refnum, errorInfo), 0);
    EXPECT_EQ(nHost::sessionOf(refnum), nullptr);
    EXPECT_EQ(taskCount(), 0u);
    EXPECT_EQ(DAQDestroyTask110(refnum, errorInfo), 0);
    EXPECT_EQ(DAQDestroyTask110(tRefnum{12345}, errorInfo), -224505);
}

TEST_F(tCreationTest, destructionLeavesTheRefnumToATaskThatTookItOver)
{
    ASSERT_EQ(create(), 0);
    // As if another thread had destroyed the task too, and a third had made a new one under the refnum since.
    script("MAPIDestroyTask", {.during = [&] {
               clearScripts();
               EXPECT_EQ(DAQCreateTask110(refnum, tHostText("successor"), {}, 1, {}, errorInfo), 0);
           }});
    EXPECT_EQ(DAQDestroyTask110(refnum, errorInfo), 0);
    EXPECT_EQ(nHost::sessionOf(refnum), findTaskByName("successor"));
    EXPECT_EQ(taskCount(), 1u);
    EXPECT_EQ(DAQDestroyTask110(refnum, errorInfo), 0);
    EXPECT_EQ(taskCount(), 0u);
}

TEST_F(tCreationTest, eachGenerationOfHostGetsItsClassDescription)
{
    const auto registration = [&](const char* function, uint8_t autoCleanup) {
        clearJournal();
        create(autoCleanup);
        const std::string text = callsOf(function).at(0);
        DAQDestroyTask110(refnum, errorInfo);
        return text.substr(text.find('('));
    };
    const std::string all = ", qovnaiu.*, 1, DAQAutoCreateTask, DAQAutoCreateSessionWithVNContext, DAQAutoDestroyTask, "
                            "DAQRegisterEvent, DAQUnregisterEvent, 0)";
    const std::string few = ", qovnaiu.*, 1, DAQAutoCreateTask, DAQAutoDestroyTask)";

    EXPECT_EQ(registration("UDRegisterSesnKind4", 0), "(name, object, QODAQ, Task, 21, " + refnumText + ", 3" + all);
    script("OMIsUdrClassRegistered", {.code = 1});
    EXPECT_EQ(registration("UDRegisterSesnKind4", 7),
              "(name, object, Types.udr, Task, 21, " + refnumText + ", 2" + all);
    nHost::hideSymbol("OMIsUdrClassRegistered");
    EXPECT_THAT(registration("UDRegisterSesnKind4", 1), HasSubstr("QODAQ"));
    nHost::hideSymbol("UDRegisterSesnKind4");
    EXPECT_EQ(registration("UDRegisterSesnKind", 1), "(name, object, QODAQ, Task, 21, " + refnumText + ", 2" + few);
    nHost::hideSymbol("UDRegisterSesnKind");
    EXPECT_EQ(registration("UDRegisterSesn", 1), "(name, object, QODAQ, Task, " + refnumText + ", 2" + few);
}

TEST_F(tCreationTest, refusedRegistrationIsReportedWithTheNameAsGiven)
{
    script("UDRegisterSesnKind4", {.code = -1});
    EXPECT_EQ(create(), -224504);
    EXPECT_EQ(errorInfo.text(), "[English] -224504 qovnaiu vnTaskRegistration:129 name=\" name\t\"");
}

TEST_F(tCreationTest, numberedTaskGetsItsFinalNameBack)
{
    tHostText name;
    EXPECT_EQ(DAQCreateTask(name, {}, nullptr, {}, errorInfo), -200604);
    EXPECT_THAT(errorInfo.text(), HasSubstr("vntask:138"));
    EXPECT_THAT(operations(), IsEmpty());

    uint64_t number = 0;
    nLogger::switchOn();
    ASSERT_EQ(DAQCreateSwitchScanlist(name, tHostText("a->b"), &number, errorInfo), 0);
    EXPECT_EQ(name.text(), "_unnamedTask<0>");
    EXPECT_THAT(nLogger::lastRecord().results,
                ElementsAre("taskName:79=_unnamedTask<0>", "*deviceTaskID:1=" + std::to_string(number),
                            "extendedErrorInfoForQuillon:79="));
    EXPECT_EQ(DAQDestroyTask(reinterpret_cast<tTask*>(number), errorInfo), 0);
    EXPECT_EQ(taskCount(), 0u);

    script("MAPICreateTask", {.code = kSomeError});
    EXPECT_EQ(DAQCreateTask(name, {}, &number, {}, errorInfo), kSomeError);
    EXPECT_EQ(number, 0u);
}

TEST_F(tCreationTest, oneMissingWatchdogArrayEmptiesBoth)
{
    DAQCreateWatchdogTimerTask1620(refnum, tHostText("w"), tHostText("Dev1"), 1, 2, tHostTextArray{"line0"}, {},
                                   errorInfo);
    EXPECT_THAT(operations(), ElementsAre("CreateWatchdogTimerTask1620(w, Dev1, 2, [], [])"));
}

TEST_F(tCreationTest, hostCallbacksCreateQuietlyAndDestroyAfterAnAbort)
{
    tHostText name(" stored ");
    uint64_t session = 0;
    ASSERT_EQ(DAQAutoCreateTask(name, &session), 0);
    EXPECT_EQ(DAQAutoDestroyTask(reinterpret_cast<tTask*>(session)), 0);
    EXPECT_THAT(operations(),
                ElementsAre("MAPIAutoCreateTask(stored, 0, )", "MAPIAbort(stored)", "MAPIDestroyTask(stored)"));

    script("MAPIAutoCreateTask", {.code = kSomeError});
    EXPECT_EQ(DAQAutoCreateTask(name, &session), 0);
    EXPECT_EQ(session, 0u);

    EXPECT_EQ(DAQAutoCreateTask(nullptr, &session), 0);
    EXPECT_EQ(operations().back(), "getSessionForURL()");
    EXPECT_NE(session, 0u);
}

TEST_F(tCreationTest, storeFileIsMadeAbsoluteAndReadOnce)
{
    const std::pair<const char*, const char*> cases[] = {
        {"D:\\app.ini", "D:\\app.ini"},
        {"\\\\server\\app.ini", "\\\\server\\app.ini"},
        {"data\\app.ini", "C:\\Varnelo\\data\\app.ini"},
        {"", "C:\\Varnelo\\"},
    };
    for (const auto& entry : cases)
        expectInFreshProcess([&] {
            nHost::setSetting(kStoreFileKey, entry.first);
            EXPECT_EQ(location(), std::string("127.0.0.1:INIFILESTORAGE=") + entry.second);
            nHost::setSetting(kStoreFileKey, "E:\\other.ini");
            EXPECT_THAT(location(), testing::EndsWith(entry.second));
        });
}

TEST_F(tCreationTest, storeFileThatCannotBePlacedIsAnErrorUntilItCan)
{
    expectInFreshProcess([] {
        nHost::setSetting(kStoreFileKey, "app.ini");
        script("FAppPath", {.code = 1});
        EXPECT_EQ(location(), "-50150");
        clearScripts();
        EXPECT_THAT(location(), testing::EndsWith("C:\\Varnelo\\app.ini"));
    });
}

TEST_F(tCreationTest, missingApplicationIsAnErrorOnlyWhenOneWasNamed)
{
    script("TargetAppGetConfigSettings", {.code = kHostNoApplication});
    EXPECT_EQ(location(0), "");
    EXPECT_EQ(location(5), "-50150");
}

} // namespace
} // namespace nTest
