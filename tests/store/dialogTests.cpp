#include "qovnai/storeDialogs.h"
#include "store/tStoreTest.h"

namespace nTest {
namespace {

class tDialogTest : public tStoreTest {
protected:
    tDialogTest()
    {
        EXPECT_EQ(DAQStorage_getConfigUISession("lab", 0, &dialog), 0);
        EXPECT_EQ(DAQStorage_getConfigUISourceStorageSessionToken(dialog, &source, errorInfo), 0);
        EXPECT_EQ(DAQStorage_getConfigUIInMemoryStorageWriterToken(dialog, &inMemory, errorInfo), 0);
        clearJournal();
    }

    tStoreToken dialog = 0, source = 0, inMemory = 0;
};

TEST_F(tDialogTest, savesOneObjectOrAllAndReverts)
{
    const tHostText kept(addDevice(inMemory, "kept"));
    const tHostText dropped(addDevice(inMemory, "dropped"));
    tHostText saved, match("old");
    uint32_t value = 0;

    EXPECT_EQ(DAQStorage_saveConfigUISessionChanges(dialog, kept, saved, errorInfo), 0);
    EXPECT_THAT(deviceNames(source), ElementsAre("kept"));
    EXPECT_EQ(DAQStorage_getMatchingSourceSessionObjectGUID(dialog, dropped, match, &value, errorInfo),
              kStandInNoSuchObject);
    EXPECT_EQ(match.text(), "old");
    EXPECT_EQ(DAQStorage_getMatchingInMemorySessionObjectGUID(dialog, dropped, match, errorInfo), 0);
    EXPECT_EQ(match.text(), dropped.text());

    EXPECT_EQ(DAQStorage_revertConfigUISessionChanges(dialog, errorInfo), 0);
    addDevice(inMemory, "later");
    EXPECT_EQ(DAQStorage_saveAllConfigUISessionChanges(dialog, errorInfo), 0);
    EXPECT_THAT(deviceNames(source), ElementsAre("kept", "later"));
    EXPECT_EQ(DAQStorage_deleteObjectFromSourceStorage(dialog, saved, errorInfo), 0);
    EXPECT_THAT(deviceNames(source), ElementsAre("later"));
}

TEST_F(tDialogTest, releasingItEndsItsTokens)
{
    EXPECT_EQ(dialog, 0xC0000000);
    EXPECT_EQ(DAQStorage_releaseConfigUISession(dialog), 0);
    EXPECT_EQ(storeAt("lab").openCount, 0);
    EXPECT_EQ(DAQStorage_releaseConfigUISession(dialog), kBadToken);
    EXPECT_EQ(DAQStorage_save(inMemory, errorInfo), kBadToken);
}

TEST_F(tDialogTest, aNewObjectsIdentifiersArePassedSwapped)
{
    tHostText created;
    EXPECT_EQ(
        DAQStorage_createNewObject(dialog, tHostText(kFirstID), tHostText(kSecondID), 3, 4, 5, created, errorInfo), 0);
    EXPECT_EQ(created.text().size(), 36u);
    EXPECT_EQ(DAQStorage_createNewObject(dialog, {}, tHostText(kSecondID), 3, 4, 5, created, errorInfo),
              kBadIdentifier);
    EXPECT_THAT(operations(),
                ElementsAre("createNewObjectForInMemoryStorage(" + kSecondID + ", " + kFirstID + ", 3, 4, 5)",
                            "createNewObjectForInMemoryStorage(" + kZeroID + ", " + kZeroID + ", 3, 4, 5)"));
}

TEST_F(tDialogTest, aNullLocationIsTheEmptyOne)
{
    tHostText location("old");
    EXPECT_EQ(DAQStorage_getConfigUISession(nullptr, 0, &dialog), 0);
    EXPECT_EQ(DAQStorage_getConfigUISessionURL(dialog, 0, location, errorInfo), 0);
    EXPECT_EQ(location.text(), "");
}

TEST_F(tDialogTest, failedOpeningsLeaveNothingOpen)
{
    tStoreToken token = 7;
    script("tConfigUIStorageSessionAccessor", {.code = kSomeError});
    EXPECT_EQ(DAQStorage_getConfigUISession("plant", 0, &token), kSomeError);
    clearScripts();
    platformAllocations.failNth(1);
    EXPECT_EQ(DAQStorage_getConfigUISession("plant", 0, &token), -50352);
    EXPECT_EQ(token, 7u);

    getConfigUISessionTokenManager().status = kSomeError;
    EXPECT_EQ(DAQStorage_getConfigUISession("plant", 0, &token), kSomeError);
    EXPECT_EQ(token, 0xCFFFFFFF);
    EXPECT_EQ(storeAt("plant").openCount, 0);

    // Of the calls on an open session, only the token queries ask how the manager is.
    EXPECT_EQ(DAQStorage_getConfigUISourceStorageSessionToken(dialog, &token, errorInfo), kSomeError);
    EXPECT_EQ(DAQStorage_revertConfigUISessionChanges(dialog, errorInfo), 0);
}

} // namespace
} // namespace nTest
