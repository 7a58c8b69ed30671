#include "store/tStoreTest.h"

namespace nTest {
namespace {

class tObjectTest : public tOpenStoreTest {
protected:
    template <class T, class tSet, class tGet, class tSetList, class tGetList>
    void expectRoundTrip(T value, tSet set, tGet get, tSetList setList, tGetList getList)
    {
        T read{};
        EXPECT_EQ(set(writer, device, 1, value, errorInfo), 0);
        EXPECT_EQ(get(writer, device, 1, &read, errorInfo), 0);
        EXPECT_EQ(read, value);

        tHostArray<T> list{value, 0, 3}, readList(kNullHandle), none(kNullHandle);
        EXPECT_EQ(setList(writer, device, 2, list, errorInfo), 0);
        EXPECT_EQ(getList(writer, device, 2, readList, errorInfo), 0);
        EXPECT_EQ(readList.values(), list.values());
        EXPECT_EQ(setList(writer, device, 2, none, errorInfo), 0);
        EXPECT_EQ(getList(writer, device, 2, readList, errorInfo), 0);
        EXPECT_THAT(readList.values(), IsEmpty());
        EXPECT_EQ(setList(writer, device, 2, nullptr, errorInfo), -200604);
    }

    tHostText device{addDevice(writer, "oven")};
};

TEST_F(tObjectTest, changesReachTheSessionWhenTheyAreSaved)
{
    nLogger::switchOn();
    const std::string door = addDevice(writer, " door ");
    EXPECT_EQ(DAQStorage_setToSimulated(writer, tHostText(door), errorInfo), 0);
    EXPECT_THAT(deviceNames(session), IsEmpty());
    EXPECT_EQ(DAQStorage_save(writer, errorInfo), 0);
    EXPECT_EQ(DAQStorage_deleteObject(writer, device, 0, errorInfo), 0);
    EXPECT_THAT(deviceNames(writer), ElementsAre(" door "));
    EXPECT_EQ(DAQStorage_releaseSessionWriter(writer, errorInfo), 0);

    tHostTextArray objects(kNullHandle);
    tHostText found, name;
    uint32_t simulated = 0;
    EXPECT_EQ(DAQStorage_getObjectGUIDsForClass(session, kStandInHardware, objects, errorInfo), 0);
    EXPECT_THAT(objects.texts(), ElementsAre(door, device.text()));
    EXPECT_EQ(DAQStorage_getGUIDFromName(session, kStandInHardware, tHostText(" door "), found, errorInfo), 0);
    EXPECT_EQ(DAQStorage_getNameFromGUID(session, found, name, errorInfo), 0);
    EXPECT_EQ(name.text(), " door ");
    EXPECT_EQ(DAQStorage_isObjectSimulated(session, found, &simulated, errorInfo), 0);
    EXPECT_EQ(simulated, 1u);
    EXPECT_EQ(DAQStorage_releaseSession(session, errorInfo), 0);
    EXPECT_EQ(storeAt("lab").openCount + storeAt("lab").operationCount, 0);
    EXPECT_THAT(callsOf("QuillonGetCookie"), IsEmpty());
}

TEST_F(tObjectTest, numbersComeBackAsTheyWereWritten)
{
    expectRoundTrip(INT32_MIN, DAQStorage_setAttributeI32, DAQStorage_getAttributeI32, DAQStorage_setAttribute1DI32,
                    DAQStorage_getAttribute1DI32);
    expectRoundTrip(UINT32_MAX, DAQStorage_setAttributeU32, DAQStorage_getAttributeU32, DAQStorage_setAttribute1DU32,
                    DAQStorage_getAttribute1DU32);
    expectRoundTrip(INT64_MIN, DAQStorage_setAttributeI64, DAQStorage_getAttributeI64, DAQStorage_setAttribute1DI64,
                    DAQStorage_getAttribute1DI64);
    expectRoundTrip(UINT64_MAX, DAQStorage_setAttributeU64, DAQStorage_getAttributeU64, DAQStorage_setAttribute1DU64,
                    DAQStorage_getAttribute1DU64);
    expectRoundTrip(-0.1, DAQStorage_setAttributeF64, DAQStorage_getAttributeF64, DAQStorage_setAttribute1DF64,
                    DAQStorage_getAttribute1DF64);
}

TEST_F(tObjectTest, textsTimesAndIdentifiersComeBackAsTheyWereWritten)
{
    tHostText text;
    EXPECT_EQ(DAQStorage_setAttributeString(writer, device, 1, tHostText(" a b "), errorInfo), 0);
    EXPECT_EQ(DAQStorage_getAttributeString(writer, device, 1, text, errorInfo), 0);
    EXPECT_EQ(text.text(), " a b ");

    tHostTextArray texts{"c", "", "a"}, readTexts{"stale"};
    EXPECT_EQ(DAQStorage_setAttribute1DString(writer, device, 2, texts, errorInfo), 0);
    EXPECT_EQ(DAQStorage_getAttribute1DString(writer, device, 2, readTexts, errorInfo), 0);
    EXPECT_EQ(readTexts.texts(), texts.texts());

    tHostTimestamp time{.fraction = UINT64_MAX, .seconds = -5}, readTime{};
    EXPECT_EQ(DAQStorage_setAttributeTime(writer, device, 3, &time, errorInfo), 0);
    EXPECT_THAT(operations().back(), HasSubstr("[-5, 18446744073709551615]"));
    EXPECT_EQ(DAQStorage_getAttributeTime(writer, device, 3, &readTime, errorInfo), 0);
    EXPECT_EQ(std::pair(readTime.fraction, readTime.seconds), std::pair(time.fraction, time.seconds));

    EXPECT_EQ(
        DAQStorage_setAttributeGUID(writer, device, 4, tHostText("FFFFFFFE-FFFD-FFFC-FBFA-F9F8F7F6F5F4"), errorInfo),
        0);
    EXPECT_EQ(operations().back(), "setAttributeGUID(" + device.text() + ", 4, " + kSecondID + ")");
}

TEST_F(tObjectTest, afterAnErrorNumbersAreWrittenAndHandlesAreLeftAlone)
{
    const tHostText bad("no identifier");
    int32_t number = 7;
    tHostTimestamp time{7, 7};
    tHostText text("old");
    tHostArray<double> numbers{7};
    tHostTextArray texts{"old"};

    EXPECT_EQ(DAQStorage_getAttributeI32(session, bad, 1, &number, errorInfo), kBadIdentifier);
    EXPECT_EQ(DAQStorage_getAttributeTime(session, bad, 1, &time, errorInfo), kBadIdentifier);
    EXPECT_EQ(DAQStorage_getNameFromGUID(session, bad, text, errorInfo), kBadIdentifier);
    EXPECT_EQ(DAQStorage_getParentObjectGUID(session, bad, text, errorInfo), kBadIdentifier);
    EXPECT_EQ(DAQStorage_getAttribute1DF64(session, bad, 1, numbers, errorInfo), kBadIdentifier);
    EXPECT_EQ(DAQStorage_getChildrenGUIDs(session, bad, texts, errorInfo), kBadIdentifier);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(time.seconds, 0);
    EXPECT_EQ(text.text(), "old");
    EXPECT_THAT(numbers.values(), ElementsAre(7));
    EXPECT_THAT(texts.texts(), ElementsAre("old"));

    EXPECT_EQ(DAQStorage_setAttributeGUID(writer, bad, 4, second, errorInfo), kBadIdentifier);
    EXPECT_EQ(operations().back(), "setAttributeGUID(" + kZeroID + ", 4, " + kZeroID + ")");
}

TEST_F(tObjectTest, aReasonIsAnAnswerAndNotAFailure)
{
    script("isInIllegalState", {.results = {1, -200111}});
    script("isInInvalidState", {.results = {0, kSomeWarning}});
    script("isInIllegalStateForDestination", {.results = {2, -200222}});
    uint32_t state = 7;
    tHostText reason;

    EXPECT_EQ(DAQStorage_isObjectInInvalidState(session, first, &state, reason, errorInfo), 0);
    EXPECT_EQ(state, 0u);
    EXPECT_EQ(reason.text(), "");
    EXPECT_EQ(DAQStorage_isObjectInIllegalState(session, first, &state, reason, errorInfo), 0);
    EXPECT_EQ(state, 1u);
    EXPECT_THAT(reason.text(), HasSubstr("-200111"));
    EXPECT_EQ(DAQStorage_isObjectInIllegalStateForDestination(session, first, writer, &state, reason, errorInfo), 0);
    EXPECT_EQ(state, 2u);
    EXPECT_THAT(reason.text(), HasSubstr("-200222"));
    EXPECT_EQ(errorInfo.text(), "");
}

TEST_F(tObjectTest, destinationQueriesAskTheFirstStoreAboutTheSecond)
{
    const tStoreToken plant = openSession("plant");
    script("getMatchingObjectsInDestination", {.results = {listOf({kSecondID, kFirstID}), kSecondID}});
    tHostTextArray matches;
    tHostText match("old");
    uint32_t inUse = 7;

    EXPECT_EQ(DAQStorage_isNameInUseInDestination(session, first, plant, &inUse, match, errorInfo), 0);
    EXPECT_EQ(inUse, 0u);
    EXPECT_EQ(match.text(), "old");
    script("isNameInUseInDestination", {.results = {1, kFirstID}});
    EXPECT_EQ(DAQStorage_isNameInUseInDestination(session, first, plant, &inUse, match, errorInfo), 0);
    EXPECT_EQ(match.text(), kFirstID);

    EXPECT_EQ(DAQStorage_getMatchingObjectsInDestination(session, first, 3, plant, matches, match, errorInfo), 0);
    EXPECT_EQ(operations().back(), "getMatchingObjectsInDestination(" + kFirstID + ", 3, <plant>)");
    EXPECT_THAT(matches.texts(), ElementsAre(kSecondID, kFirstID));
    EXPECT_EQ(match.text(), kSecondID);

    clearJournal();
    EXPECT_EQ(DAQStorage_isSimulatableInDestination(0, first, plant, &inUse, errorInfo), kBadToken);
    EXPECT_THAT(callsOf("beginReadOperation"), IsEmpty());
    EXPECT_EQ(DAQStorage_isSimulatableInDestination(session, first, 0, &inUse, errorInfo), kBadToken);
    EXPECT_THAT(operations(), IsEmpty());
    EXPECT_EQ(inUse, 1u);
}

} // namespace
} // namespace nTest
