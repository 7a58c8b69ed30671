/*
 * Calls the calibration functions of several device families and compares what each passes to the
 * framework, and often also what it logs. The fixture keeps a journal of framework operations,
 * which has to be cleared between calls because the comparisons are exact. Scripts give the
 * framework's results or failures and must be set before the call that meets them. Rows given to
 * expectCalls hold the call, the operation it must cause and the log line, with the inputs before
 * the arrow and the results after it.
 */
#include "calibration/tCallTable.h"
#include "qovnai/calibrationKSeries.h"
#include "qovnai/calibrationMoorbox.h"
#include "qovnai/calibrationProcedures.h"
#include "qovnai/calibrationSingleStep.h"
#include "qovnai/calibrationTandorin.h"
#include "qovnai/calibrationYRA.h"
#include "qovnai/calibrationZAMP.h"

namespace nTest {
namespace {

using tFamilyTest = tCallTable;

TEST_F(tFamilyTest, constantsNameTheModelAndTheStep)
{
    // These models share one signature for each step, so function pointers can hold them.
    // Adjusting uses the number after that of the setup: 13593 to set up and 13594 to adjust. A
    // new model belongs here only if it keeps to both.
    const struct {
        decltype(DAQZAMP5318CalSetup)* setUp;
        decltype(DAQZAMP5318CalAdjust)* adjust;
        int32_t function;
    } models[] = {
        {DAQZAMP5318CalSetup, DAQZAMP5318CalAdjust, 13593}, {DAQZAMP5746CalSetup, DAQZAMP5746CalAdjust, 14759},
        {DAQZAMP5139CalSetup, DAQZAMP5139CalAdjust, 13595}, {DAQZAMP5259CalSetup, DAQZAMP5259CalAdjust, 13597},
        {DAQZAMP5184CalSetup, DAQZAMP5184CalAdjust, 14625}, {DAQZAMP5732CalSetup, DAQZAMP5732CalAdjust, 14627},
        {DAQZAMP5405CalSetup, DAQZAMP5405CalAdjust, 14675}, {DAQZAMP5694CalSetup, DAQZAMP5694CalAdjust, 14677},
        {DAQZAMP5251CalSetup, DAQZAMP5251CalAdjust, 14679}, {DAQZAMP546xCalSetup, DAQZAMP546xCalAdjust, 14671},
    };
    for (const auto& model : models) {
        // Leaves just the two operations of this model to compare.
        clearJournal();
        model.setUp(7, channels, 2, errorInfo);
        model.adjust(7, 3, 4, errorInfo);
        EXPECT_THAT(operations(),
                    ElementsAre("zampAIChanGainCalSetup(7, ai0, 2, " + std::to_string(model.function) + ")",
                                "zampAIChanGainCalAdjust(7, 3, 4, " + std::to_string(model.function + 1) + ")"));
    }

    // Functions whose parameters or numbering do not fit the table above, wrapped so that they can
    // be called alike. Three of the setups take no gain from the caller and pass a fixed one: 100,
    // 0.1 and 42. The last three functions have no setup step here and name the channel while
    // adjusting.
    const std::pair<std::function<int32_t()>, const char*> others[] = {
        {[&] { return DAQZAMP5027CalSetup(7, channels, errorInfo); }, "zampAIChanGainCalSetup(7, ai0, 100, 14664)"},
        {[&] { return DAQZAMP5027CalAdjust(7, 3, 4, errorInfo); }, "zampAIChanGainCalAdjust(7, 3, 4, 14665)"},
        {[&] { return DAQZAMP5961CalSetup(7, channels, errorInfo); }, "zampAIChanGainCalSetup(7, ai0, 0.1, 14666)"},
        {[&] { return DAQZAMP5961CalAdjust(7, 3, 4, errorInfo); }, "zampAIChanGainCalAdjust(7, 3, 4, 14667)"},
        {[&] { return DAQZAMP5917CalSetup(7, channels, errorInfo); }, "zampAIChanGainCalSetup(7, ai0, 42, 14761)"},
        {[&] { return DAQZAMP5917CalAdjust(7, 3, 4, errorInfo); }, "zampAIChanGainCalAdjust(7, 3, 4, 14762)"},
        {[&] { return DAQZAMP5732CurrentExcitCalAdjust(7, channels, 3, errorInfo); },
         "zampAIChanCurrentExcitCalAdjust(7, ai0, 3, 14622)"},
        {[&] { return DAQZAMP5583CalSetup(7, channels, 3, 4, errorInfo); },
         "zampAOChanRangeCalSetup(7, ai0, 3, 4, 14623)"},
        {[&] { return DAQZAMP5583CalAdjust(7, 3, errorInfo); }, "zampAOChanRangeCalAdjust(7, 3, 14624)"},
        {[&] { return DAQZAMP5386CalSetup(7, channels, 3, 4, errorInfo); },
         "zampAIChanExcitVoltageFreqCalSetup(7, ai0, 3, 4, 14673)"},
        {[&] { return DAQZAMP5386CalAdjust(7, 3, 4, channels, errorInfo); },
         "zampAIChanExcitVoltageFreqCalAdjust(7, 3, 4,  ai0, 14674)"},
        {[&] { return DAQZAMP5872CalSetup(7, channels, 3, errorInfo); }, "zampAIChanFreqCalSetup(7, ai0, 3, 14669)"},
        {[&] { return DAQZAMP5872CalAdjust(7, 3, 4, errorInfo); }, "zampAIChanFreqCalAdjust(7, 3, 4, 14670)"},
        {[&] { return DAQ7093CalAdjust(7, channels, 3, 4, errorInfo); }, "aiChanGainCalAdjust(7, ai0, 3, 4, 12568)"},
        {[&] { return DAQ7825CalAdjust(7, channels, 3, 4, errorInfo); }, "aiChanGainCalAdjust(7, ai0, 3, 4, 12569)"},
        {[&] { return DAQ7316CalAdjust(7, channels, 3, 4, errorInfo); }, "aiChanGainCalAdjust(7, ai0, 3, 4, 12570)"},
    };
    // The expected operation is the only one allowed, so an extra framework call fails as well.
    for (const auto& [call, operation] : others) {
        clearJournal();
        EXPECT_EQ(call(), 0);
        EXPECT_THAT(operations(), ElementsAre(operation));
    }
}

TEST_F(tFamilyTest, logMayOmitOrReorderWhatTheFrameworkReceives)
{
    // The log is not a copy of the operation. The first row logs a 0 that the caller never gave,
    // the AO row leaves out its third argument, 2, and the 751x row logs only one of three values.
    // Fixed arguments such as 100 and 14664 stay out of the log. Other rows change the order: the
    // coupling moves to the end, and rangeMin comes before rangeMax although the maximum is passed
    // first.
    expectCalls({
        {[&] { return DAQAdjustYRAAICal(7, 5, errorInfo); }, "adjustYRAAICal(7, 0, 5)",
         "DAQAdjustYRAAICal(calHandle:1=7, inputsShorted:21/1=0, referenceVoltage:19=5) -> "
         "extendedErrorInfoForQuillon:79="},
        {[&] { return DAQAdjustYRAAICalWithGainAndCoupling(7, 10045, 2, 5, errorInfo); },
         "adjustYRAAICal(7, 10045, 2, 5)",
         "DAQAdjustYRAAICalWithGainAndCoupling(calHandle:1=7, gain:19=2, referenceVoltage:19=5, coupling:103=[0x64, "
         "10045]) -> extendedErrorInfoForQuillon:79="},
        {[&] { return DAQAdjustYRAAOCal(7, 1, 2, 3, 4, 5, 6, errorInfo); }, "adjustYRAAOCal(7, 1, 2, 3, 4, 5, 6)",
         "DAQAdjustYRAAOCal(calHandle:1=7, channel:1=1, actualLowVoltage:19=3, requestedHighVoltage:19=4, "
         "actualHighVoltage:19=5, gainSetting:19=6) -> extendedErrorInfoForQuillon:79="},
        {[&] { return DAQAdjust751xAICal(7, 1, 2, 3, errorInfo); }, "MAPITandorin751xCalAdjust(7, 1, 2, 3)",
         "DAQAdjust751xAICal(calHandle:1=7, referenceVoltage:19=1) -> extendedErrorInfoForQuillon:79="},
        {[&] { return DAQZAMP5027CalSetup(7, channels, errorInfo); }, "zampAIChanGainCalSetup(7, ai0, 100, 14664)",
         "DAQZAMP5027CalSetup(calHandle:1=7, physicalChannelNames:79= ai0) -> extendedErrorInfoForQuillon:79="},
        {[&] { return DAQKSeriesAdjustPhysicalChannelsWithTerminalConfig(7, 15929, channels, 10083, 5, errorInfo); },
         "MAPIKSeriesAdjustPhysicalChannelsWithTerminalConfig(7, 15929, ai0, 10083, 5)",
         "DAQKSeriesAdjustPhysicalChannelsWithTerminalConfig(calHandle:1=7, calFunction:79=CalFunction6472, "
         "physicalChannelNames:79= ai0, value:19=5, terminal configuration:103=[0x1097, 10083]) -> "},
        {[&] { return DAQ6472Setup(7, channels, 10, -10, 1, 2, errorInfo); }, "MAPI6472Setup(7, ai0, 10, -10, 1, 2)",
         "DAQ6472Setup(calHandle:1=7, physicalChannelNames:79= ai0, rangeMin:19=-10, rangeMax:19=10, "
         "measType:103=[0x695, 1], bridgeConfig:103=[0x87, 2]) -> extendedErrorInfoForQuillon:79="},
    });
}

// Covers the ways in which one kind of value is logged by different functions. An enumeration
// appears as a pair, as in [0x188E, 10083], or as a name, as in CalFunction6472. A flag given as
// 0xFF is logged as 255 and not reduced to 1.
TEST_F(tFamilyTest, valuesAreLoggedInTheFormsOfTheirFamilies)
{
    // Both arrays start empty and are filled through the calls. Where the framework returns no
    // points, the log shows size 0 and empty brackets.
    tHostArray<double> points;
    tHostArray<int32_t> codes;
    // Gives this one operation two points, so its row must log a size of 2 and both values.
    script("MAPIKSeriesGetAdjustmentPointsI32", {.results = {listOf({-1, 1})}});
    // Some numbers have no name in the log: 15946 and 14747 give an empty text but still reach the
    // framework unchanged. The channel text is logged with its leading space.
    // DAQKSeriesCalSetupF64 also hands that space on, which explains the double space in its
    // operation, while the other rows pass ai0 without it. DAQGet8152AdjustmentPoints logs under a
    // longer name than its own, so a search of the log has to use that one.
    expectCalls({
        {[&] { return DAQ7461CalAdjust(7, channels, 4, 0xFF, 5, errorInfo); }, "module7461CalAdjust(7, ai0, 4, 255, 5)",
         "DAQ7461CalAdjust(calHandle:1=7, physicalChannelNames:79= ai0, lowPassFreq:19=4, trackHoldEnabled:21/1=255, "
         "refInputValue:19=5) -> extendedErrorInfoForQuillon:79="},
        {[&] { return DAQGet8152AdjustmentPoints(7, 10083, 2, points, errorInfo); },
         "getYRA8152CalAdjustmentPoints(7, 10083, 2)",
         "DAQGetYRA8152AdjustmentPoints(calHandle:1=7, terminal configuration:103=[0x188E, 10083], gain:19=2) -> "
         "data.size:3=0, data:92=[], extendedErrorInfoForQuillon:79="},
        {[&] { return DAQSetup7268AICal(7, channels, 3, 10, -10, 2, errorInfo); },
         "MAPITandorin7268CalSetup(7, ai0, 3, 10, -10, 2)",
         "DAQSetup7268AICal(calHandle:1=7, physicalChannelNames:79= ai0, calMode:103=[0x695, 3], rangeMax:19=10, "
         "rangeMin:19=-10, excitation:19=2) -> extendedErrorInfoForQuillon:79="},
        {[&] { return DAQSetup7840AOCal(7, channels, 10322, 5, errorInfo); },
         "MAPITandorin7840CalSetup(7, ai0, 10322, 5)",
         "DAQSetup7840AOCal(calHandle:1=7, physicalChannelNames:79= ai0, outputType:103=[0x1108, 10322], "
         "outputValue:19=5) -> extendedErrorInfoForQuillon:79="},
        {[&] { return DAQZAMP5583CalSetup(7, channels, 3, 4, errorInfo); },
         "zampAOChanRangeCalSetup(7, ai0, 3, 4, 14623)",
         "DAQZAMP5583CalSetup(calHandle:1=7, physicalChannelNames:79= ai0, range:103=[0x2971, 3], dacValue:1=4) -> "
         "extendedErrorInfoForQuillon:79="},
        {[&] { return DAQKSeriesCalSetupF64(7, 15946, channels, 5, errorInfo); },
         "MAPIKSeriesCalSetupF64(7, 15946,  ai0, 5)",
         "DAQKSeriesCalSetupF64(calHandle:1=7, calFunction:79=, physicalChannelNames:79= ai0, value:19=5) -> "},
        {[&] { return DAQKSeriesGetAdjustmentPointsF64WithCoupling(7, 16162, 10050, points, errorInfo); },
         "MAPIKSeriesGetAdjustmentPointsF64WithCoupling(7, 16162, 10050)",
         "DAQKSeriesGetAdjustmentPointsF64WithCoupling(calHandle:1=7, calFunction:79=CalFunction58519, "
         "couplingStr:79=CouplingDC) -> data.size:3=0, data:92=[]"},
        {[&] { return DAQKSeriesGetAdjustmentPointsI32(7, 15929, codes, errorInfo); },
         "MAPIKSeriesGetAdjustmentPointsI32(7, 15929)",
         "DAQKSeriesGetAdjustmentPointsI32(calHandle:1=7, calFunction:79=CalFunction6472) -> data.size:3=2, "
         "data:66=[-1, 1], extendedErrorInfo:79="},
        {[&] { return DAQCALPRSetup(7, channels, 14747, errorInfo); }, "calprSetup(7, ai0, 14747)",
         "DAQCALPRSetup(calHandle:1=7, physicalChannelNames:79= ai0, calMode:79=) -> extendedErrorInfoForQuillon:79="},
        {[&] { return DAQCALPRSetup1_10(7, channels, 14830, 14824, errorInfo); }, "calprSetup(7, ai0, 14830, 14824)",
         "DAQCALPRSetup1_10(calHandle:1=7, physicalChannelNames:79= ai0, calMode:79=CalModeExternalCalibration, "
         "calSubMode:79=CalSubModeScopeRange) -> extendedErrorInfoForQuillon:79="},
    });
}

TEST_F(tFamilyTest, updateLogsTheNewReportAndTheEarlierText)
{
    // The record has to be taken during the call, so logging is on before it.
    nLogger::switchOn();
    script("calprUpdateI32", {.code = kSomeError});
    // The buffer starts with a text of its own, because the call both reads and overwrites it.
    const tHostText error("earlier");
    EXPECT_EQ(DAQCALPRCalUpdateI32(7, -3, error), kSomeError);
    // By now error holds the new report. The earlier text can appear in the log only if it was
    // saved before the report was written, so those two steps must keep their order.
    EXPECT_THAT(nLogger::lastRecord().results,
                ElementsAre("extendedErrorInfoForQuillon:79=" + error.text(), "extendedErrorInfo:79=earlier"));
}

TEST_F(tFamilyTest, outputTimebaseGivesItsResultsThroughPointers)
{
    double frequency = 0;
    // Starts at a value that is neither 0 nor 1, so a logged 1 must have come from the call.
    uint8_t isComplete = 9;
    script("setupYRAAOTimebaseCal", {.results = {1000}});
    // The result 0x101 is too large for the one-byte flag, and 1 is what has to come out.
    script("adjustYRAAOTimebaseCal", {.results = {0x101}});
    // A null pointer for the flag is accepted: the adjustment still runs, and the log just leaves
    // that result out. The setup function logs its frequency but no error text.
    expectCalls({
        {[&] { return DAQSetupYRAAOTimebaseCal(7, &frequency, errorInfo); }, "setupYRAAOTimebaseCal(7)",
         "DAQSetupYRAAOTimebaseCal(calHandle:1=7) -> *expectedFrequency:19=1000"},
        {[&] { return DAQAdjustYRAAOTimebaseCal(7, 999, &isComplete, errorInfo); }, "adjustYRAAOTimebaseCal(7, 999)",
         "DAQAdjustYRAAOTimebaseCal(calHandle:1=7, measuredFrequency:19=999) -> *calComplete:21/1=1, "
         "extendedErrorInfoForQuillon:79="},
        {[&] { return DAQAdjustYRAAOTimebaseCal(7, 999, nullptr, errorInfo); }, "adjustYRAAOTimebaseCal(7, 999)",
         "DAQAdjustYRAAOTimebaseCal(calHandle:1=7, measuredFrequency:19=999) -> extendedErrorInfoForQuillon:79="},
    });
}

// The pointers are treated as inputs in the log: it shows 2 and 3, the values found on entry,
// ahead of the arrow. Logging after the write would show 0.5 and 0.75 instead. The first pointer,
// extra, does not appear in the log at all.
TEST_F(tFamilyTest, asFoundErrorsAreLoggedBeforeTheyAreWritten)
{
    double extra = 1;
    double gain = 2;
    double offset = 3;
    // The three results are different, so that two outputs written in the wrong order would be
    // noticed.
    script("MAPIMoorboxAdjustWithErrorReporting", {.results = {0.25, 0.5, 0.75}});
    expectCalls({
        {[&] { return DAQMoorboxAdjustWithErrReport(7, 16160, 5, &extra, &gain, &offset, errorInfo); },
         "MAPIMoorboxAdjustWithErrorReporting(7, 16160, 5)",
         "DAQMoorboxAdjustWithErrReport(calHandle:1=7, calFunction:79=CalFunction58214, value:19=5, "
         "*asFoundGainError:19=2, *asFoundOffsetError:19=3) -> "},
    });
    // The framework's results arrive in the order of the pointers: extra, gain, offset.
    EXPECT_THAT((std::vector{extra, gain, offset}), ElementsAre(0.25, 0.5, 0.75));

    // Removes the successful adjustment, so that the final check speaks only for the two refused
    // calls.
    clearJournal();
    // A null extra is refused even though the log never mentions it.
    EXPECT_EQ(DAQMoorboxAdjustWithErrReport(7, 16160, 5, nullptr, &gain, &offset, errorInfo), -200604);
    EXPECT_EQ(DAQMoorboxAdjustWithErrReport(7, 16160, 5, &extra, nullptr, &offset, errorInfo), -200604);
    // The refused call is logged too. Of the five parameters in the row above, the null gain is
    // left out, which leaves four.
    EXPECT_EQ(nLogger::lastRecord().parameters.size(), 4u);
    // Both refusals happen before the framework is reached, so a null pointer cannot leave the
    // device adjusted with its results lost.
    EXPECT_THAT(operations(), IsEmpty());
}

} // namespace
} // namespace nTest
