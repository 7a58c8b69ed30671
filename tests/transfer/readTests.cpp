/*
 * Checks the read exports from the caller's array down to the framework's reader. Tests add
 * channels to a task, adjust through inputOf how much the reader delivers or claims, and compare
 * the output with the signal expected for each channel. Other tests look at the log record, at the
 * journaled host and framework calls, and at allocation counts. The reader's position carries over
 * from one read to the next within a test, so the order of reads matters where values are
 * compared.
 */
#include <cmath>
#include <functional>
#include <future>

#include "qovnai/tasks.h"
#include "transfer/tTransferTest.h"

namespace nTest {
namespace {

class tReadTest : public tTransferTest {
protected:
    /// Full, short and empty reads, in both layouts and across several of the reader's blocks.
    template <class T>
    void checkShapes(int32_t (*read)(tTask*, int32_t, double, tArray2DOut<T>, tErrorOut), tChannelClass channelClass)
    {
        // The third number caps what the reader delivers. In {3, 10, 7} ten samples are asked for
        // and seven come, so the read returns the timeout together with three rows of seven.
        const struct {
            size_t channels;
            int32_t asked;
            size_t available;
        } shapes[] = {{1, 10, 10}, {3, 1, 1}, {3, 10, 10}, {3, 10, 7}, {2, 10, 1}, {1, 10, 3}, {3, 10, 0}, {3, 0, 0}};

        for (const auto [channels, asked, available] : shapes) {
            SCOPED_TRACE(listOf({channels, asked, available}));
            tStandInTask* fresh = makeTask("shape");
            addChannels(fresh, channelClass, channels);
            inputOf(fresh).sampleLimit = available;
            // Starts with contents of another shape, so an array that the read left alone would
            // not match.
            tHostArray2D<T> data({{1, 2}});
            EXPECT_EQ(read(fresh, asked, kTimeout, data, errorInfo), available < size_t(asked) ? kStandInTimeout : 0);

            std::vector<std::vector<T>> expected;
            // With nothing available the result has no rows at all, rather than one empty row per
            // channel.
            for (size_t channel = 0; channel < channels && available > 0; ++channel)
                expected.push_back(signal<T>(channel, available));
            EXPECT_EQ(data.rows(), expected);
            removeTask(*fresh);
        }
    }

    int32_t read(int32_t samples, double timeout = kTimeout)
    {
        return DAQReadNChanNSamp2DF64(task, samples, timeout, matrix, errorInfo);
    }

    // Starts with one row, which lets a test tell an emptied array from an untouched one.
    tHostArray2D<double> matrix{{{7.0}}};
};

TEST_F(tReadTest, everyShapeHasItsSamplesInTheirPlaces)
{
    checkShapes(DAQReadNChanNSamp2DF64, analogInput);
    checkShapes(DAQReadNChanNSamp2DI16Unscaled, analogInput);
    checkShapes(DAQReadNChanNSamp2DI32Unscaled, analogInput);
    checkShapes(DAQReadNChanNSamp2DU32Unscaled, analogInput);
    checkShapes(DAQReadNChanNSamp2DU8Port, digitalInput);
    checkShapes(DAQReadNChanNSamp2DU16Port, digitalInput);
    checkShapes(DAQReadNChanNSamp2DU32Port, digitalInput);
    checkShapes(DAQCtrReadNChanNSamp2DU32, counterInput);
    checkShapes(DAQCtrReadNChanNSamp2DF64, counterInput);
}

TEST_F(tReadTest, readsOfOneChannelSaySoAndGiveWhatTheyGot)
{
    addChannels(analogInput, 1);
    inputOf(task).sampleLimit = 6;
    tHostArray<double> samples;
    // Six of nine samples arrive: the status is the timeout, but the array is cut to the six and
    // keeps them.
    EXPECT_EQ(DAQRead1ChanNSamp1DF64(task, 9, kTimeout, samples, errorInfo), kStandInTimeout);
    EXPECT_EQ(samples.values(), signal<double>(0, 6));

    addChannels(analogInput, 1);
    double value = 7;
    // There are two channels now, so the single-value read fails and leaves the 7 in place.
    EXPECT_EQ(DAQRead1Chan1SampF64(task, kTimeout, &value, errorInfo), kStandInWrongChannelCount);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(DAQReadNChan1Samp1DF64(task, kTimeout, samples, errorInfo), 0);
    // The first read took samples 0 to 5 and the refused one took none, so the next is sample 6.
    // The added channel is at the same position.
    EXPECT_THAT(samples.values(), ElementsAre(signalOf<double>(0, 6), signalOf<double>(1, 6)));
}

TEST_F(tReadTest, failuresBeforeTheReadEmptyTheArrayUnlessThereIsNoTask)
{
    EXPECT_EQ(DAQReadNChanNSamp2DF64(nullptr, 1, kTimeout, matrix, errorInfo), kStandInNoSuchTask);
    // Without a task the row is left as it was; the failure for lack of channels, just below,
    // empties the array.
    EXPECT_EQ(matrix.rows().size(), 1u);
    EXPECT_EQ(read(1), -200092);
    EXPECT_THAT(errorInfo.text(), HasSubstr("tTask:32"));
    EXPECT_THAT(matrix.rows(), IsEmpty());

    addChannels(analogInput, 2);
    EXPECT_EQ(read(-2), -200096);
    EXPECT_THAT(errorInfo.text(), testing::EndsWith("48=-2"));
    // Two channels of 2147483647 samples need 4294967294 elements. The request fails while the
    // array is being prepared, and the journal shows that the reader was not called.
    EXPECT_EQ(read(INT32_MAX), -50352);
    EXPECT_THAT(errorInfo.text(), HasSubstr("vnread:1291"));
    // Here the output array itself is absent, which is refused before reading as well.
    EXPECT_EQ(DAQReadNChanNSamp2DF64(task, 1, kTimeout, {}, errorInfo), -200604);
    EXPECT_THAT(callsOf("readScaled"), IsEmpty());
}

TEST_F(tReadTest, countBeyondWhatWasAskedIsNotBelieved)
{
    addChannels(analogInput, 1);
    // Makes the reader claim two samples more than were asked for. The size given to the caller
    // has to stay at 3.
    inputOf(task).countOffset = 2;
    nLogger::switchOn();
    tHostArray<double> samples;
    EXPECT_EQ(DAQRead1ChanNSamp1DF64(task, 3, kTimeout, samples, errorInfo), 0);
    // Asserted first, since values() relies on the size being right.
    ASSERT_EQ((*samples.handle())->size, 3);
    EXPECT_EQ(samples.values(), signal<double>(0, 3));
    EXPECT_THAT(nLogger::lastRecord().results, testing::Contains("data.size:3=3"));

    // Three scans of 16 bits fill one element and half of the next, whose other half is padding.
    tHostArray<int32_t> words;
    EXPECT_EQ(DAQReadRawI32Array(task, 3, kTimeout, words, errorInfo), 0);
    ASSERT_EQ((*words.handle())->size, 2);
    // The six bytes are 1 to 6, low byte first: 1 to 4 make 0x04030201, and 5 and 6 make 0x0605.
    EXPECT_THAT(words.values(), ElementsAre(0x04030201, 0x0605));

    tStandInTask* fresh = makeTask("matrix");
    addChannels(fresh, analogInput, 2);
    // The excess lies wholly above the low 32 bits: 3 + 2^32 would look like 3 once narrowed, so
    // this covers counts that need 64 bits.
    inputOf(fresh).countOffset = uint64_t{1} << 32;
    EXPECT_EQ(DAQReadNChanNSamp2DF64(fresh, 3, kTimeout, matrix, errorInfo), 0);
    ASSERT_EQ(tArray2DIn<double>(matrix).columns(), 3u);
    EXPECT_THAT(matrix.rows(), ElementsAre(signal<double>(0, 3), signal<double>(1, 3)));
    removeTask(*fresh);
}

TEST_F(tReadTest, arraysAreSizedAsTheHostsTypeOfTheirElements)
{
    addChannels(analogInput, 1);
    addChannels(digitalInput, 1);
    addChannels(counterInput, 1);
    // Deduces the element type from the export's signature and binds two samples and the timeout,
    // so exports of different types fit one table. The output is a temporary that lives until the
    // call returns.
    const auto matrixOf = []<class T>(int32_t (*export_)(tTask*, int32_t, double, tArray2DOut<T>, tErrorOut)) {
        return [export_](tTask* of, tErrorOut errorInfo) {
            return export_(of, 2, kTimeout, tHostArray2D<T>(), errorInfo);
        };
    };
    const auto arrayOf = []<class T>(int32_t (*export_)(tTask*, int32_t, double, tArrayOut<T>, tErrorOut)) {
        return
            [export_](tTask* of, tErrorOut errorInfo) { return export_(of, 2, kTimeout, tHostArray<T>(), errorInfo); };
    };
    // Each number is the type code expected as the first argument of the resize. It belongs to the
    // export, not just to the C type: u32 values are sized with code 3 by two of the matrix reads,
    // and with 7 by the port, raw and one-channel counter reads.
    const std::pair<std::function<int32_t(tTask*, tErrorOut)>, int> cases[] = {
        // The 2-D reads of unscaled u32 values size their arrays as i32.
        {matrixOf(DAQReadNChanNSamp2DU32Unscaled), 3},
        {matrixOf(DAQCtrReadNChanNSamp2DU32), 3},
        {matrixOf(DAQReadNChanNSamp2DU32Port), 7},
        {matrixOf(DAQReadNChanNSamp2DI32Unscaled), 3},
        {matrixOf(DAQReadNChanNSamp2DI16Unscaled), 2},
        {matrixOf(DAQReadNChanNSamp2DU16Port), 6},
        {matrixOf(DAQReadNChanNSamp2DU8Port), 5},
        {matrixOf(DAQReadNChanNSamp2DF64), 10},
        {arrayOf(DAQCtrRead1ChanNSamp1DU32), 7},
        {arrayOf(DAQRead1ChanNSamp1DU32Port), 7},
        {arrayOf(DAQReadRawU32Array), 7},
        {arrayOf(DAQReadRawI32Array), 3},
        {arrayOf(DAQReadRawI8Array), 1},
    };
    for (const auto& [call, code] : cases) {
        clearJournal();
        EXPECT_EQ(call(task, errorInfo), 0);
        // Also requires that a read resizes its array exactly once.
        EXPECT_THAT(callsOf("NumericArrayResize"),
                    ElementsAre(testing::StartsWith("NumericArrayResize(" + std::to_string(code) + ",")));
    }
}

TEST_F(tReadTest, incomingErrorEmptiesTheArrayAndOnlyRawReadsLogResults)
{
    nLogger::switchOn();
    // The task has no channels, so a read that was really tried would fail. The 0 shows that the
    // incoming -1 ends the call earlier, and that it is not returned as the call's own status.
    EXPECT_EQ(DAQReadNChanNSamp2DF64_130(task, 5, kTimeout, -1, matrix, errorInfo), 0);
    EXPECT_THAT(matrix.rows(), IsEmpty());
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("taskName:79=myTask", "numSamples:3=5", "timeout:19=10", "incomingStatus:3=-1"));
    EXPECT_FALSE(nLogger::lastRecord().status);

    tHostArray<int8_t> raw{1};
    EXPECT_EQ(DAQReadRawI8Array_130(task, 5, kTimeout, -1, raw, errorInfo), 0);
    // The raw read records its results even though nothing was read; the scaled read above left no
    // status in its record.
    EXPECT_THAT(nLogger::lastRecord().results, ElementsAre("data.size:3=0", "data:70=[]", "extendedErrorInfo:79="));
}

TEST_F(tReadTest, logShowsEitherItsOwnReportOrTheCallersFilledOutput)
{
    nLogger::switchOn();
    // The task has no channels, so this fails. The record shows the emptied matrix with both sizes
    // at 0, next to the same text that the caller gets.
    read(1);
    EXPECT_THAT(nLogger::lastRecord().results, ElementsAre("data.size[0]:3=0", "data.size[1]:3=0", "data:92=[]",
                                                           "extendedErrorInfo:79=" + errorInfo.text()));

    tHostArray<uint16_t> ports;
    DAQRead1ChanNSamp1DU16Port(task, 5, kTimeout, ports, errorInfo);
    // This export's record leaves out the number of samples, and its error text stands under a
    // name of its own.
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("taskName:79=myTask", "timeout:19=10", "incomingStatus:3=0"));
    EXPECT_EQ(nLogger::lastRecord().results.back(), "extendedErrorInfoForQuillon:79=" + errorInfo.text());
}

TEST_F(tReadTest, timeoutIsSetOnlyWhenItChangesAndSucceeds)
{
    addChannels(analogInput, 1);
    auto& timeout = defineAttribute<tF64Attribute>(task, onReader, 0x1224);
    // Five reads make four attribute accesses: 1.0, 2.0 and one for each NaN. The second 1.0
    // equals the timeout already set and is skipped, but NaN is unequal even to itself and is set
    // again.
    for (const double seconds : {1.0, 1.0, 2.0, double{NAN}, double{NAN}})
        read(1, seconds);
    EXPECT_EQ(callsOf("getAttribute").size(), 4u);

    timeout.refuseChanges();
    EXPECT_EQ(read(1, 3), -200557);
    timeout.refuseChanges(false);
    // The refused 3 must not be remembered as set. If it were, this read would skip the attribute
    // and coercedValue would not become 3.
    EXPECT_EQ(read(1, 3), 0);
    EXPECT_EQ(timeout.coercedValue, 3);

    makeUnsupported(task, 0x1224);
    EXPECT_EQ(read(1, 4), -200452);
    EXPECT_THAT(errorInfo.text(), testing::AllOf(HasSubstr("read:51"), HasSubstr("43=0x1224")));
}

TEST_F(tReadTest, abortIsRegisteredByTheResolvedCount)
{
    addChannels(analogInput, 1);
    // A count of -1 is resolved to the reader's samplesToRead before the choice is made. For 0 or
    // 1 samples no cleanup procedure is set; for 2 the journal shows two calls.
    for (const auto& [toRead, registrations] : {std::pair{0, 0u}, {1, 0u}, {2, 2u}}) {
        clearJournal();
        inputOf(task).samplesToRead = toRead;
        EXPECT_EQ(read(-1), 0);
        EXPECT_EQ(callsOf("RTSetCleanupProc").size(), registrations);
    }
}

TEST_F(tReadTest, blockedReadIsEndedFromAnotherThread)
{
    addChannels(analogInput, 2);
    task->setBlocking();
    for (const bool logging : {false, true}) {
        for (const bool byHost : {false, true}) {
            nLogger::switchOn(logging);
            // Clears the abort of the previous round, which would otherwise still mark the task.
            task->markAborted(false);
            auto blocked = std::async(std::launch::async, [this] { return read(100); });
            // Waits until the read is really blocked, so that the abort hits a call under way and
            // not one yet to start.
            task->awaitBlockedCall();
            // Ends the read either by running the cleanup procedure that it registered with the
            // host or by the abort export. Both must succeed and give the reader the same status.
            EXPECT_EQ(byHost ? nHost::waitForCleanup().value().fire() : DAQAbort(task, 0, {}), 0);
            EXPECT_EQ(blocked.get(), kStandInAborted);
        }
    }
}

TEST_F(tReadTest, lineStatesAreZeroOrOneAndNarrowChannelsArePadded)
{
    addChannels(digitalInput, 1, 5);
    tHostArray<uint8_t> lines;
    EXPECT_EQ(DAQRead1Chan1SampNLine1DBool(task, kTimeout, lines, errorInfo), 0);
    EXPECT_THAT(lines.values(), ElementsAre(0, 1, 0, 0, 1));

    uint8_t line = 4;
    EXPECT_EQ(DAQRead1Chan1Samp1LineBool(task, kTimeout, &line, errorInfo), kStandInWrongLineCount);
    // Five lines do not fit a single value, but unlike a wrong channel count this error comes with
    // the output written: 4 has become 1.
    EXPECT_EQ(line, 1);

    addChannels(digitalInput, 1, 3);
    tHostArray2D<uint8_t> rows;
    EXPECT_EQ(DAQReadNChan1SampNLine2DBool(task, kTimeout, rows, errorInfo), 0);
    // Both rows are as wide as the widest channel, five lines. The second channel has three, so
    // its last two places are zeros.
    EXPECT_THAT(rows.rows(), ElementsAre(ElementsAre(1, 0, 0, 1, 0), ElementsAre(0, 0, 1, 0, 0)));
}

TEST_F(tReadTest, rawBytesAreCountedInBitsAndPaddedToAnElement)
{
    addChannels(analogInput, 1);
    inputOf(task).rawBitsPerScan = 12;
    tHostArray<uint8_t> bytes;
    EXPECT_EQ(DAQReadRawU8Array(task, 3, kTimeout, bytes, errorInfo), 0);
    // Three scans of 12 bits are 36 bits, or four and a half bytes, which are rounded up to five.
    EXPECT_THAT(bytes.values(), ElementsAre(1, 2, 3, 4, 5));

    inputOf(task).sampleLimit = 3;
    tHostArray<int32_t> words;
    EXPECT_EQ(DAQReadRawI32Array(task, 10, kTimeout, words, errorInfo), kStandInTimeout);
    // Three of ten scans arrive, again five bytes. They need two elements, and the unused bytes of
    // the second are zero.
    EXPECT_THAT(words.values(), ElementsAre(0x04030201, 5));
}

TEST_F(tReadTest, pairsLieWithTheDutyCycleFirstAndAreGivenOnlyWhole)
{
    addChannels(counterInput, 1);
    double frequency = 7;
    double dutyCycle = 7;
    EXPECT_EQ(DAQCtrRead1Chan1SampFreq(task, kTimeout, &frequency, &dutyCycle, errorInfo), 0);
    // The reader's first number, 0, is the duty cycle and the second, 1, is the frequency.
    EXPECT_EQ(std::pair(frequency, dutyCycle), std::pair(1.0, 0.0));
    // Without a place for the duty cycle the call still succeeds, but the frequency is not written
    // either and keeps its 1.
    EXPECT_EQ(DAQCtrRead1Chan1SampFreq(task, kTimeout, &frequency, nullptr, errorInfo), 0);
    EXPECT_EQ(frequency, 1);

    nLogger::switchOn();
    tHostArray<nQOGANT100::tCounterHighAndLowTicks<uint32_t>> ticks;
    EXPECT_EQ(DAQCtrRead1ChanNSamp1DTicks_110(task, 3, kTimeout, ticks, errorInfo), 0);
    // A count of 4 bytes, then three pairs of two 32-bit numbers: 4 + 3 * 8 = 28 bytes.
    EXPECT_EQ(nHost::handleSize(ticks.handle()), 4u + 3 * 8);
    EXPECT_EQ(nLogger::lastRecord().apiName, "DAQRead1ChanNSamp1DTicks");
    EXPECT_THAT(nLogger::lastRecord().results, ElementsAre("data.size:3=3", "data:65=[2, 3, 3]", testing::_));
    // 2^30 pairs of 8 bytes would take 2^33 bytes, more than a 32-bit size can express.
    EXPECT_EQ(DAQCtrRead1ChanNSamp1DTicks_110(task, 1 << 30, kTimeout, ticks, errorInfo), -50352);
}

TEST_F(tReadTest, repeatedTransfersAllocateNothing)
{
    addChannels(analogInput, 2);
    addChannels(digitalInput, 2, 4);
    addChannels(analogOutput, 2);
    addChannels(counterOutput, 1);
    const tHostArray2D<double> output({{1, 2}, {3, 4}});
    tHostArray2D<uint8_t> lines;
    tHostArray<uint16_t> raw;
    const auto transfer = [&] {
        EXPECT_EQ(read(16), 0);
        EXPECT_EQ(DAQReadNChan1SampNLine2DBool(task, kTimeout, lines, errorInfo), 0);
        EXPECT_EQ(DAQReadRawU16Array(task, 16, kTimeout, raw, errorInfo), 0);
        EXPECT_EQ(DAQWriteNChanNSamp2DF64(task, kTimeout, 1, output, &written, errorInfo), 0);
        EXPECT_EQ(DAQWrite1Chan1SampCtrTime(task, kTimeout, 1, 1, 2, &written, errorInfo), 0);
    };
    // The first round may allocate, as buffers and arrays grow to their size. The second has the
    // same shapes and must do without any platform allocation; host allocations are not part of
    // this count.
    transfer();
    const int64_t before = platformAllocations.count();
    transfer();
    EXPECT_EQ(platformAllocations.count(), before);
}

} // namespace
} // namespace nTest
