#include "qovnai/utilities.h"
#include "standin/qokrxfu/storageSession.h"
#include "support/tHostTest.h"

namespace nTest {
namespace {

using tUtilityTest = tTaskTest;

TEST_F(tUtilityTest, channelStringsGoToListsAndBack)
{
    tHostTextArray names{"stale"};
    nLogger::switchOn();
    EXPECT_EQ(DAQUnflattenChannelString(tHostText("ai0:1, x"), names, errorInfo), 0);
    EXPECT_THAT(names.texts(), ElementsAre("ai0", "ai1", "x"));
    EXPECT_THAT(nLogger::lastRecord().results,
                ElementsAre("channelsValue.size:3=3", "channelsValue[0]:79=ai0", "channelsValue[1]:79=ai1",
                            "channelsValue[2]:79=x", "extendedErrorInfo:79="));

    tHostText channels;
    EXPECT_EQ(DAQFlattenChannelString(names, channels, errorInfo), 0);
    EXPECT_EQ(channels.text(), "ai0:1, x");
    EXPECT_EQ(DAQExpandChannelVector(channels), 0);
    EXPECT_EQ(channels.text(), "ai0, ai1, x");
    EXPECT_EQ(DAQCollapseChannelVector(channels), 0);
    EXPECT_EQ(channels.text(), "ai0:1, x");
}

TEST_F(tUtilityTest, aMissingListIsAFailedRebuild)
{
    EXPECT_EQ(DAQUnflattenChannelString(tHostText("ai0:1"), nullptr, errorInfo), -50352);
    EXPECT_THAT(errorInfo.text(), HasSubstr("nVNConvert:516"));
}

TEST_F(tUtilityTest, nameListsComeFromTheDefaultStore)
{
    addConfiguredDevice("Dev1");
    addConfiguredDevice("Dev2");
    addStoredChannel("oven", "Dev2");
    addStoredChannel("door", "Dev1");
    script("get1267", {.results = {listOf({"a", "b"})}});
    tHostText first, second;

    EXPECT_EQ(DAQGetTaskNames(first), 0);
    EXPECT_EQ(first.text(), "a, b");
    EXPECT_EQ(DAQGetDeviceInfos(first), 0);
    EXPECT_EQ(first.text(), "Dev1, Dev2");
    EXPECT_EQ(DAQGetChannelInfos(first, second), 0);
    EXPECT_EQ(first.text() + " on " + second.text(), "oven, door on Dev2, Dev1");
    EXPECT_EQ(DAQGetTerminalInfos(first, second), 0);
    EXPECT_EQ(first.text() + second.text(), "");
}

TEST_F(tUtilityTest, orderSizesTheReversePolynomial)
{
    const tHostArray<double> forward{1, 2, 3};
    tHostArray<double> reverse;
    for (const auto& [order, count] : {std::pair{-1, 3u}, {-2, 0u}, {0, 1u}, {4, 5u}}) {
        EXPECT_EQ(DAQCalculateReversePolyCoeff(forward, 0, 1, 10, order, reverse, errorInfo), 0);
        EXPECT_EQ(reverse.values().size(), count);
    }

    clearJournal();
    EXPECT_EQ(DAQCalculateReversePolyCoeff(forward, 0, 1, 10, INT32_MAX, reverse, errorInfo), -50352);
    EXPECT_THAT(errorInfo.text(), HasSubstr("vnutility:802"));
    EXPECT_THAT(operations(), IsEmpty());
}

TEST_F(tUtilityTest, refusedNameIsReportedWithItsPosition)
{
    EXPECT_EQ(DAQCheckName(tHostText("a b"), 0, errorInfo), 0);
    EXPECT_EQ(DAQCheckName(tHostText("a b"), 2, errorInfo), -200552);
    EXPECT_THAT(errorInfo.text(), HasSubstr("194=1"));
}

TEST_F(tUtilityTest, hostVersionIsGivenWhenTheHostHasOne)
{
    tHostText version;
    EXPECT_EQ(getVNVersion(version), 0);
    EXPECT_EQ(version.text(), nHost::kDefaultVersion);
    nHost::hideSymbol("gVNRTVersion");
    EXPECT_EQ(getVNVersion(version), -200091);
}

TEST_F(tUtilityTest, textSurvivesTheWayThroughWideText)
{
    tHostText source("Stra\xDF\x65");
    tHostText copy(kNullHandle);
    EXPECT_EQ(DAQCopyStringToStringPtrW(source, copy), 0);
    EXPECT_EQ(copy.text(), source.text());
    EXPECT_EQ(DAQCopyStringToStringPtrW(source, nullptr), -200604);
}

} // namespace
} // namespace nTest
