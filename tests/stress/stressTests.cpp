// Many tasks, many threads, and a long life.
#include <thread>

#include "qovnai/channels.h"
#include "qovnai/read.h"
#include "qovnai/tasks.h"
#include "qovnai/timing.h"
#include "qovnai/write.h"
#include "standin/qokrxfu/memory.h"
#include "standin/qokrxfu/transfer.h"
#include "support/tHostTest.h"

namespace nTest {
namespace {

constexpr uint32_t kDifferential = 10106;
constexpr uint32_t kVolts = 10348;
constexpr int32_t kRisingEdge = 10280;
constexpr int32_t kContinuous = 10123;
constexpr uint32_t kStart = 0;
constexpr uint32_t kAbort = 6;
constexpr double kTimeout = 10;
constexpr int32_t kSamples = 8;

/// A task with an input and an output, as a host program would make it. Each step gives a status.
class tMeasurement {
public:
    int32_t create(const std::string& name)
    {
        return DAQCreateTask140(nullptr, _refnum, tHostText(name), {}, true, {}, _errorInfo);
    }
    int32_t addInput()
    {
        return DAQCreateAIVoltageChan(nullptr, _refnum, tHostText("Dev1/ai0:1"), {}, kDifferential, -10, 10, kVolts, {},
                                      _names, _errorInfo);
    }
    int32_t addOutput()
    {
        return DAQCreateAOVoltageChan(nullptr, _refnum, tHostText("Dev1/ao0"), {}, kDifferential, -10, 10, kVolts, {},
                                      _names, _errorInfo);
    }
    int32_t setClock() { return DAQCfgSampClkTiming(task(), {}, 1000, kRisingEdge, kContinuous, kSamples, _errorInfo); }
    int32_t start() { return DAQControl(task(), kStart, _errorInfo); }
    int32_t read() { return DAQReadNChanNSamp2DF64_130(task(), kSamples, kTimeout, 0, input, _errorInfo); }
    int32_t write() { return DAQWriteNChanNSamp2DF64(task(), kTimeout, 0, _output, &_written, _errorInfo); }
    int32_t clear() { return DAQDestroyTask110(_refnum, _errorInfo); }

    tTask* task() const { return static_cast<tTask*>(nHost::sessionOf(_refnum)); }

    tHostArray2D<double> input;

private:
    const tRefnum _refnum = nHost::newRefnum();
    const tHostArray2D<double> _output{{{1, 2, 3}}};
    uint32_t _written = 0;
    tHostText _names;
    tHostText _errorInfo;
};

/// The journal's lock would put the threads in order and so hide their races.
class tStressTest : public tHostTest {
protected:
    tStressTest() { journalIsOn = false; }
    ~tStressTest() override { journalIsOn = true; }
};

TEST_F(tStressTest, tasksLiveAndDieWhileAnotherThreadReadsAndAbortsThem)
{
    constexpr size_t kOwners = 4;
    constexpr int kTasksOfEach = 300;
    std::atomic<tTask*> lastTasks[kOwners]{};

    const auto own = [&](size_t owner) {
        for (int round = 0; round < kTasksOfEach && !HasFailure(); ++round) {
            tMeasurement measurement;
            ASSERT_EQ(measurement.create("task" + std::to_string(owner)), 0);
            lastTasks[owner] = measurement.task();
            EXPECT_EQ(measurement.addInput(), 0);
            EXPECT_EQ(measurement.addOutput(), 0);
            EXPECT_EQ(measurement.setClock(), 0);
            EXPECT_EQ(measurement.start(), 0);
            EXPECT_EQ(measurement.write(), 0);
            EXPECT_EQ(measurement.read(), 0);
            EXPECT_THAT(measurement.input.rows(), ElementsAre(testing::SizeIs(kSamples), testing::SizeIs(kSamples)));
            EXPECT_EQ(measurement.clear(), 0);
        }
    };

    // It meets tasks that are half made or gone, so its calls may fail. They must only do no harm.
    const auto intrude = [&](const std::stop_token& stop) {
        tHostText errorInfo;
        tHostArray2D<double> data;
        for (size_t turn = 0; !stop.stop_requested(); ++turn) {
            tTask* task = lastTasks[turn % kOwners];
            DAQReadNChanNSamp2DF64_130(task, kSamples, kTimeout, 0, data, errorInfo);
            DAQAbort(task, kAbort, errorInfo);
            nLogger::switchOn(turn % 7 < 2);
            std::this_thread::yield();
        }
    };

    {
        const std::jthread intruder(intrude);
        std::vector<std::jthread> owners;
        for (size_t owner = 0; owner < kOwners; ++owner)
            owners.emplace_back(own, owner);
    }
    EXPECT_EQ(taskCount(), 0u);
}

TEST_F(tStressTest, aHundredThousandTasksLeaveNothingBehind)
{
    tMeasurement measurement;
    const auto cycle = [&] {
        return measurement.create("cycle") == 0 && measurement.addInput() == 0 && measurement.read() == 0 &&
               measurement.clear() == 0;
    };
    // The first one sizes the host's arrays.
    ASSERT_TRUE(cycle());
    const size_t hostBlocks = nHost::liveBlockCount();
    const int64_t platformBlocks = livePlatformBlocks();

    for (int i = 0; i < 100'000; ++i)
        ASSERT_TRUE(cycle()) << i;

    EXPECT_EQ(nHost::liveBlockCount(), hostBlocks);
    EXPECT_EQ(livePlatformBlocks(), platformBlocks);
    EXPECT_EQ(taskCount(), 0u);
}

} // namespace
} // namespace nTest
