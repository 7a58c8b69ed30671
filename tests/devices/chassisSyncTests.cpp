#include <thread>

#include "qovnai/chassisSync.h"
#include "standin/qokrxfu/chassisSync.h"
#include "support/tHostTest.h"

namespace nTest {
namespace {

class tChassisSyncTest : public tHostTest {
protected:
    int32_t findDisconnected()
    {
        return DAQAreConfiguredKBOLTSyncConnectionsDisconnected(tHostText(" Chassis1 "), 2.5, &any, found, errorInfo);
    }

    // The outputs start with values that no search gives, so a test can tell an untouched output
    // from a written one.
    uint8_t any = 9;
    tHostTextArray found{"stale"};
    tHostText errorInfo;
};

TEST_F(tChassisSyncTest, connectionsAreJoinedUntrimmed)
{
    nLogger::switchOn();
    EXPECT_EQ(DAQRemoveKBOLTSyncConnections(nullptr, errorInfo), 0);
    EXPECT_THAT(nLogger::lastRecord().parameters, IsEmpty());
    EXPECT_EQ(DAQAddKBOLTSyncConnections(tHostTextArray{" a", "b "}, errorInfo), 0);
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("connections.size:3=2", "connections[0]:79= a", "connections[1]:79=b "));
    // The two names become one text joined by a comma alone, so their outer blanks survive, unlike
    // those of the chassis name in a search.
    EXPECT_THAT(operations(), ElementsAre("removeKBOLTSyncConnections(, )", "addKBOLTSyncConnections(,  a, b )"));
}

TEST_F(tChassisSyncTest, searchCanBeAbortedOnlyWhileItsSessionIsOpen)
{
    nLogger::switchOn();
    // One text carries all ports. It is split at the comma and the blank after it is dropped,
    // which gives portA and portB.
    script("doKBOLTSyncFindDisconnected", {.results = {"portA, portB"}});
    EXPECT_EQ(findDisconnected(), 0);
    EXPECT_THAT(found.texts(), ElementsAre("portA", "portB"));
    EXPECT_THAT(operations(), ElementsAre("openKBOLTSyncSession(, Chassis1)", "doKBOLTSyncFindDisconnected(1, 2.5)",
                                          "closeKBOLTSyncSession(1)"));
    // The cleanup is set after the session opens and set again before it closes, so an abort
    // cannot reach a session that has ended.
    const std::vector<std::string> steps = {"openKBOLTSyncSession", "RTSetCleanupProc", "doKBOLTSyncFindDisconnected",
                                            "RTSetCleanupProc", "closeKBOLTSyncSession"};
    EXPECT_EQ(orderOf(steps), steps);
    EXPECT_EQ(nLogger::lastRecord().apiName, "DAQVerifyKBOLTSyncConnections");
    EXPECT_THAT(nLogger::lastRecord().results,
                ElementsAre("*disconnectedPortsExistOut:9=1", "disconnectedPortsOut.size:3=2",
                            "disconnectedPortsOut[0]:79=portA", "disconnectedPortsOut[1]:79=portB", testing::_));

    // Without a scripted port the search succeeds with nothing found, and the array is emptied
    // rather than left alone.
    clearScripts();
    EXPECT_EQ(findDisconnected(), 0);
    EXPECT_EQ(any, 0);
    EXPECT_THAT(found.texts(), IsEmpty());
}

TEST_F(tChassisSyncTest, stoppingTheProgramEndsABlockedSearch)
{
    nLogger::switchOn();
    blockSyncSearches();
    // The search below blocks its own thread, so a second one waits for the registered cleanup and
    // fires it as a stopping host would.
    std::thread host([] { EXPECT_EQ(nHost::waitForCleanup().value().fire(), 0); });
    EXPECT_EQ(DAQAutoConfigureKBOLTSyncConnections(tHostText("Chassis1"), -1, found, errorInfo), kStandInAborted);
    host.join();

    // An aborted search leaves the array as it was.
    EXPECT_THAT(found.texts(), ElementsAre("stale"));
    EXPECT_THAT(callsOf("abortKBOLTSyncSessionOperation"), ElementsAre("abortKBOLTSyncSessionOperation(1)"));
    EXPECT_EQ(operations().back(), "closeKBOLTSyncSession(1)");
    EXPECT_EQ(nHost::cleanupCount(), 0u);
    EXPECT_EQ(nLogger::lastRecord().apiName, "DAQAbortKBOLTSyncOperation");
}

TEST_F(tChassisSyncTest, refusedRegistrationStillClosesTheSession)
{
    script("RTSetCleanupProc", {.code = 1});
    EXPECT_EQ(findDisconnected(), -201452);
    EXPECT_THAT(errorInfo.text(), HasSubstr("qovnaiu vnkBoltSyncConnections"));
    EXPECT_EQ(any, 0);
    // A cleanup that was never registered is not removed either, hence one call instead of two.
    EXPECT_EQ(callsOf("RTSetCleanupProc").size(), 1u);
    EXPECT_EQ(operations().size(), 3u);
}

} // namespace
} // namespace nTest
