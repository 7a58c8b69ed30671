#include "qovnai/taskSaving.h"
#include "qovnai/tasks.h"
#include "support/tHostTest.h"

namespace nTest {
namespace {

using tSavingTest = tTaskTest;

TEST_F(tSavingTest, savedTextReachesTheFrameworkAgainUnchanged)
{
    const std::string definition = "[oven]\nunits=\xC2\xB0"
                                   "C";
    script("MAPISaveTaskToUTF8INIString", {.results = {definition}});
    nHost::setSetting("QO-Kyrex.OfflineStorage", "store");
    tHostText text;
    ASSERT_EQ(DAQSaveTaskToIniString(nullptr, task, tHostText(" oven "), text, errorInfo), 0);

    const tRefnum refnum = nHost::newRefnum();
    ASSERT_EQ(DAQCreateTaskFromINI(refnum, tHostText("copy"), text), 0);
    EXPECT_THAT(operations(), ElementsAre("MAPISaveTaskToUTF8INIString(store, myTask, oven, 0)",
                                          "MAPICreateTaskFromINI(copy, " + definition + ")"));
    EXPECT_EQ(nHost::sessionOf(refnum), findTaskByName("copy"));
}

TEST_F(tSavingTest, olderSaveFillsInWhatItLacksAndOnlyItNamesTheTask)
{
    script("MAPISaveTask", {.code = kSomeError});
    DAQSaveTaskConfig(task, tHostText(" as "), 9, 2, errorInfo);
    EXPECT_THAT(errorInfo.text(), HasSubstr("myTask"));
    DAQSaveTask(task, tHostText(" as "), tHostText(" me"), 2, 3, 4, 5, errorInfo);
    EXPECT_THAT(errorInfo.text(), testing::EndsWith("MAPISaveTask:1"));
    EXPECT_THAT(operations(),
                ElementsAre("MAPISaveTask(myTask, as, , 2, 1, 1, 0)", "MAPISaveTask(myTask, as,  me, 2, 3, 4, 5)"));
}

TEST_F(tSavingTest, onlyTheIniTextIsNotAskedForAfterALockError)
{
    script("getTaskMutex", {.code = kSomeError});
    tHostText text("kept");
    EXPECT_EQ(DAQSaveTaskToString(nullptr, task, tHostText("t"), 3, text, errorInfo), kSomeError);
    EXPECT_EQ(DAQSaveTaskToIniString(nullptr, task, tHostText("t"), text, errorInfo), kSomeError);
    EXPECT_THAT(callsOf("MAPISaveTaskToString"), testing::SizeIs(1));
    EXPECT_THAT(callsOf("MAPISaveTaskToUTF8INIString"), IsEmpty());
    EXPECT_EQ(text.text(), "kept");
}

TEST_F(tSavingTest, assistantQueryAnswersNoAfterAnError)
{
    script("persistedTaskAssistantBLObPresent", {.code = kSomeError});
    uint32_t isPresent = 7;
    EXPECT_EQ(DAQPersistedTaskAssistantBLObPresent(tHostText("t"), &isPresent, errorInfo), kSomeError);
    EXPECT_EQ(isPresent, 0u);
}

} // namespace
} // namespace nTest
