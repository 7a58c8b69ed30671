#include <future>
#include <thread>

#include "qovnai/storeDialogs.h"
#include "store/tStoreTest.h"

namespace nTest {
namespace {

using tTokenTest = tStoreTest;
using tSessionTable = nQOZEV100::tSessionTokenManager::tTable;
using tWriterTable = nQOZEV100::tSessionWriterTokenManager::tTable;

constexpr tStoreToken kFirstWriter = 0xCCCC0000;
constexpr tStoreToken kLastWriter = 0xCCCCFFFE;
constexpr tStoreToken kNoWriter = 0xCCCCFFFF;

int32_t readThrough(tStoreToken token)
{
    uint64_t changeNumber = 0;
    return DAQStorage_getLastChangeNumber(token, &changeNumber, {});
}

std::vector<std::string> steps()
{
    const auto order = orderOf({"lockWriters", "lockSessions", "unlockWriters", "unlockSessions", "beginReadOperation",
                                "endReadOperation", "getLastChangeNumber", "save"});
    clearJournal();
    return order;
}

TEST_F(tTokenTest, tokensCountUpAndAReleasedOneStaysInvalid)
{
    EXPECT_EQ(openSession(), 0xCC000000);
    EXPECT_EQ(DAQStorage_releaseSession(0xCC000000, errorInfo), 0);
    EXPECT_EQ(storeAt("lab").openCount, 0);
    EXPECT_EQ(openSession(), 0xCC000001);
    EXPECT_EQ(DAQStorage_releaseSession(0xCC000000, errorInfo), kBadToken);
    EXPECT_THAT(errorInfo.text(), HasSubstr("-50020"));
    EXPECT_EQ(storeAt("lab").openCount, 1);
}

TEST_F(tTokenTest, staleOrForeignTokensTouchNothingAndBlockNoOtherThread)
{
    const tStoreToken session = openSession();
    const tStoreToken stale = openWriter(session);
    EXPECT_EQ(DAQStorage_releaseSessionWriter(stale, errorInfo), 0);
    clearJournal();

    int32_t value = 7;
    tHostText created("old");
    EXPECT_EQ(DAQStorage_getAttributeI32(stale, tHostText(kFirstID), 1, &value, errorInfo), kBadToken);
    EXPECT_EQ(DAQStorage_createPYNECable(session, 0, created, errorInfo), kBadToken);
    EXPECT_EQ(DAQStorage_saveAllConfigUISessionChanges(session, errorInfo), kBadToken);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(created.text(), "old");
    EXPECT_THAT(operations(), IsEmpty());
    EXPECT_EQ(DAQStorage_releaseSessionWriter(stale, errorInfo), kBadToken);

    tStoreToken writer = 0;
    EXPECT_EQ(DAQStorage_getSessionWriter(stale, &writer, errorInfo), kBadToken);
    EXPECT_EQ(writer, kNoWriter);

    const auto useAllLocks = [&] {
        return readThrough(session) == 0 && DAQStorage_releaseConfigUISession(0) == kBadToken;
    };
    EXPECT_TRUE(std::async(std::launch::async, useAllLocks).get());
}

TEST_F(tTokenTest, workHappensUnderTheLocksAndAWriterTokenWinsOverASessionToken)
{
    getSessionTokenManager().table = tSessionTable(kFirstWriter);
    const tStoreToken token = openSession();
    clearJournal();
    EXPECT_EQ(readThrough(token), 0);
    EXPECT_THAT(steps(), ElementsAre("lockWriters", "lockSessions", "beginReadOperation", "getLastChangeNumber",
                                     "endReadOperation", "unlockSessions", "unlockWriters"));

    ASSERT_EQ(openWriter(token), token);
    clearJournal();
    EXPECT_EQ(readThrough(token), 0);
    EXPECT_THAT(steps(),
                ElementsAre("lockWriters", "lockSessions", "getLastChangeNumber", "unlockSessions", "unlockWriters"));
    EXPECT_EQ(DAQStorage_save(token, errorInfo), 0);
    EXPECT_THAT(steps(), ElementsAre("lockWriters", "save", "unlockWriters"));
}

TEST_F(tTokenTest, whatWasNotBegunIsNotEnded)
{
    const tStoreToken session = openSession();
    const struct {
        const char* failing;
        std::vector<std::string> steps;
    } cases[] = {
        {"lockWriters", {"lockWriters"}},
        {"lockSessions", {"lockWriters", "lockSessions", "unlockWriters"}},
        {"beginReadOperation",
         {"lockWriters", "lockSessions", "beginReadOperation", "unlockSessions", "unlockWriters"}},
    };
    for (const auto& [failing, expected] : cases) {
        clearJournal();
        script(failing, {.code = kSomeError});
        EXPECT_EQ(readThrough(session), kSomeError) << failing;
        EXPECT_EQ(steps(), expected);
        clearScripts();
    }

    script("endReadOperation", {.code = kSomeError});
    EXPECT_EQ(readThrough(session), 0);
}

TEST_F(tTokenTest, theWriterRangeRunsOutAndIsUsedAgain)
{
    const tStoreToken session = openSession();
    journalIsOn = false;
    for (tStoreToken expected = kFirstWriter; expected <= kLastWriter; ++expected)
        ASSERT_EQ(openWriter(session), expected);

    tStoreToken writer = 0;
    EXPECT_EQ(DAQStorage_getSessionWriter(session, &writer, errorInfo), -50150);
    EXPECT_EQ(writer, kNoWriter);
    EXPECT_EQ(storeAt("lab").operationCount, 65535) << "the writer without a token must be ended";

    for (const tStoreToken freed : {kFirstWriter + 900, kFirstWriter + 5}) {
        EXPECT_EQ(DAQStorage_releaseSessionWriter(freed, errorInfo), 0);
        EXPECT_EQ(openWriter(session), freed);
    }
}

TEST_F(tTokenTest, afterTheFirstWrapRecentlyFreedTokensAreHeldBack)
{
    // Three tokens, starting at the second, and a ring of one slot.
    nQOZEV100::tTokenTable<int, 10, 12> table(11, 1);
    int object = 0;
    tStatus2 status;
    const auto insert = [&] { return table.insert(&object, status); };

    EXPECT_EQ(insert(), 11u);
    EXPECT_EQ(insert(), 12u);
    EXPECT_EQ(insert(), 10u);
    table.remove(11, status);
    EXPECT_EQ(insert(), table.kNone);
    EXPECT_EQ(status.getCode(), -50150);

    status.clear();
    table.remove(12, status);
    EXPECT_EQ(insert(), 11u);
    EXPECT_THAT(std::vector(table.liveTokens().begin(), table.liveTokens().end()), ElementsAre(10, 11));
}

TEST_F(tTokenTest, aSessionThatGetsNoTokenIsClosedAgain)
{
    tStoreToken token = 7;
    script("getSession", {.code = kSomeError});
    EXPECT_EQ(DAQStorage_getSession({}, &token, errorInfo), kSomeError);
    EXPECT_EQ(token, 7u);
    clearScripts();

    // The map's node, then the list's. Each failure passes a token over.
    for (const int allocation : {1, 2}) {
        platformAllocations.failNth(allocation);
        EXPECT_EQ(DAQStorage_getSession({}, &token, errorInfo), -50352);
        EXPECT_EQ(errorInfo.text(), "[English] -50352") << "a bare code";
        EXPECT_EQ(token, 0xCCFFFFFF);
        EXPECT_EQ(storeAt("").openCount, 0);
    }
    EXPECT_EQ(readThrough(0xCC000001), kBadToken);
    EXPECT_EQ(openSession(), 0xCC000002);
}

TEST_F(tTokenTest, aManagersOwnErrorStopsItsOperationsButNotTheUseOfAToken)
{
    const tStoreToken writer = openWriter(openSession());
    getSessionWriterTokenManager().status = kSomeError;
    EXPECT_EQ(DAQStorage_releaseSessionWriter(writer, errorInfo), kSomeError);
    EXPECT_EQ(DAQStorage_save(writer, errorInfo), 0);
    EXPECT_EQ(readThrough(writer), 0);
}

TEST_F(tTokenTest, readersWritersAndDialogsRunOnSeveralThreads)
{
    const tStoreToken sharedWriter = openWriter(openSession());
    const tHostText device(addDevice(sharedWriter, "shared"));
    // The journal's own mutex would order the threads and hide a race.
    journalIsOn = false;

    const auto work = [&](uint32_t attribute) {
        for (int32_t round = 0; round < 200; ++round) {
            tStoreToken session = 0, writer = 0, dialog = 0;
            int32_t value = -1;
            uint32_t simulatable = 0;
            ASSERT_EQ(DAQStorage_getSession({}, &session, {}), 0);
            ASSERT_EQ(DAQStorage_getSessionWriter(session, &writer, {}), 0);
            ASSERT_EQ(DAQStorage_getConfigUISession("", 0, &dialog), 0);
            ASSERT_EQ(DAQStorage_setAttributeI32(sharedWriter, device, attribute, round, {}), 0);
            ASSERT_EQ(DAQStorage_getAttributeI32(sharedWriter, device, attribute, &value, {}), 0);
            ASSERT_EQ(value, round);
            ASSERT_EQ(DAQStorage_isSimulatableInDestination(session, device, writer, &simulatable, {}), 0);
            ASSERT_EQ(DAQStorage_saveAllConfigUISessionChanges(dialog, {}), 0);
            ASSERT_EQ(DAQStorage_releaseConfigUISession(dialog), 0);
            ASSERT_EQ(DAQStorage_releaseSessionWriter(writer, {}), 0);
            ASSERT_EQ(DAQStorage_releaseSession(session, {}), 0);
        }
    };
    std::vector<std::jthread> threads;
    for (uint32_t attribute = 1; attribute <= 4; ++attribute)
        threads.emplace_back(work, attribute);
}

} // namespace
} // namespace nTest
