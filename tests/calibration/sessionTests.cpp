#include "qovnai/calibration.h"
#include "qovnai/calibrationAccessory.h"
#include "qovnai/calibrationAttributes.h"
#include "qovnai/calibrationTandorin.h"
#include "standin/qokrxfu/calibration.h"
#include "support/tHostTest.h"

namespace nTest {
namespace {

// Logging is on from construction because most tests here read the record. The device name has a
// blank at each end, which tells the trimmed text given to the framework from the raw text in the
// log.
class tCalibrationTest : public tHostTest {
protected:
    tCalibrationTest() { nLogger::switchOn(); }

    // The close action is logged by name: 0 as Commit, 1 as Cancel.
    static constexpr uint32_t kCommit = 0;
    static constexpr uint32_t kCancel = 1;
    tHostText device{" Dev1 "};
    tHostText errorInfo;
};

TEST_F(tCalibrationTest, externalCalibrationIsCommittedCancelledAndRefused)
{
    // Replaces the empty password with "secret", which the later sessions must present.
    ASSERT_EQ(DAQChangeExtCalPassword(device, {}, tHostText("secret"), errorInfo), 0);
    script("MAPITandorin7182GetAdjustmentPointsF64", {.results = {listOf({-9.5, 9.5})}});
    // Drops the password change, so the operations compared at the end begin with the first
    // session.
    clearJournal();

    uint32_t handle = 0;
    tHostArray<double> points;
    // The tab and the blank around the password, like the newline after the channel below, must be
    // gone when the text reaches the framework.
    ASSERT_EQ(DAQInitExtCal(device, tHostText("\tsecret "), &handle, errorInfo), 0);
    EXPECT_EQ(DAQSetup7182AICal(handle, tHostText("Dev1/ai0\n"), 10, -10, errorInfo), 0);
    EXPECT_EQ(DAQ7182GetAdjustmentPoints(handle, points, errorInfo), 0);
    // Feeds the scripted points back one at a time, so the journal must show an adjustment with
    // -9.5 and then one with 9.5.
    for (const double point : points.values())
        EXPECT_EQ(DAQAdjust7182AICal(handle, point, errorInfo), 0);
    EXPECT_EQ(DAQCloseExtCal(handle, kCommit, errorInfo), 0);
    EXPECT_THAT(nLogger::lastRecord().parameters, ElementsAre("calHandle:1=1", "calAction:79=Commit"));

    ASSERT_EQ(DAQInitExtCal(device, tHostText("secret"), &handle, errorInfo), 0);
    // The form with an incoming status has its own framework operation but is logged under the
    // plain close name. The -7 is passed on and recorded, not returned: the call itself yields 0.
    EXPECT_EQ(DAQCloseExtCal1620(handle, kCancel, -7, errorInfo), 0);
    EXPECT_EQ(nLogger::lastRecord().apiName, "DAQCloseExtCal");
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("calHandle:1=2", "calAction:79=Cancel", "incomingStatus:3=-7"));

    EXPECT_EQ(DAQInitExtCal(device, tHostText("guess"), &handle, errorInfo), kStandInWrongPassword);
    // A refused password must leave the caller's handle alone, so it still holds 2 from the second
    // session.
    EXPECT_EQ(handle, 2u);
    EXPECT_THAT(operations(),
                ElementsAre("MAPIInitExtCal(Dev1, secret)", "MAPITandorin7182CalSetup(1, Dev1/ai0, 10, -10)",
                            "MAPITandorin7182GetAdjustmentPointsF64(1)", "MAPITandorin7182CalAdjust(1, -9.5)",
                            "MAPITandorin7182CalAdjust(1, 9.5)", "MAPICloseExtCal(1, 0)",
                            "MAPIInitExtCal(Dev1, secret)", "MAPICloseExtCal1620(2, 1, -7)",
                            "MAPIInitExtCal(Dev1, guess)"));
}

TEST_F(tCalibrationTest, passwordsAppearInNoLogEntryAndNoErrorText)
{
    // Every password in this test contains "hush", so one substring finds a leak of any of them.
    const auto showsNoPassword = testing::Not(HasSubstr("hush"));
    uint32_t handle = 0;
    // The framework gets both passwords trimmed, while the log keeps the parameter names with
    // nothing after the equals sign.
    EXPECT_EQ(DAQChangeExtCalPassword(device, tHostText(" hush1"), tHostText("hush2 "), errorInfo), 0);
    EXPECT_THAT(operations(), ElementsAre("MAPIChangeExtCalPassword(Dev1, hush1, hush2)"));
    EXPECT_THAT(nLogger::lastRecord().parameters, ElementsAre("deviceID:79= Dev1 ", "password:79=", "newPassword:79="));

    // The password is "hush2" by now, so "hush3" is refused and the failure path is tested as
    // well.
    EXPECT_EQ(DAQChangeExtCalPassword(device, tHostText("hush3"), tHostText("hush4"), errorInfo),
              kStandInWrongPassword);
    EXPECT_THAT(errorInfo.text(), showsNoPassword);
    EXPECT_EQ(DAQInitExtCal(device, tHostText("hush5"), &handle, errorInfo), kStandInWrongPassword);
    EXPECT_THAT(errorInfo.text(), showsNoPassword);

    platformAllocations.failNth(1);
    // This password is long enough to need an allocation, which fails. The error text must then
    // name the source position without quoting the text that could not be converted.
    EXPECT_EQ(DAQInitExtCal(device, tHostText("hush, at a length that needs memory"), &handle, errorInfo), -50352);
    EXPECT_THAT(errorInfo.text(), testing::AllOf(HasSubstr("vncalibration:421"), showsNoPassword));
    EXPECT_THAT(nLogger::lastRecord().parameters, ElementsAre("deviceID:79= Dev1 ", "password:79="));

    // Goes through all the records kept, since the checks above look at the latest one only.
    for (const nLogger::tRecord& record : nLogger::records()) {
        EXPECT_THAT(record.parameters, testing::Each(showsNoPassword));
        EXPECT_THAT(record.results, testing::Each(showsNoPassword));
    }
}

TEST_F(tCalibrationTest, supportIsTheLowByteOfTheAnswerWhateverTheStatus)
{
    // Starts at 9, a value no step expects, so a missing write would show.
    uint8_t isSupported = 9;
    // 0x102 is 258. Only its low byte, 2, fits the output, and the log must show that same 2.
    script("MAPIGetCalSupported", {.results = {0x102}});
    EXPECT_EQ(DAQGetCalSupported(device, &isSupported, errorInfo), 0);
    EXPECT_EQ(nLogger::lastRecord().results.at(0), "*calSupportedValue:9=2");

    script("MAPIGetCalSupported", {.code = kSomeError});
    EXPECT_EQ(DAQGetCalSupported(device, &isSupported, errorInfo), kSomeError);
    // The output is written even when the framework fails: the 2 from the call before has become
    // 0.
    EXPECT_EQ(isSupported, 0);

    EXPECT_EQ(DAQGetCalSupported(device, nullptr, errorInfo), -200604);
    EXPECT_THAT(errorInfo.text(), HasSubstr("vncalibration:2173"));
    // Still two operations, so the null pointer was refused before the framework was asked.
    EXPECT_EQ(operations().size(), 2u);
}

TEST_F(tCalibrationTest, adjustmentPointsAreNeverLostSilently)
{
    const char* const operation = "MAPITandorin7268GetAdjustmentPointsF64";
    // Nine points, one more than the eight that the log lists.
    script(operation, {.results = {listOf({1, 2, 3, 4, 5, 6, 7, 8, 9})}});
    // Without an array the points are still fetched, as the single operation shows, and the call
    // then reports that it has nowhere to put them.
    EXPECT_EQ(DAQ7268GetAdjustmentPoints(1, {}, errorInfo), -200604);
    EXPECT_EQ(operations().size(), 1u);
    EXPECT_THAT(nLogger::lastRecord().results, ElementsAre(HasSubstr("-200604")));

    tHostArray<double> points{0.5};
    script("NumericArrayResize", {.code = kHostMemoryFull});
    // When the array cannot grow, the caller gets an error and keeps the old content, here 0.5.
    EXPECT_EQ(DAQ7268GetAdjustmentPoints(1, points, errorInfo), -50352);
    EXPECT_THAT(errorInfo.text(), HasSubstr("nVNConvert:694"));
    EXPECT_THAT(points.values(), ElementsAre(0.5));

    // An empty script takes the place of the failing one, so the resize works again.
    script("NumericArrayResize", {});
    EXPECT_EQ(DAQ7268GetAdjustmentPoints(1, points, errorInfo), 0);
    // The size is logged as 9 although the list stops after the eighth value, so the record does
    // not hide that something was cut.
    EXPECT_THAT(nLogger::lastRecord().results,
                ElementsAre("data.size:3=9", "data:92=[1, 2, 3, 4, 5, 6, 7, 8]", "extendedErrorInfoForQuillon:79="));

    script(operation, {.code = kSomeError});
    // A framework error leaves the nine elements from the last good call in place.
    EXPECT_EQ(DAQ7268GetAdjustmentPoints(1, points, errorInfo), kSomeError);
    EXPECT_EQ(points.values().size(), 9u);
}

TEST_F(tCalibrationTest, accessoryListsItsConnections)
{
    script("MAPITandorinGetPossibleCalAccConnections", {.results = {listOf({"short", "bridge"})}});
    // Starts from a null handle, so the export has to supply the array as well as its texts.
    tHostTextArray connections(kNullHandle);
    EXPECT_EQ(DAQGetAccessoryConnections(device, tHostText("ai0"), connections, errorInfo), 0);
    EXPECT_THAT(connections.texts(), ElementsAre("short", "bridge"));
    EXPECT_THAT(nLogger::lastRecord().parameters, ElementsAre("device:79= Dev1 ", "physicalChannelNames:79=ai0"));
    EXPECT_EQ(nLogger::lastRecord().results.at(2), "possibleConnections[1]:79=bridge");
}

TEST_F(tCalibrationTest, aTextThatCannotBeStoredIsReportedInTheCalibrationSource)
{
    // Undoes the switch made in the constructor, so the error is reported here with logging off.
    nLogger::switchOn(false);
    platformAllocations.failNth(1);
    EXPECT_EQ(DAQConnectAccessoryChannels(1, tHostText("channels long enough to be stored apart from the string"), {},
                                          errorInfo),
              -50352);
    // Ends the forced failure before the checks below handle any text.
    platformAllocations.failNth(0);
    EXPECT_THAT(errorInfo.text(), HasSubstr("qovnaiu vncalibration:0"));
}

TEST_F(tCalibrationTest, datesAreReadOnTheSessionsTarget)
{
    // The answer is appended to the trimmed device name, giving "Dev1::||::URL=rack" as the name
    // the attribute is read with.
    script("getURLForSession", {.results = {"::||::URL=rack"}});
    // The two 64-bit values become four 32-bit log entries, starting from the low half of the
    // second: 1, then 2 from its upper half, then 3 and 0 from the first.
    script("get1862", {.results = {listOf({3, (uint64_t{2} << 32) + 1})}});
    tHostTimestamp time{};
    // The log shows the identifier in decimal: 0x1862 is 6242.
    EXPECT_EQ(get1862(this, device, 0x1862, &time, errorInfo), 0);
    EXPECT_EQ(nLogger::lastRecord().apiName, "getSelfCalLastDateAndTime");
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("activeDevice:79= Dev1 ", "uniqueID:100=6242",
                            "dateValue:15=" + std::to_string(reinterpret_cast<uintptr_t>(&time))));
    EXPECT_THAT(nLogger::lastRecord().results,
                ElementsAre("absoluteTime.t1:3=1", "absoluteTime.t2:3=2", "absoluteTime.t3:3=3", "absoluteTime.t4:3=0",
                            "extendedErrorInfo:79="));

    // This name already carries a target, so it is used as it stands and getURLForSession is not
    // called again. A null time pointer is accepted here.
    EXPECT_EQ(get1865(this, tHostText("Dev2::||::hostname=pc"), 0x1865, nullptr, errorInfo), 0);
    EXPECT_THAT(operations(), ElementsAre("get1862(Dev1::||::URL=rack)", "get1865(Dev2::||::hostname=pc)"));
    EXPECT_EQ(callsOf("getURLForSession").size(), 1u);
    EXPECT_THAT(callsOf("filterWhiteSpaceW"), IsEmpty());

    script("get1865", {.code = kSomeError});
    EXPECT_EQ(get1865(this, device, 0x1865, &time, errorInfo), kSomeError);
    // A failed read clears the time instead of leaving the value read earlier.
    EXPECT_TRUE(time.seconds == 0 && time.fraction == 0);
}

TEST_F(tCalibrationTest, temperatureNeedsItsPointer)
{
    const double temperature = 23.5;
    EXPECT_EQ(set1867(this, device, 0x1867, &temperature, errorInfo), 0);
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("activeDevice:79= Dev1 ", "attributeID:100=6247", "*ptrToValue:19=23.5"));
    EXPECT_THAT(nLogger::lastRecord().results, ElementsAre("extendedErrorInfoHdlPtr:79="));

    EXPECT_EQ(set1867(this, device, 0x1867, nullptr, errorInfo), -200604);
    // With a null pointer there is no value to log, so the third parameter entry is absent, and
    // the framework sees only the first call.
    EXPECT_EQ(nLogger::lastRecord().parameters.size(), 2u);
    EXPECT_THAT(operations(), ElementsAre("set1867(Dev1, 23.5)"));
}

} // namespace
} // namespace nTest
