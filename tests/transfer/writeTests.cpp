#include <cstring>
#include <functional>
#include <tuple>

#include "standin/vnrt/waveforms.h"
#include "transfer/tTransferTest.h"

namespace nTest {
namespace {

class tWriteTest : public tTransferTest {
protected:
    // T is deduced from the function pointer, so the sample type under test follows from the write
    // function passed in.
    template <class T>
    void checkShapes(int32_t (*write)(tTask*, double, uint8_t, tArray2DIn<T>, uint32_t*, tErrorOut),
                     tChannelClass channelClass)
    {
        const struct {
            size_t channels, samples, room;
        } shapes[] = {{1, 10, 10}, {3, 1, 1}, {3, 10, 10}, {3, 10, 7}, {3, 0, 0}};

        for (const auto [channels, samples, room] : shapes) {
            SCOPED_TRACE(listOf({channels, samples, room}));
            tStandInTask* fresh = makeTask("shape");
            addChannels(fresh, channelClass, channels);
            outputOf(fresh).sampleLimit = room;
            std::vector<std::vector<T>> rows;
            for (size_t channel = 0; channel < channels; ++channel)
                rows.push_back(signal<T>(channel, samples));

            // Drops the entries made by the setup, so the later look for RTSetCleanupProc sees
            // this write alone.
            clearJournal();
            EXPECT_EQ(write(fresh, kTimeout, 0, tHostArray2D<T>(rows), &written, errorInfo),
                      room < samples ? kStandInTimeout : 0);
            EXPECT_EQ(written, room);
            // Writes of two or more samples per channel must register a cleanup procedure, and
            // those of one or none must not. {3, 1, 1} expects no such call although it writes
            // three values in all, since the samples per channel decide.
            EXPECT_EQ(callsOf("RTSetCleanupProc").empty(), samples < 2);
            // Each channel has its own signal, so swapped rows would show up. The comparison
            // relies on signal giving the same leading values for a shorter length, as with 7 of
            // 10.
            for (size_t channel = 0; channel < channels; ++channel)
                EXPECT_EQ(samplesWritten<T>(fresh, channel), signal<T>(channel, room));
            removeTask(*fresh);
        }
    }
};

TEST_F(tWriteTest, everyShapeReachesItsChannels)
{
    checkShapes(DAQWriteNChanNSamp2DF64, analogOutput);
    checkShapes(DAQWriteNChanNSamp2DI16Unscaled, analogOutput);
    checkShapes(DAQWriteNChanNSamp2DI32Unscaled, analogOutput);
    checkShapes(DAQWriteNChanNSamp2DU8Port, digitalOutput);
    checkShapes(DAQWriteNChanNSamp2DU16Port, digitalOutput);
    checkShapes(DAQWriteNChanNSamp2DU32Port, digitalOutput);
}

// Passes arrays whose sizes partly disagree with the task's two channels of three lines. The
// counts must reach the writer as the data gives them, without being turned down beforehand.
TEST_F(tWriteTest, countsOfTheDataAreHandedOverForTheFrameworkToJudge)
{
    addChannels(digitalOutput, 2, 3);
    // The 7 must arrive as 7, which shows that line values are not reduced to 0 or 1.
    DAQWriteNChan1SampNLine2DBool(task, kTimeout, 0, tHostArray2D<uint8_t>({{1, 0, 7}, {0, 1, 1}}), &written,
                                  errorInfo);
    EXPECT_THAT(samplesWritten<uint8_t>(task, 0), ElementsAre(1, 0, 7));
    EXPECT_THAT(samplesWritten<uint8_t>(task, 1), ElementsAre(0, 1, 1));

    // The return codes of these four calls are not checked, only what the writer was asked to do.
    // Two empty rows still count as two channels but give no line count, while the same {1, 0}
    // becomes one channel with two lines or two channels with one line, depending on the function.
    DAQWriteNChan1SampNLine2DBool(task, kTimeout, 0, tHostArray2D<uint8_t>({{}, {}}), &written, errorInfo);
    DAQWrite1Chan1SampNLine1DBool(task, kTimeout, 0, tHostArray<uint8_t>{1, 0}, &written, errorInfo);
    DAQWriteNChan1Samp1Line1DBool(task, kTimeout, 0, tHostArray<uint8_t>{1, 0}, &written, errorInfo);
    DAQWriteNChan1Samp1DU8Port(task, kTimeout, 0, {}, &written, errorInfo);
    // The journal has not been cleared since the first write, so the list holds all five calls in
    // order.
    EXPECT_THAT(operations(),
                ElementsAre("writeScaled(2, 1, format 17 channels 2 lines 3)",
                            "writeScaled(2, 1, format 17 channels 2)",
                            "writeScaled(2, 1, format 17 channels 1 lines [2])",
                            "writeScaled(2, 1, format 17 channels 2 lines 1)", "writeScaled(2, 0, format 3)"));
}

TEST_F(tWriteTest, withoutAWriterOnlyTheMatrixWritesApplyAutoStart)
{
    addChannels(analogOutput, 1);
    // With no writer the calls must fail, which leaves the auto-start attribute as the only trace
    // of how far each one got.
    task->writer = nullptr;
    const double value = 1;
    EXPECT_EQ(DAQWrite1Chan1SampF64(task, kTimeout, 1, &value, &written, errorInfo), -200092);
    EXPECT_THAT(errorInfo.text(), HasSubstr("tTask:46"));
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(DAQWriteRawU8Array(task, kTimeout, 1, {}, &written, errorInfo), -200092);
    // This check has to precede the matrix write, which sets the same attribute to 1. The two
    // calls above also passed 1 for auto-start, yet must leave it at 0.
    EXPECT_EQ(task->autoStartAttribute->coercedValue, 0u);

    EXPECT_EQ(DAQWriteNChanNSamp2DF64(task, kTimeout, 1, {}, &written, errorInfo), -200092);
    EXPECT_EQ(task->autoStartAttribute->coercedValue, 1u);
    EXPECT_THAT(callsOf("setAttributeStateNotVerified"), IsEmpty());
}

TEST_F(tWriteTest, missingPointersKeepTheWriterFromBeingCalled)
{
    addChannels(analogOutput, 1);
    const double value = 1;
    // A null value pointer and a null count pointer give the same code, and neither may lead to a
    // writer operation.
    EXPECT_EQ(DAQWrite1Chan1SampF64(task, kTimeout, 0, nullptr, &written, errorInfo), -200604);
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(DAQWrite1Chan1SampF64(task, kTimeout, 0, &value, nullptr, errorInfo), -200604);
    EXPECT_THAT(operations(), IsEmpty());

    // An offset of 2^32 makes the count too large for the 32-bit result. The write must return
    // -50175, and written holds 1, the low 32 bits of 2^32 + 1.
    outputOf(task).countOffset = uint64_t{1} << 32;
    EXPECT_EQ(DAQWrite1Chan1SampF64(task, kTimeout, 0, &value, &written, errorInfo), -50175);
    EXPECT_EQ(written, 1u);
}

TEST_F(tWriteTest, everyWriteSetsTheCallersTimeoutBeforeItWrites)
{
    constexpr double kSeconds = 2.5;
    const struct {
        const char* name;
        tChannelClass channelClass;
        size_t channels;
        uint32_t lines;
        // Name of the journal entry expected last: the raw write goes through writeRaw, the others
        // through writeScaled.
        const char* writeOperation;
        std::function<int32_t(tTask*)> write;
    } cases[] = {
        {"one sample", analogOutput, 1, 1, "writeScaled",
         [&](tTask* to) {
             const double value = 1;
             return DAQWrite1Chan1SampF64(to, kSeconds, 0, &value, &written, errorInfo);
         }},
        {"one port value", digitalOutput, 1, 8, "writeScaled",
         [&](tTask* to) {
             const uint8_t value = 5;
             return DAQWrite1Chan1SampU8Port(to, kSeconds, 0, &value, &written, errorInfo);
         }},
        {"1-D", analogOutput, 2, 1, "writeScaled",
         [&](tTask* to) {
             return DAQWriteNChan1Samp1DF64(to, kSeconds, 0, tHostArray<double>{1.0, 2.0}, &written, errorInfo);
         }},
        {"1-D lines of one channel", digitalOutput, 1, 2, "writeScaled",
         [&](tTask* to) {
             return DAQWrite1Chan1SampNLine1DBool(to, kSeconds, 0, tHostArray<uint8_t>{1, 0}, &written, errorInfo);
         }},
        {"2-D", analogOutput, 2, 1, "writeScaled",
         [&](tTask* to) {
             return DAQWriteNChanNSamp2DF64(to, kSeconds, 0, tHostArray2D<double>({{1, 2, 3}, {4, 5, 6}}), &written,
                                            errorInfo);
         }},
        {"2-D of one row", digitalOutput, 1, 1, "writeScaled",
         [&](tTask* to) {
             return DAQWriteNChanNSamp2DU16Port(to, kSeconds, 0, tHostArray2D<uint16_t>({{1, 2}}), &written, errorInfo);
         }},
        {"2-D lines", digitalOutput, 2, 2, "writeScaled",
         [&](tTask* to) {
             return DAQWriteNChan1SampNLine2DBool(to, kSeconds, 0, tHostArray2D<uint8_t>({{1, 0}, {0, 1}}), &written,
                                                  errorInfo);
         }},
        {"raw", analogOutput, 1, 1, "writeRaw",
         [&](tTask* to) {
             return DAQWriteRawI16Array(to, kSeconds, 0, tHostArray<int16_t>{1, 2, 3}, &written, errorInfo);
         }},
        {"one pulse", counterOutput, 1, 1, "writeScaled",
         [&](tTask* to) { return DAQWrite1Chan1SampCtrTime(to, kSeconds, 0, 0.5, 0.25, &written, errorInfo); }},
        {"pulses", counterOutput, 1, 1, "writeScaled",
         [&](tTask* to) {
             const tHostArray<nQOGANT100::tCounterHighAndLowTicks<uint32_t>> ticks{{1, 2}, {3, 4}};
             return DAQWrite1ChanNSampCtrTicks(to, kSeconds, 0, ticks, &written, errorInfo);
         }},
        {"waveforms", analogOutput, 1, 1, "writeScaled",
         [&](tTask* to) {
             nHost::tWaveformArray array;
             array.waveforms.emplace_back(std::vector<double>{1, 2, 3}, 1e-3);
             return DAQWriteNChanNSamp1DWfm(to, kSeconds, 0, &array, &written, errorInfo);
         }},
        {"one-sample digital waveforms", digitalOutput, 1, 2, "writeScaled",
         [&](tTask* to) {
             nHost::tWaveformArray array;
             array.waveforms.emplace_back(std::vector<uint8_t>{1, 0}, 2, 1e-3);
             return DAQWriteNChan1Samp1DDigWfm(to, kSeconds, 0, &array, &written, errorInfo);
         }},
    };

    for (const auto& [name, channelClass, channels, lines, writeOperation, write] : cases) {
        SCOPED_TRACE(name);
        tStandInTask* fresh = makeTask("timed");
        addChannels(fresh, channelClass, channels, lines);
        // The attribute starts at 7.0, unlike kSeconds, so a write that left it alone would fail
        // the checks below.
        const auto& timeout = defineAttribute<tF64Attribute>(fresh, onWriter, 0x1461, 7.0);
        clearJournal();

        EXPECT_EQ(write(fresh), 0);
        EXPECT_EQ(std::tuple(timeout.desiredValue, timeout.coercedValue, timeout.state),
                  std::tuple(kSeconds, kSeconds, tAttributeState::setByUser));
        EXPECT_EQ(fresh->writeState.cachedTimeout, kSeconds);
        // 5217 is 0x1461 in decimal, the attribute defined above. It must be looked up exactly
        // once per write.
        EXPECT_THAT(callsOf("getWriteAttribute"), ElementsAre("getWriteAttribute(5217)"));
        // The timeout has to be settled before data moves, so the lookup and the question whether
        // the change is refused both precede the write operation.
        EXPECT_THAT(orderOf({"getWriteAttribute", "refusesChange", "writeScaled", "writeRaw"}),
                    ElementsAre("getWriteAttribute", "refusesChange", writeOperation));
        removeTask(*fresh);
    }
}

TEST_F(tWriteTest, rawDataMustMakeWholeScans)
{
    const struct {
        uint32_t bytesPerScan;
        size_t elements;
        int32_t code;
        // Elements are two bytes wide. Six of them make 12 bytes, or two scans of 6, while five
        // make 10 bytes, which is no whole number of scans. A scan size of zero is accepted only
        // with no data. Keep a failing case last, because the log checks after the loop read the
        // last record.
        uint32_t scans;
    } cases[] = {{6, 6, 0, 2}, {6, 5, -200103, 0}, {6, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, -200103, 0}};

    addChannels(analogOutput, 1);
    nLogger::switchOn();
    for (const auto [bytesPerScan, elements, code, scans] : cases) {
        outputOf(task).rawBitsPerScan = bytesPerScan * 8;
        const std::vector<uint16_t> data = signal<uint16_t>(1, elements);
        EXPECT_EQ(DAQWriteRawU16Array(task, kTimeout, 1, tHostArray<uint16_t>(data), &written, errorInfo), code);
        EXPECT_EQ(written, scans);
        if (code == 0) {
            // One task serves all the cases, so the empty data of {6, 0} matches only if
            // samplesWritten returns the latest write and not a running total.
            EXPECT_EQ(samplesWritten<uint16_t>(task, 0), data);
        }
    }
    EXPECT_THAT(nLogger::lastRecord().parameters, testing::Contains("autoStart:9=1"));
    EXPECT_THAT(
        nLogger::lastRecord().results,
        ElementsAre("*numSamplesWritten:1=0", HasSubstr("extendedErrorInfo:79=[English] -200103 qovnaiu vnwrite:93")));
}

TEST_F(tWriteTest, rawWriteReportsTheScansThatTheWriterTook)
{
    // Each scan of the one channel takes two bytes.
    const std::vector<uint8_t> bytes = signal<uint8_t>(0, 12);
    // Repacks the same 12 bytes as 12, 6 or 3 elements. The argument only selects T, and sizeof(T)
    // must divide 12, or memcpy would write past the end of the vector.
    const auto asElements = [&]<class T>(T) {
        std::vector<T> elements(bytes.size() / sizeof(T));
        std::memcpy(elements.data(), bytes.data(), bytes.size());
        return tHostArray<T>(elements);
    };
    const struct {
        const char* name;
        // Counted in scans, not elements. A room of 1 in the 32-bit case takes two bytes, half of
        // the first element, and must still be reported as 1.
        uint64_t room;
        int32_t scriptedError;
        bool refusesTimeout;
        std::function<int32_t(tTask*)> write;
        int32_t code;
        uint32_t scans;
    } cases[] = {
        {"cut short, bytes", 4, 0, false,
         [&](tTask* to) { return DAQWriteRawU8Array(to, kTimeout, 0, asElements(uint8_t{}), &written, errorInfo); },
         kStandInTimeout, 4},
        {"cut short, 16 bits", 5, 0, false,
         [&](tTask* to) { return DAQWriteRawI16Array(to, kTimeout, 0, asElements(int16_t{}), &written, errorInfo); },
         kStandInTimeout, 5},
        {"cut short, 32 bits", 1, 0, false,
         [&](tTask* to) { return DAQWriteRawU32Array(to, kTimeout, 0, asElements(uint32_t{}), &written, errorInfo); },
         kStandInTimeout, 1},
        {"nothing moved before the writer timed out", 0, 0, false,
         [&](tTask* to) { return DAQWriteRawU16Array(to, kTimeout, 0, asElements(uint16_t{}), &written, errorInfo); },
         kStandInTimeout, 0},
        {"nothing moved when the writer failed", UINT64_MAX, kSomeError, false,
         [&](tTask* to) { return DAQWriteRawI8Array(to, kTimeout, 0, asElements(int8_t{}), &written, errorInfo); },
         kSomeError, 0},
        {"nothing moved under an earlier error", UINT64_MAX, 0, true,
         [&](tTask* to) { return DAQWriteRawI32Array(to, kTimeout, 0, asElements(int32_t{}), &written, errorInfo); },
         -200557, 0},
    };

    for (const auto& [name, room, scriptedError, refusesTimeout, write, code, scans] : cases) {
        SCOPED_TRACE(name);
        tStandInTask* fresh = makeTask("raw");
        // A value that no case expects, so a count of 0 proves that the write stored it.
        written = 77;
        addChannels(fresh, analogOutput, 1);
        outputOf(fresh).sampleLimit = room;
        // When the change is refused, the write must return -200557 and move nothing, although the
        // check below still expects writeRaw to be called.
        defineAttribute<tF64Attribute>(fresh, onWriter, 0x1461).refuseChanges(refusesTimeout);
        if (scriptedError != 0)
            script("writeRaw", {.code = scriptedError});
        clearJournal();

        EXPECT_EQ(write(fresh), code);
        EXPECT_EQ(written, scans);
        // The writer is asked for 6 scans whatever the element type, as 12 bytes at two per scan
        // make 6.
        EXPECT_THAT(callsOf("writeRaw"), ElementsAre("writeRaw(6)"));
        EXPECT_EQ(bytesWritten(fresh, 0), std::vector<uint8_t>(bytes.begin(), bytes.begin() + 2 * scans));
        // Keeps a scripted failure from reaching the next case.
        clearScripts();
        removeTask(*fresh);
    }
}

TEST_F(tWriteTest, pulsesLieWithTheDutyCycleFirstAndRegisterNoAbort)
{
    addChannels(counterOutput, 1);
    nLogger::switchOn();
    EXPECT_EQ(DAQWrite1Chan1SampCtrFreq(task, kTimeout, 0, 1000, 0.25, &written, errorInfo), 0);
    // The caller gives the frequency first, but the channel receives the duty cycle first. The log
    // record below keeps the caller's order.
    EXPECT_THAT(samplesWritten<double>(task, 0), ElementsAre(0.25, 1000));
    EXPECT_THAT(nLogger::lastRecord().parameters, ElementsAre("taskName:79=myTask", "timeout:19=10", "autoStart:21/1=0",
                                                              "frequency:19=1000", "dutyCycle:19=0.25"));

    const tHostArray<nQOGANT100::tCounterHighAndLowTicks<uint32_t>> ticks{{1, 2}, {3, 4}};
    EXPECT_EQ(DAQWrite1ChanNSampCtrTicks(task, kTimeout, 0, ticks, &written, errorInfo), 0);
    // The two tick pairs arrive flattened in their given order.
    EXPECT_THAT(samplesWritten<uint32_t>(task, 0), ElementsAre(1, 2, 3, 4));
    // Covers both writes above. Even two pulses register no cleanup procedure, unlike the
    // multi-sample matrix writes in checkShapes.
    EXPECT_THAT(callsOf("RTSetCleanupProc"), IsEmpty());
}

} // namespace
} // namespace nTest
