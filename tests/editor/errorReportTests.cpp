/*
 * Builds custom error reports through a session token and compares the finished text. Creating a
 * session sets the token, the add calls append items under it, and finalizing returns the text and
 * ends the session. The tests cover each kind of item, values paired with an attribute, and tokens
 * that no longer or never had a session.
 */
#include "qovnai/customErrorReports.h"
#include "support/tHostTest.h"

namespace nTest {

namespace {

class CustomReports : public tHostTest {
protected:
    CustomReports() { DAQErrorReportCreateSession(&token); }

    // Without a name the report has no name part. Finalizing also ends the session, so a second
    // call normally returns a bare report.
    std::string finish(const tTextIn* name = nullptr)
    {
        tHostText report;
        DAQErrorReportFinalizeSession(token, name, report);
        return report.text();
    }

    uint32_t token = 0;
};

TEST_F(CustomReports, ShowTheirItemsInOrder)
{
    DAQErrorReportAddTitle(token, 5);
    DAQErrorReportAddI32(token, 1, -1);
    DAQErrorReportAddU32(token, 2, UINT32_MAX);
    DAQErrorReportAddF64(token, 3, 0.5);
    DAQErrorReportAddU64AsF64(token, 4, 12345678901);
    // The first number is the high half: 1 * 4294967296 + 2 gives 4294967298.
    DAQErrorReportAddU64AsU32s(token, 5, 1, 2);
    DAQErrorReportAddWString(token, 6, tHostText(" w"));
    DAQErrorReportAddMBString(token, 7, tHostText("mb"));
    DAQErrorReportAddWStringVector(token, 8, tHostTextArray{"a", "b"});
    DAQErrorReportAddMBStringVector(token, 9, {});
    DAQErrorReportAddAttribute(token, 10, 0x186C);
    DAQErrorReportAddEnum(token, 11, 0x1225, 7);
    EXPECT_EQ(finish(tHostText("mine")),
              R"([English] -1 name="mine" header=5 1=-1 2=4294967295 3=0.5 4=12345678901 5=4294967298 6=" w" 7="mb" )"
              R"(8="a","b" 9=(none) 10=0x186C 11=0x1225:7)");
}

TEST_F(CustomReports, PairAnAttributeWithItsValueOrAddNeither)
{
    // A negative number has no unsigned 64-bit value, so its attribute 9 is left out as well and
    // the report starts with the pair for attribute 1.
    DAQErrorReportAddAttributeAndU64AsF64(token, 9, -1);
    DAQErrorReportAddAttributeAndI32(token, 1, -1);
    DAQErrorReportAddAttributeAndU32(token, 2, UINT32_MAX);
    DAQErrorReportAddAttributeAndF64(token, 3, 0.5);
    DAQErrorReportAddAttributeAndU64AsF64(token, 4, 8);
    DAQErrorReportAddAttributeAndU64AsU32s(token, 5, 1, 2);
    DAQErrorReportAddAttributeAndWString(token, 6, tHostText("w"));
    EXPECT_EQ(finish(), R"([English] -1 43=0x1 83=-1 43=0x2 83=4294967295 43=0x3 83=0.5 43=0x4 83=8 )"
                        R"(43=0x5 83=4294967298 43=0x6 83="w")");
}

TEST_F(CustomReports, AreBareForAnEndedSessionAndAbsentWithoutOne)
{
    finish();
    // The session has ended, so this item is dropped without an error.
    DAQErrorReportAddI32(token, 1, 2);
    EXPECT_EQ(finish(), "[English] -1");

    // Token 0 stands for no session: the calls return before anything is journaled, and the report
    // is empty rather than bare.
    token = 0;
    clearJournal();
    DAQErrorReportAddTitle(token, 1);
    DAQErrorReportAddU64AsF64(token, 1, 2);
    EXPECT_EQ(finish(), "");
    EXPECT_THAT(journal(), IsEmpty());

    // When a session cannot be created the caller's token must stay as it was.
    token = 99;
    script("addPointer", {.code = kSomeError});
    DAQErrorReportCreateSession(&token);
    EXPECT_EQ(token, 99u);
}

TEST_F(CustomReports, OutliveALookUpThatFails)
{
    DAQErrorReportAddI32(token, 1, 2);
    // The failed look up gives a bare report but does not end the session, so the item is still
    // there for the next call.
    script("getPointer", {.code = kSomeError});
    EXPECT_EQ(finish(), "[English] -1");
    clearScripts();
    EXPECT_EQ(finish(), "[English] -1 1=2");
}

} // namespace

} // namespace nTest
