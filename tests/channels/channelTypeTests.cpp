/*
 * Covers what particular channel types add to the common path: rosettes with two name outputs,
 * pulse channels with a source terminal, and channels described by a data sheet. It ends with
 * settings applied to channels of an existing task. Expected operations show which texts are
 * trimmed, expanded or replaced before the framework sees them, and scripted failures show which
 * outputs change. The channel tests start from a refnum, the settings tests from a task.
 */
#include "channels/tChannelTest.h"
#include "qovnai/channelSettings.h"
#include "qovnai/channelsBridge.h"
#include "qovnai/channelsCounter.h"
#include "qovnai/channelsTeds.h"
#include "qovnai/teds.h"

namespace nTest {
namespace {

using testing::Contains;
using tChannelTypeTest = tChannelTest;
using tChannelSettingsTest = tTaskTest;

TEST_F(tChannelTypeTest, rosetteGivesRawAndLocalizedCalculatedNames)
{
    // The calculated names are put together in the host's language, so the check below looks for
    // "French" in them.
    nHost::setLanguage("French");
    nLogger::switchOn();
    tHostText calculated;
    ASSERT_EQ(DAQCreateAIStrainRosetteChannels(nullptr, refnum, tHostText("r"), tHostText("ai0:2"), 15968, 45,
                                               tHostArray<int32_t>{7, 8}, namesOut, calculated, errorInfo),
              0);

    EXPECT_EQ(operations().back(), "MAPICreateStrainRosetteChannels(myTask, r, ai0:2, 15968, 45, [7, 8])");
    EXPECT_EQ(namesOut.text(), "ai0, ai1, ai2");
    EXPECT_THAT(calculated.text(), testing::AllOf(HasSubstr("French"), HasSubstr("81"), HasSubstr("80")));
    // Only the raw names are passed to initializeChannelString; the calculated ones go straight to
    // their output.
    EXPECT_THAT(callsOf("initializeChannelString"), ElementsAre("initializeChannelString(ai0, ai1, ai2)"));
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("taskName:79=myTask", "channelNameIn:79=r", "rosetteMeasurements:102=[7, 8]",
                            "rosetteMeasurements.size:3=2", "physicalChannelName:79=ai0:2",
                            "rosetteType:103=[0x2FFE, 15968]"));
    EXPECT_EQ(nLogger::lastRecord().results.at(1), "calculatedChannelNamesOut:79=" + calculated.text());
}

TEST_F(tChannelTypeTest, bothRosetteOutputsAreEmptiedWhenOneListCannotBeJoined)
{
    // The skip lets the first list be joined and fails the second, so the emptying must also reach
    // the output whose own list was fine.
    script("cpListToStringW", {.code = kSomeError, .skip = 1});
    nLogger::switchOn();
    tHostText calculated("as given");
    EXPECT_EQ(DAQCreateAIRosetteStrainGageChan(nullptr, refnum, tHostText("ai0:2"), {}, 0, 1, 2, 3, {}, 4, 5, 6, 7, 8,
                                               9, 10, namesOut, calculated, errorInfo),
              kSomeError);
    EXPECT_EQ(namesOut.text() + calculated.text(), "");
    // After a failed join there are no names to initialize, so this step is left out.
    EXPECT_THAT(callsOf("initializeChannelString"), ElementsAre());
    EXPECT_EQ(nLogger::lastRecord().parameters.at(7), "strainConfig:103=[0x982, 4]");
}

TEST_F(tChannelTypeTest, aRosetteNameCopyThatFailsLeavesTheOutputsAfterIt)
{
    // Arms the failure inside initializeChannelString, when the lists are already joined, so it
    // strikes the copying of names that follows and not an earlier allocation.
    script("initializeChannelString", {.during = [] { hostAllocations.failNth(1); }});
    tHostText calculated("as given");
    EXPECT_EQ(DAQCreateAIStrainRosetteChannels(nullptr, refnum, tHostText("r"), tHostText("ai0:2"), 15968, 45, {},
                                               namesOut, calculated, errorInfo),
              -50352);
    hostAllocations.failNth(0);
    // The raw names are copied first, and their failure ends the call before the calculated output
    // is written. This differs from a failed join, which empties both.
    EXPECT_EQ(calculated.text(), "as given");
}

TEST_F(tChannelTypeTest, sourceTerminalMustBeOneTerminal)
{
    EXPECT_EQ(DAQCreateCOPulseChanTicks(nullptr, refnum, tHostText("ctr0"), {}, tHostText(" PFI0 "), 1, 2, 3, 4,
                                        namesOut, errorInfo),
              0);
    // A single terminal is accepted and its surrounding blanks are removed.
    EXPECT_EQ(operations().back(), "MAPICreateCOPulseChanTicks(myTask, ctr0, , PFI0, 1, 2, 3, 4)");

    // "PFI0:1" stands for two terminals, PFI0 and PFI1, so the call is refused.
    EXPECT_EQ(DAQCreateCIPulseChanTicks(nullptr, refnum, tHostText("ctr1"), {}, tHostText("PFI0:1"), 1, 2, namesOut,
                                        errorInfo),
              -200098);
    EXPECT_THAT(errorInfo.text(), testing::EndsWith("vnutility:1380 name=\"myTask\" 43=0x143 49=2"));
    // Only the channel from the accepted call exists; the refused one added nothing.
    EXPECT_EQ(findTaskByName("myTask")->channels().size(), 1u);
}

TEST_F(tChannelTypeTest, dataSheetIsConfiguredAndUsedForAChannel)
{
    const tHostText channel(" ai0 ");
    nLogger::switchOn();
    // A path of " / " reaches the configure operation as empty text, while the write from a file
    // below passes it on as "/".
    EXPECT_EQ(DAQConfigureTeds(channel, tHostText(" / "), errorInfo), 0);
    EXPECT_EQ(DAQWriteToTedsFromFile(channel, tHostText(" / "), 3, errorInfo), 0);
    EXPECT_EQ(DAQWriteToTedsFromArray(channel, tHostArray<uint8_t>{1, 0}, 3, errorInfo), 0);
    EXPECT_EQ(
        DAQCreateChannelAITeds(refnum, tHostText("n"), tHostText("ai0"), 10322, 10100, 0, {}, namesOut, errorInfo), 0);
    // Both writes use the same operation: the one from a file sends an empty array, the one from
    // an array an empty path. The closing 1 of MAPICreateChannel is supplied by the export, not by
    // the caller.
    EXPECT_THAT(operations(), ElementsAre("MAPIConfigureTeds(ai0, )", "MAPIWriteToTeds(ai0, /, [], 3)",
                                          "MAPIWriteToTeds(ai0, , [1, 0], 3)", "MAPIAutoCreateTask(myTask, 1, )",
                                          "MAPICreateChannel(myTask, n, ai0, 10322, 10100, 0, , 1)"));

    EXPECT_EQ(DAQCreateTEDSAIThrmcplChan(nullptr, refnum, tHostText("ai1"), {}, 0, 100, 10143, 10200, 25, {}, namesOut,
                                         errorInfo),
              0);
    // The record's name lacks the AI that the export's name has.
    EXPECT_EQ(nLogger::lastRecord().apiName, "DAQCreateTEDSThrmcplChan");
    EXPECT_THAT(nLogger::lastRecord().parameters, Contains("cjcSource:103=[0x18F1, 10200]"));
}

TEST_F(tChannelTypeTest, dataSheetQueryNeedsBothPointers)
{
    script("MAPIIsTedsConfigured", {.results = {1, 25}});
    nLogger::switchOn();
    uint32_t isConfigured = 7;
    uint32_t templateID = 0;
    EXPECT_EQ(DAQIsTedsConfigured({}, {}, &isConfigured, nullptr, errorInfo), -200604);
    // The pointer that is present is logged with the caller's own 7, since the missing one stopped
    // the call before the framework could answer.
    EXPECT_THAT(nLogger::lastRecord().results, ElementsAre("*isTedsConfigured:1=7", HasSubstr("vnteds")));
    EXPECT_THAT(operations(), IsEmpty());

    EXPECT_EQ(DAQIsTedsConfigured({}, {}, &isConfigured, &templateID, errorInfo), 0);
    EXPECT_EQ(std::pair(isConfigured, templateID), std::pair(1u, 25u));
}

TEST_F(tChannelSettingsTest, customAttributeGoesToTheResolvedChannels)
{
    EXPECT_EQ(
        DAQSetCustomChannelAttributeString(task, tHostText("ai0:1"), tHostText(" note "), tHostText(" a "), errorInfo),
        0);
    // The name range is resolved to two channels. The attribute's name is trimmed, but its value
    // keeps its blanks because it is the caller's data.
    EXPECT_THAT(operations(), ElementsAre("writeString([resolved ai0, resolved ai1], note,  a )"));

    for (const int offered : {0, 1}) {
        // Refuses the first interface query in one round and the second in the next. Either
        // refusal must give -89000, and no value may be written.
        script("queryInterface", {.results = {0}, .skip = offered});
        EXPECT_EQ(DAQSetCustomChannelAttributeI32(task, {}, {}, 1, errorInfo), -89000);
    }
    EXPECT_THAT(callsOf("writeI32"), IsEmpty());
}

TEST_F(tChannelSettingsTest, coldJunctionSelectionDoesNotOutliveItsCall)
{
    DAQSetCJCParameters(task, tHostText("ai0:1"), 10113, tHostText(" cjc "), errorInfo);
    // Uses the same task without naming channels. The empty list in the second operation shows
    // that ai0 and ai1 from the first call are no longer selected.
    DAQSetCJCParameters(task, {}, 10200, {}, errorInfo);
    EXPECT_THAT(operations(), ElementsAre("MAPISetCJCParameters(myTask, [ai0, ai1], 10113, cjc)",
                                          "MAPISetCJCParameters(myTask, [], 10200, )"));
}

} // namespace
} // namespace nTest
