#include <thread>

#include "qokrxfu/taskControl.h"
#include "qovnai/events.h"
#include "qovnai/tasks.h"
#include "standin/qokrxfu/events.h"
#include "support/tHostTest.h"

namespace nTest {
namespace {

class tEventTest : public tTaskTest {
protected:
    tEventTest()
    {
        nHost::observeEvents([this, hostThread = std::this_thread::get_id()](void* session, int32_t event, void* data) {
            EXPECT_EQ(session, static_cast<tTask*>(task));
            EXPECT_NE(std::this_thread::get_id(), hostThread);
            posted.push_back(std::to_string(event) + describe(event, data));
        });
    }

    static std::string describe(int32_t event, void* data)
    {
        if (event != kDoneEvent)
            return data ? " " + std::to_string(*static_cast<uint32_t*>(data)) : "";
        auto& cluster = *static_cast<tHostErrorCluster*>(data);
        // The fixture notices if this is not disposed of.
        EXPECT_EQ(std::exchange(cluster.source, tHostText("source").release()), nullptr);
        return " " + std::to_string(cluster.isError) + " " + std::to_string(cluster.code);
    }

    int32_t registerEvent(int32_t event, uint32_t parameter = 0)
    {
        const void* const parameters[] = {&parameter};
        return DAQRegisterEvent(task, event, 1, parameters, errorInfo);
    }

    std::vector<std::string> posted;
};

TEST_F(tEventTest, eachOccurrenceReachesTheHostUntilItIsUnregisteredAndAStopFlushes)
{
    EXPECT_EQ(registerEvent(kSignalEvent, 12487), 0);
    EXPECT_EQ(registerEvent(kEveryNSamplesAcquiredEvent, 100), 0);
    EXPECT_EQ(registerEvent(kEveryNSamplesTransferredEvent, 50), 0);
    EXPECT_EQ(DAQRegisterEvent(task, kDoneEvent, 0, nullptr, errorInfo), 0);
    EXPECT_THAT(operations(), ElementsAre("registerSignalEvent(myTask, 12487, 0)",
                                          "registerEveryNSamplesAcqIntoBufferEvent(myTask, 100, 0)",
                                          "registerEveryNSamplesTransferredFromBufferEvent(myTask, 50, 0)",
                                          "registerDoneStatusEvent(myTask, 0)"));

    fireSignal(task, 2);
    fireEveryNSamples(task, kEveryNSamplesAcquiredEvent, 0);
    fireEveryNSamples(task, kEveryNSamplesAcquiredEvent, 2);
    fireEveryNSamples(task, kEveryNSamplesTransferredEvent, 1);
    fireDone(task, {});
    fireDone(task, 7);
    fireDone(task, -7);
    EXPECT_THAT(posted, ElementsAre("12575", "12575", "12580 100", "12580 100", "12581 50", "12576 0 0", "12576 0 7",
                                    "12576 1 -7"));

    EXPECT_EQ(DAQControl(task, kStop, errorInfo), 0);
    EXPECT_EQ(callsOf("OMFlushPendingEvents").size(), 1u);

    EXPECT_EQ(DAQUnregisterEvent(task, kSignalEvent), 0);
    EXPECT_FALSE(fireSignal(task, 1));
    EXPECT_TRUE(fireDone(task, {}));
}

TEST_F(tEventTest, aNotifierKeepsTheLibraryThatItChoseAndOutlastsARefusedPost)
{
    EXPECT_EQ(registerEvent(kDoneEvent), 0);
    script("OMIsUdrClassRegistered", {.code = 1});
    EXPECT_EQ(registerEvent(kSignalEvent), 0);

    script("OMEventFired", {.code = 1});
    fireDone(task, {});
    fireSignal(task, 2);
    EXPECT_THAT(callsOf("OMEventFired"),
                ElementsAre(HasSubstr("QODAQ, Task, 12576"), HasSubstr("Types.udr, Task, 12575"),
                            HasSubstr("Types.udr, Task, 12575")));
}

TEST_F(tEventTest, olderHostsGetNoEvents)
{
    nHost::hideSymbol("OMEventFired");
    nHost::hideSymbol("OMIsUdrClassRegistered");
    EXPECT_EQ(registerEvent(kDoneEvent), 0);
    EXPECT_TRUE(fireDone(task, {}));
    EXPECT_THAT(posted, IsEmpty());

    nHost::hideSymbol("OMFlushPendingEvents");
    EXPECT_EQ(registerEvent(42), -201000);
    EXPECT_THAT(errorInfo.text(), HasSubstr("KyrexEventRegistration:56"));
}

TEST_F(tEventTest, nothingIsRegisteredWithoutAKnownEventItsParameterAndMemory)
{
    EXPECT_EQ(registerEvent(42), 0);

    const uint32_t value = 1;
    const void* const parameters[] = {&value, nullptr};
    for (const int32_t event : {kSignalEvent, kEveryNSamplesAcquiredEvent, kEveryNSamplesTransferredEvent}) {
        EXPECT_EQ(DAQRegisterEvent(task, event, 1, nullptr, errorInfo), -200604);
        EXPECT_EQ(DAQRegisterEvent(task, event, 1, parameters + 1, errorInfo), -200604);
        EXPECT_EQ(DAQRegisterEvent(task, event, 0, parameters, errorInfo), -200604);
        platformAllocations.failNth(1);
        EXPECT_EQ(registerEvent(event), -50352);
    }
    EXPECT_THAT(operations(), IsEmpty());
}

TEST_F(tEventTest, theLogShowsTheErrorTextAsItCame)
{
    nLogger::switchOn();
    script("registerDoneStatusEvent", {.code = kSomeError});
    tHostText earlier("earlier");
    EXPECT_EQ(DAQRegisterEvent(task, kDoneEvent, 3, nullptr, earlier), kSomeError);
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("taskName:79=myTask", "event:79=DoneStatus", "nParams:3=3"));
    EXPECT_THAT(nLogger::lastRecord().results, ElementsAre("extendedErrorInfo:79=earlier"));
    EXPECT_THAT(earlier.text(), HasSubstr("myTask"));
}

} // namespace
} // namespace nTest
