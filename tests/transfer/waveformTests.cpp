/*
 * Checks reading into and writing from host waveforms, which carry an interval, a start time and
 * attributes beside their samples. The fixture's short read and write pass one shared waveform
 * array to the exports, and tests inspect or fill it through a reference. Scripted host failures
 * show what remains in the waveforms when a step fails, and counters on them show that blocks
 * taken from the host are handed back. Timing is checked in both directions: from the task's clock
 * to the interval, and from the interval to the clock.
 */
#include <cmath>
#include <functional>

#include "qovnai/timing.h"
#include "standin/vnrt/waveforms.h"
#include "transfer/tTransferTest.h"

namespace nTest {
namespace {

constexpr tAttributeID kRate = 0x1344;
constexpr tAttributeID kSamples = 0x1310;
// When this is 1, a write compares the intervals of the waveforms and can take the task's rate
// from them.
constexpr tAttributeID kUseWaveformTiming = 0x30FC;

class tWaveformTest : public tTransferTest {
protected:
    void setRate(double rate) { DAQCfgSampClkTiming(task, {}, rate, 0, 0, 0, errorInfo); }
    int32_t read(int32_t samples) { return DAQReadNChanNSamp1DWfm(task, samples, kTimeout, &array, errorInfo); }
    int32_t write() { return DAQWriteNChanNSamp1DWfm(task, kTimeout, 0, &array, &written, errorInfo); }

    /// Analog waveforms of these lengths and intervals.
    void give(std::initializer_list<std::pair<size_t, double>> shapes)
    {
        waveforms.clear();
        // The size before insertion is the index of the new waveform, so waveform 1 holds the
        // signal of channel 1.
        for (const auto& [samples, dt] : shapes)
            waveforms.emplace_back(signal<double>(waveforms.size(), samples), dt);
    }

    template <class tClass>
    auto timing(tAttributeID id)
    {
        return findAttribute<tClass>(task, onTiming(), id)->coercedValue;
    }

    nHost::tWaveformArray array;
    // An alias into array: what a test puts here is what the exports are given.
    std::deque<nHost::tWaveform>& waveforms = array.waveforms;
};

TEST_F(tWaveformTest, modeDecidesWhatComesWithTheSamples)
{
    addChannels(analogInput, 2);
    setRate(4);
    ASSERT_EQ(read(10), 0);
    EXPECT_EQ(waveforms.at(1).samples(), signal<double>(1, 10));
    // The interval is the inverse of the rate, 1 / 4. In this first mode timing comes along but
    // attributes do not.
    EXPECT_EQ(waveforms[1].dt, 0.25);
    EXPECT_THAT(waveforms[1].attributes, IsEmpty());

    task->readState.waveformAttributeMode = kSamplesTimingAndAttributes;
    ASSERT_EQ(read(1), 0);
    // Ten samples at 4 per second have been read, so this one starts at 2.5 s: 2 whole seconds and
    // a fraction of 2^63, half of 2^64.
    EXPECT_EQ(std::pair(waveforms[1].t0.seconds, waveforms[1].t0.fraction), std::pair(int64_t{2}, uint64_t{1} << 63));
    EXPECT_EQ(waveforms[1].attributes, (std::map<std::string, std::string>{
                                           {"name", "channel1"}, {"rate", "4"}, {"channel", "1"}, {"lines", "1"}}));

    task->readState.waveformAttributeMode = kSamplesOnly;
    ASSERT_EQ(read(10), 0);
    // Without timing the interval becomes 1 instead of keeping the earlier 0.25.
    EXPECT_EQ(waveforms[1].dt, 1);
    EXPECT_EQ(waveforms[1].t0.seconds, 2);
}

TEST_F(tWaveformTest, negativeIntervalKeepsItsSignAndARefusedAttributeIsReported)
{
    addChannels(analogInput, 1);
    setRate(-2);
    nHost::tWaveform waveform;
    EXPECT_EQ(DAQRead1ChanNSampWfm(task, 1, kTimeout, &waveform, errorInfo), 0);
    // The inverse of -2, with its sign kept.
    EXPECT_EQ(waveform.dt, -0.5);
    EXPECT_EQ(waveform.releases, 0);

    task->readState.waveformAttributeMode = kSamplesTimingAndAttributes;
    script("setF64Attribute", {.code = -1});
    EXPECT_EQ(DAQRead1ChanNSampWfm(task, 1, kTimeout, &waveform, errorInfo), -1);
    EXPECT_THAT(errorInfo.text(), HasSubstr("tWaveformAttributesCallback:106"));
    // The refused attribute ends the work: the integer attributes are not tried after it.
    EXPECT_THAT(callsOf("setInt32AttributeA"), IsEmpty());
}

TEST_F(tWaveformTest, shortReadKeepsItsSamplesAndTheirTiming)
{
    addChannels(digitalInput, 1, 2);
    addChannels(digitalInput, 1, 3);
    inputOf(task).sampleLimit = 2;
    EXPECT_EQ(DAQReadNChanNSamp1DDigWfm(task, 9, kTimeout, &array, errorInfo), kStandInTimeout);
    EXPECT_THAT(waveforms.at(0).samples<uint8_t>(), ElementsAre(0, 1, 1, 2));
    // Samples lie scan after scan, each with the channel's own number of lines: 1, 2, 3 is the
    // first scan and 2, 3, 4 the second. The channel with two lines is not padded to three.
    EXPECT_THAT(waveforms.at(1).samples<uint8_t>(), ElementsAre(1, 2, 3, 2, 3, 4));
    EXPECT_NEAR(waveforms[1].dt, 0.001, 1e-15);
    // Blocks are handed back with the two samples that arrived, not the nine asked for.
    EXPECT_THAT(callsOf("handBackBlock"), testing::Each("handBackBlock(2)"));

    clearJournal();
    inputOf(task).sampleLimit = 0;
    EXPECT_EQ(DAQReadNChanNSamp1DDigWfm(task, 9, kTimeout, &array, errorInfo), kStandInTimeout);
    EXPECT_EQ(waveforms[1].sampleCount, 0);
    // With no samples at all, neither step takes place, though the waveforms are still set to zero
    // length.
    EXPECT_THAT(orderOf({"finishAttributes", "handBackBlock"}), IsEmpty());
}

TEST_F(tWaveformTest, hostFailuresLeaveNoUnreadSamples)
{
    addChannels(analogInput, 2);
    // Fails one host operation at a time. The host's code must come back unchanged, with a text
    // that points to the place where it was noticed.
    for (const auto& [operation, origin] : {std::pair{"resizeWaveforms", "vnread:550"},
                                            {"setSampleCount", "vnread:267"},
                                            {"fillBlock", "vnread:274"},
                                            {"handBackBlock", "vnread:378"}}) {
        script(operation, {.code = -5});
        EXPECT_EQ(read(3), -5);
        EXPECT_THAT(errorInfo.text(), HasSubstr(origin));
        clearScripts();
    }

    // Lets the first fill succeed and fails the second. The waveform already filled must lose its
    // samples too, so both counts are 0.
    script("fillBlock", {.code = -5, .skip = 1});
    EXPECT_EQ(read(3), -5);
    EXPECT_EQ(waveforms.at(0).sampleCount + waveforms.at(1).sampleCount, 0);

    nHost::tWaveform single({1, 2}, 1);
    EXPECT_EQ(DAQRead1ChanNSampDigWfm(task, 3, kTimeout, &single, errorInfo), kStandInNoChannelsOfKind);
    // The task has no digital channels, so the read fails without having taken a block from the
    // waveform.
    EXPECT_EQ(single.handBacks, 0);
}

TEST_F(tWaveformTest, countBeyondWhatWasAskedIsNotBelieved)
{
    addChannels(analogInput, 2);
    inputOf(task).countOffset = 2;
    EXPECT_EQ(read(3), 0);
    EXPECT_EQ(waveforms.at(1).samples(), signal<double>(1, 3));
}

TEST_F(tWaveformTest, waveformsThatTheHostCannotHoldAreNotReadInto)
{
    addChannels(analogInput, 2);
    addChannels(digitalInput, 2);
    nHost::tWaveform single({1, 2}, 1);
    const std::pair<std::function<int32_t()>, const char*> cases[] = {
        {[&] { return read(INT32_MAX); }, "vnread:267"},
        {[&] { return DAQReadNChanNSamp1DDigWfm(task, INT32_MAX, kTimeout, &array, errorInfo); }, "vnread:321"},
        {[&] { return DAQRead1ChanNSampWfm(task, INT32_MAX, kTimeout, &single, errorInfo); }, "vnread:267"},
        {[&] { return DAQRead1ChanNSampDigWfm(task, INT32_MAX, kTimeout, &single, errorInfo); }, "vnread:321"},
    };
    for (const auto& [call, origin] : cases) {
        clearJournal();
        // The size is refused while the waveforms are being prepared, before the reader is called.
        // This holds for the single-waveform reads as well, although the task has two channels of
        // each kind.
        EXPECT_EQ(call(), -50352);
        EXPECT_THAT(errorInfo.text(), HasSubstr(origin));
        EXPECT_THAT(callsOf("readScaledWithAttributes"), IsEmpty());
    }
    // No waveform may be left with a count for samples that were not read; this includes the one
    // that came with two samples of its own.
    EXPECT_EQ(waveforms.at(1).sampleCount + single.sampleCount, 0);
}

TEST_F(tWaveformTest, hostMemoryForTheWaveformBlocksIsTheBareCode)
{
    addChannels(analogInput, 2);
    tStandInTask* const digital = makeTask("digital");
    addChannels(digital, digitalInput, 2);
    const std::pair<const char*, std::function<int32_t()>> cases[] = {
        {"analog", [&] { return read(3); }},
        {"digital", [&] { return DAQReadNChanNSamp1DDigWfm(digital, 3, kTimeout, &array, errorInfo); }},
    };
    for (const auto& [name, call] : cases) {
        SCOPED_TRACE(name);
        // What the read reports as each of its host allocations fails in turn.
        std::vector<std::string> reports;
        // Fails the first allocation, then the second and so on, until a read finishes without
        // reaching the chosen one. That covers every allocation without the test knowing their
        // number.
        for (int64_t n = 1;; ++n) {
            hostAllocations.failNth(n);
            const int32_t code = call();
            const bool reachedTheAllocation = hostAllocations.hasFailed();
            // Disarms the failure before anything else allocates. Whether it was hit has to be
            // asked before this.
            hostAllocations.failNth(0);
            if (!reachedTheAllocation)
                break;
            if (code < 0)
                reports.push_back(errorInfo.text());
        }
        // At least one of the failures must give the code with nothing between it and the name;
        // the others may carry more.
        EXPECT_THAT(reports, testing::Contains(HasSubstr("] -50352 name=")));
    }
}

TEST_F(tWaveformTest, durationBecomesSamplesOfTheClock)
{
    const auto readFor = [&](double duration) {
        const int32_t code = DAQReadNChanNSamp1DWfmDuration(task, duration, kTimeout, &array, errorInfo);
        // Errors are negative and counts are not, so one number can stand for either outcome.
        return code != 0 ? code : waveforms.at(0).sampleCount;
    };
    addChannels(digitalInput, 1);
    // A digital channel alone is refused with one code. With an analog channel added, but before a
    // rate is set, the code is another.
    EXPECT_EQ(readFor(1), -200525);
    addChannels(analogInput, 1);
    EXPECT_EQ(readFor(1), -209819);

    setRate(100);
    // At 100 samples per second 0.29 s gives 28.999999999999996 in floating point, which must
    // round to 29 and not be cut to 28. 5e-8 s is close enough to zero to give no samples, but
    // 0.001 s is a tenth of a sample and is refused. 3e7 s would be 3e9 samples, above the largest
    // int32_t, and shares its code with NaN. A duration of -1 is no error, unlike -0.5: it yields
    // ten samples.
    const std::pair<double, int32_t> cases[] = {{0.29, 29},       {5e-8, 0},      {-1, 10},      {-0.5, -209822},
                                                {0.001, -209821}, {3e7, -209820}, {NAN, -209820}};
    for (const auto& [duration, outcome] : cases)
        EXPECT_EQ(readFor(duration), outcome) << duration;
    // The last durations fail, and a failure leaves no waveforms from the reads before.
    EXPECT_THAT(waveforms, IsEmpty());
}

TEST_F(tWaveformTest, logShowsFiveWaveformsAndNoDataOfTheWrongKind)
{
    addChannels(analogOutput, 7);
    waveforms.emplace_back(std::vector<uint8_t>{1, 0, 1}, 1, 0.5);
    for (int i = 0; i < 6; ++i)
        waveforms.emplace_back(std::vector<double>{1, 2, 3}, 0.5);
    nLogger::switchOn();

    // One digital waveform among the analog ones is enough to refuse the whole write.
    EXPECT_EQ(write(), -200095);
    const std::vector<std::string> entries = nLogger::lastRecord().parameters;
    // The digital waveform's bytes are not shown as doubles; its data is logged as empty.
    EXPECT_EQ(entries.at(4), "waveformArray[0].data:92=[]");
    // The record ends with the fifth waveform, although the array holds seven.
    EXPECT_THAT(std::vector(entries.end() - 2, entries.end()),
                ElementsAre("waveformArray[4].DeltaX:81=0.5", "waveformArray[4].data:92=[1, 2, 3]"));
}

TEST_F(tWaveformTest, writtenWaveformsMustAgree)
{
    addChannels(analogOutput, 2);
    give({{9, 1e-3}, {9, 2e-3}});
    // Different intervals do not matter as long as the task does not use waveform timing.
    EXPECT_EQ(write(), 0);
    EXPECT_EQ(samplesWritten<double>(task, 1), signal<double>(1, 9));
    EXPECT_EQ(DAQWriteNChanNSamp1DDigWfm(task, kTimeout, 0, &array, &written, errorInfo), -200094);

    defineAttribute<tU32Attribute>(task, onTiming(), kUseWaveformTiming, 1);
    EXPECT_EQ(write(), -209824);
    // Intervals are compared in proportion to their size: 0.00005 in 1000 is a deviation of 5e-8
    // and passes, while the factor of two above does not.
    give({{9, 1000}, {9, 1000.00005}});
    EXPECT_EQ(write(), 0);
    give({{9, 1}, {8, 1}});
    EXPECT_EQ(write(), -200103);
    EXPECT_EQ(written, 0u);
    // The refused write has still handed back the block it took. give made new waveforms, so the
    // count is of this write alone.
    EXPECT_EQ(waveforms[1].handBacks, 1);
    give({});
    EXPECT_EQ(write(), -200327);
}

TEST_F(tWaveformTest, digitalWaveformsKeepTheirOwnLineCounts)
{
    addChannels(digitalOutput, 1, 1);
    addChannels(digitalOutput, 1, 2);
    waveforms.emplace_back(std::vector<uint8_t>{1, 0}, 1, 1);
    waveforms.emplace_back(std::vector<uint8_t>{0, 1, 1, 0}, 2, 1);
    EXPECT_EQ(DAQWriteNChanNSamp1DDigWfm(task, kTimeout, 0, &array, &written, errorInfo), 0);
    // Two samples of two lines are written as they lie; neither channel is brought to the other's
    // line count.
    EXPECT_THAT(samplesWritten<uint8_t>(task, 1), ElementsAre(0, 1, 1, 0));
}

TEST_F(tWaveformTest, rateIsTakenFromDtUnlessTheTaskRunsOrTheCallerSetIt)
{
    addChannels(analogOutput, 1);
    defineAttribute<tU32Attribute>(task, onTiming(), kUseWaveformTiming, 1);
    give({{3, 0.5}});
    // Three samples are too many for this export, but the timing has been set by then: an interval
    // of 0.5 gives rate 2, and the length gives 3 samples.
    EXPECT_EQ(DAQWriteNChan1Samp1DWfm(task, kTimeout, 0, &array, &written, errorInfo), -200673);
    EXPECT_EQ(timing<tF64Attribute>(kRate), 2);
    EXPECT_EQ(timing<tU64Attribute>(kSamples), 3u);

    give({{4, 0.25}});
    task->running = true;
    EXPECT_EQ(write(), 0);
    // An interval of 0.25 would give rate 4, but a running task keeps the one it has.
    EXPECT_EQ(timing<tF64Attribute>(kRate), 2);

    task->running = false;
    setRate(50);
    EXPECT_EQ(write(), 0);
    // The rate set by the caller wins over the interval. The number of samples also stays at 3,
    // though the waveforms now have 4.
    EXPECT_EQ(timing<tF64Attribute>(kRate), 50);
    EXPECT_EQ(timing<tU64Attribute>(kSamples), 3u);
}

TEST_F(tWaveformTest, sampleClockIsModelledOnAWaveform)
{
    nHost::tWaveform waveform({1, 2, 3}, 0.001);
    nLogger::switchOn();
    EXPECT_EQ(DAQTimingUseWDT(task, 10123, &waveform, errorInfo), 0);
    // The mode is logged by name, while the attribute below receives the number 10123. The rate is
    // 1 / 0.001 = 1000 and the sample count is the waveform's length.
    EXPECT_THAT(nLogger::lastRecord().parameters, ElementsAre("taskName:79=myTask", "acquisitionMode:79=Continuous",
                                                              "hWaveform.Deltax:81=0.001", "hWaveform.Samples:3=3"));
    EXPECT_EQ(std::tuple(timing<tI32Attribute>(0x1347), timing<tF64Attribute>(kRate), timing<tU64Attribute>(kSamples),
                         timing<tI32Attribute>(0x1300)),
              std::tuple(10388, 1000.0, 3u, 10123));

    // None of these intervals can be turned into a usable rate.
    for (const double dt : {0.0, -1.0, double{NAN}}) {
        waveform.dt = dt;
        EXPECT_EQ(DAQTimingUseWDT(task, 10178, &waveform, errorInfo), -200327);
    }
    // Blocks taken are handed back in the refused calls as well as in the successful one.
    EXPECT_EQ(waveform.fills, waveform.handBacks);
}

} // namespace
} // namespace nTest
