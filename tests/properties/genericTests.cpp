// The accessors that take an identifier, on the attribute objects of a task.
#include <cmath>

#include "properties/tPropertyTest.h"
#include "qovnai/capabilityProperties.h"
#include "qovnai/configurationProperties.h"
#include "qovnai/genericProperties.h"
#include "qovnai/taskProperties.h"

namespace nTest {
namespace {

class tGenericTest : public tPropertyTest {
protected:
    /// Defines the attribute on the first holder of that kind and on the second, where there is one.
    template <class tClass>
    auto define(tHolder::tKind kind, const tValue& first, const tValue& second)
    {
        const auto defineOn = [&](const char* channel, const char* device, const tValue& value) {
            typename tClass::tValueType initial{};
            tValueTraits<decltype(initial)>::fromValue(value, initial);
            return &defineAttribute<tClass>(task, {kind, kind == tHolder::kChannel ? channel : device}, kID, initial);
        };
        auto* other = defineOn("ai1", "Dev1", second);
        auto* one = defineOn("ai0", "Dev0", first);
        return std::pair(one, kind == tHolder::kReader || kind == tHolder::kWriter ? one : other);
    }

    struct tTrip {
        tValue initial;
        tValue given;
        /// What the attribute holds, and what a get gives, where they differ from what was given.
        tValue held = given;
        tValue read = held;
    };

    template <class tClass>
    void roundTrip(tHolder::tKind kind, auto get, auto set, auto reset, const tTrip& trip, int line = __builtin_LINE())
    {
        SCOPED_TRACE("the case in line " + std::to_string(line));
        const auto [one, other] = define<tClass>(kind, trip.initial, trip.initial);
        EXPECT_EQ(call(set, trip.given), "0");
        EXPECT_EQ(toValue(one->coercedValue), trip.held);
        EXPECT_EQ(toValue(other->coercedValue), trip.held);
        EXPECT_FALSE(attributesAreVerified(task));
        EXPECT_EQ(call(get), "0 " + trip.read.text);
        EXPECT_TRUE(attributesAreVerified(task));
        EXPECT_EQ(call(reset), "0");
        EXPECT_EQ(toValue(other->coercedValue), trip.initial);
        EXPECT_FALSE(attributesAreVerified(task));
    }
};

#define ALL_THREE(name) get##name, set##name, reset##name

TEST_F(tGenericTest, eachKindGoesThereAndBackAndIsReset)
{
    using enum tHolder::tKind;
    const tValue none = listOf({});
    const tValue lines = listOf({"line0", "line1"});

    roundTrip<tU32Attribute>(kChannel, ALL_THREE(ChannelBoolAP), {0, 2, 1});
    roundTrip<tF64Attribute>(kChannel, ALL_THREE(ChannelF64AP), {1, 2.5});
    roundTrip<tF64VtrAttribute>(kChannel, ALL_THREE(ChannelF64VtrAP), {none, listOf({0.5, 2, 3})});
    roundTrip<tI32Attribute>(kChannel, ALL_THREE(ChannelI32AP), {1, INT32_MIN});
    roundTrip<tI64Attribute>(kChannel, ALL_THREE(ChannelI32AP), {1, -INT32_MAX});
    roundTrip<tI32Attribute>(kChannel, ALL_THREE(ChannelI32EnumAP), {1, 10045});
    roundTrip<tI32ObservableAttribute>(kChannel, ALL_THREE(ChannelI32EnumObservableAP), {1, 10045});
    roundTrip<tI32Attribute>(kChannel, ALL_THREE(ChannelUnitsAP), {1, 10348});
    roundTrip<tU32Attribute>(kChannel, ALL_THREE(ChannelU32AP), {1, UINT32_MAX});
    roundTrip<tU64Attribute>(kChannel, ALL_THREE(ChannelU32AP), {1, UINT32_MAX});
    roundTrip<tWstringAttribute>(kChannel, ALL_THREE(ChannelTerminalAP), {"", " PFI0\t", "PFI0"});
    roundTrip<tWstringAttribute>(kChannel, ALL_THREE(ChannelWstringAP), {"x", " a, b ", "a, b"});
    roundTrip<tWstringScaleAttribute>(kChannel, ALL_THREE(ChannelWstringScaleAP), {"", "myScale"});

    roundTrip<tU32Attribute>(kDevice, ALL_THREE(DeviceBoolAP), {0, 255, 1});
    roundTrip<tU64Attribute>(kDevice, ALL_THREE(DeviceU32AP), {0, 5});
    roundTrip<tF64Attribute>(kDevice, ALL_THREE(DeviceMultiF64AP), {0, 0.25});

    roundTrip<tF64ObservableAttribute>(kTiming, ALL_THREE(TimingF64ObservableAP), {1, 2.5});
    roundTrip<tU64Attribute>(kTiming, ALL_THREE(TimingF64U64AP), {1, 5e9, 5'000'000'000, 5e9});
    roundTrip<tU64Attribute>(kTiming, ALL_THREE(TimingU32U64AP), {1, UINT32_MAX});
    roundTrip<tI32VtrAttribute>(kTiming, ALL_THREE(TimingI32EnumVtrAP), {countTo(1), none});
    roundTrip<tWstringVtrAttribute>(kTiming, ALL_THREE(TimingPhysChanVtrAP), {none, " line0:1", lines, "line0, line1"});
    roundTrip<tWstringObservableAttribute>(kTiming, ALL_THREE(TimingTerminalObservableAP), {"PFI0", ""});
    roundTrip<tWstringObservableChanAttribute>(kTiming, ALL_THREE(TimingWstringObservableChanAP), {"", "ai0"});

    roundTrip<tU64Attribute>(kReader, ALL_THREE(ReaderU64AP), {1, UINT64_MAX});
    roundTrip<tU64Attribute>(kReader, ALL_THREE(ReaderU32AP), {1, 2});
    roundTrip<tWstringAttribute>(kReader, ALL_THREE(ReaderPathStringAP), {"", " C:\\log "});
    roundTrip<tI64Attribute>(kWriter, ALL_THREE(WriterI32AP), {1, -2});
}

TEST_F(tGenericTest, aValueThatDoesNotFitIsAnErrorAndGivesItsLowBits)
{
    const std::pair<int64_t, const char*> signedCases[] = {
        {3'000'000'000, "-50175 -1294967296"}, {INT32_MIN, "-50175 -2147483648"}, {INT32_MAX, "0 2147483647"}};
    for (const auto& [held, outcome] : signedCases) {
        define<tI64Attribute>(tHolder::kChannel, held, held);
        EXPECT_EQ(call(getChannelI32AP), outcome);
    }
    EXPECT_THAT(errorInfo.text(), HasSubstr("qovnaiu vngeneratedAttributes:"));
    EXPECT_EQ(call(getChannelI32EnumAP), "-89000 -1");
    EXPECT_EQ(call(getChannelI32DesiredAP), "-89000 77");

    // The error is a bare code, even over a warning that carried a description.
    define<tU64Attribute>(tHolder::kTiming, 0x1'0000'0005, 0);
    for (const int32_t before : {0, kSomeWarning}) {
        script("verifyAttributes", {.code = before});
        for (const auto get : {getTimingU32AP, getTimingU32U64AP}) {
            EXPECT_EQ(call(get), "-50175 5");
            EXPECT_THAT(errorInfo.text(), EndsWith(R"(-50175 name="myTask")"));
        }
    }
    clearScripts();

    clearJournal();
    script("getReadAttributePtr", {.code = kSomeError});
    EXPECT_EQ(call(getReaderU32AP), "-200999 0");
    EXPECT_EQ(operations().size(), 1u) << "only another class is a reason to ask again";
}

TEST_F(tGenericTest, aValueTextThatCannotBeStoredIsTheBareCode)
{
    define<tWstringAttribute>(tHolder::kChannel, "", "");
    define<tWstringVtrAttribute>(tHolder::kTiming, listOf({}), listOf({}));
    define<tWstringAttribute>(tHolder::kReader, "", "");
    const std::string text = "a text long enough to be stored apart from its string";
    const std::pair<const char*, std::function<std::string()>> cases[] = {
        {"string", [&] { return call(setChannelWstringAP, text); }},
        {"terminal", [&] { return call(setChannelTerminalAP, text); }},
        {"list", [&] { return call(setTimingTerminalVtrAP, text); }},
        {"path", [&] { return call(setReaderPathStringAP, text); }},
        {"capability", [&] { return call(setCapabilitiesWstringAP, text); }},
        {"physical channel", [&] { return call(set18F5, text); }},
        {"device", [&] { return call(set1861, text); }},
    };
    const auto isBare = [](const std::string& report) {
        return report == "[English] -50352" || report.starts_with("[English] -50352 name=");
    };
    for (const auto& [name, set] : cases) {
        SCOPED_TRACE(name);
        // What the call reports as each of its allocations fails in turn.
        std::vector<std::string> reports;
        for (int64_t n = 1;; ++n) {
            platformAllocations.failNth(n);
            const bool failed = set().starts_with("-");
            const bool reachedTheAllocation = platformAllocations.hasFailed();
            platformAllocations.failNth(0);
            if (!reachedTheAllocation)
                break;
            if (failed)
                reports.push_back(errorInfo.text());
        }
        EXPECT_TRUE(std::ranges::any_of(reports, isBare)) << testing::PrintToString(reports);
        EXPECT_THAT(reports, Not(testing::Contains(HasSubstr("nVNConvert:156"))));
    }
}

TEST_F(tGenericTest, whatAFailedGetLeavesDependsOnItsKindAndOnHowFarItCame)
{
    const auto outputs = [&] {
        return std::vector{call(getChannelF64AP),    call(getChannelU32AP),        call(getChannelI32EnumAP),
                           call(getChannelUnitsAP),  call(getChannelBoolAP),       call(getChannelWstringAP),
                           call(getChannelF64VtrAP), call(getChannelWstringVtrAP), call(getChannelTerminalVtrAP),
                           call(getTimingF64U64AP),  call(getTimingF64DesiredAP)};
    };
    script("verifyAttributes", {.code = -1});
    EXPECT_THAT(outputs(),
                ElementsAre("-1 0", "-1 0", "-1 -1", "-1 77", "-1 0", "-1 ", "-1 []", "-1 []", "-1 ", "-1 0", "-1 77"));
    script("getTaskMutex", {.code = -2});
    EXPECT_THAT(outputs(), ElementsAre("-2 0", "-2 0", "-2 -1", "-2 77", "-2 77", "-2 77", "-2 [77, 77]", "-2 [77, 77]",
                                       "-2 77", "-2 0", "-2 77"));
}

TEST_F(tGenericTest, theActivePropertySelectsAndIsNotRemembered)
{
    define<tF64Attribute>(tHolder::kChannel, 1, 2);
    define<tF64Attribute>(tHolder::kDevice, 1, 2);
    define<tF64Attribute>(tHolder::kTiming, 1, 2);

    active = "ai1";
    EXPECT_EQ(call(getChannelF64AP), "0 2");
    active = "ai0, ai1";
    EXPECT_EQ(call(getChannelF64AP), "-200657 0");

    active = "Dev1";
    EXPECT_EQ(call(getDeviceF64AP), "-224506 1");
    EXPECT_EQ(getTimingI32EnumAP(task, tHostText(active), kID, nullptr, errorInfo), -200604);
    EXPECT_THAT(errorInfo.text(), HasSubstr("vngeneratedAttributes:18205"));
    EXPECT_EQ(toUTF8(task->activeChannelString), "ai0, ai1") << "neither of the two selects";
    EXPECT_EQ(call(getDeviceMultiF64AP), "0 2");
    EXPECT_EQ(call(getTimingF64AP), "0 2");
    active = "Dev0:1";
    EXPECT_EQ(call(getDeviceMultiF64AP), "0 1");
    EXPECT_EQ(call(getTimingF64AP), "-200708 0");

    double value = 0;
    EXPECT_EQ(getChannelF64AP(task, nullptr, kID, &value, errorInfo), -200658);
}

TEST_F(tGenericTest, theDesiredValueOutlastsCoercionButNotAFailedCommit)
{
    active = "ai0";
    auto* attribute = define<tF64Attribute>(tHolder::kChannel, 1, 1).first;
    attribute->coerceWith([](double& value, tStatus2&) { value = std::floor(value); }).commitWith();
    EXPECT_EQ(call(setChannelF64AP, 2.5), "0");

    script("_invokeCommittalStrategy", {.code = kSomeError});
    EXPECT_EQ(call(setChannelF64AP, 3.5), "-200999");
    EXPECT_THAT(errorInfo.text(), EndsWith(R"(0="ai0")"));
    EXPECT_EQ(call(getChannelF64AP), "0 2");
    EXPECT_EQ(call(getChannelF64DesiredAP), "0 2.5");
}

TEST_F(tGenericTest, onlyAReaderGivesAValueWhoseRetrievalFailed)
{
    for (const auto kind : {tHolder::kReader, tHolder::kDevice})
        define<tI32Attribute>(kind, 5, 5).first->retrieveWith([](int32_t&, tStatus2& status) { status.setCode(-1); });
    EXPECT_EQ(call(getReaderI32EnumAP), "-1 5");
    EXPECT_EQ(call(getDeviceMultiI32EnumAP), "-1 -1");
}

TEST_F(tGenericTest, aRefusedValueIsDescribedAndNotSet)
{
    EXPECT_EQ(call(setTimingTerminalAP, "PFI0:2"), "-200098");
    EXPECT_THAT(errorInfo.text(), EndsWith(R"(vngeneratedAttributes:18894 name="myTask" 43=0x1344 49=3)"));
    EXPECT_THAT(operations(), IsEmpty());

    EXPECT_EQ(call(setTimingF64U64AP, -1.5), "-200394");
    EXPECT_THAT(errorInfo.text(), EndsWith("43=0x1344 44=-1.5"));
    EXPECT_TRUE(attributesAreVerified(task));
}

TEST_F(tGenericTest, aPathThatTheHostCannotConvertIsReported)
{
    script("FPathToFileSystemDSString", {.code = 1});
    EXPECT_EQ(call(setReaderPathStringAP, "C:\\log"), "-50150");
    EXPECT_THAT(operations(), IsEmpty());

    script("FStringToPath", {.code = 42});
    EXPECT_EQ(call(getReaderPathStringAP), "42 77");
}

TEST_F(tGenericTest, theLogShowsTheErrorTextAsItCameIn)
{
    nLogger::switchOn();
    active = "ai0";
    tHostText earlier("earlier");
    EXPECT_EQ(getChannelF64AP(task, tHostText(active), kID, nullptr, earlier), -200604);
    EXPECT_EQ(lastLog(), "getChannelF64AP[taskName:79=myTask, activeProperty:79=ai0, attributeID:100=4932] "
                         "[extendedErrorInfoHdlPtr:79=earlier]");
    EXPECT_THAT(earlier.text(), HasSubstr("-200604"));

    call(getChannelF64DesiredAP);
    EXPECT_EQ(lastLog(), "getChannelF64DesiredAP[taskName:79=myTask, attributeID:100=4932, activeProperty:79=ai0] "
                         "[*paramValue:19=0, extendedErrorInfoHdlPtr:79=]");

    const int32_t value = 10045;
    setDeviceI32Enum(task, kID, &value, errorInfo);
    EXPECT_EQ(lastLog(), "setDeviceI32Enum[taskName:79=myTask, attributeID:99=4932, *paramValue:101=10045] "
                         "[extendedErrorInfoHdlPtr:79=]");
}

TEST_F(tGenericTest, theLogShowsEachKindInItsOwnWay)
{
    nLogger::switchOn();
    const auto expectLogged = [&](auto accessor, const tValue& value, const std::string& entries) {
        call(accessor, value);
        EXPECT_THAT(lastLog(), HasSubstr("attributeID:99=4932, " + entries + "] ["));
    };
    expectLogged(setChannelBoolAP, 2, "*paramValue:21/1=2");
    expectLogged(setChannelUnitsAP, 2, "*paramValue:3=2");
    expectLogged(setReaderU64AP, 2, "*paramValue:95=2");
    expectLogged(setChannelWstringAP, " a ", "paramValue:79= a ");
    expectLogged(setReaderPathStringAP, "C:\\log", "pathStrTemp:79=C:\\log");
    expectLogged(setChannelF64VtrAP, countTo(7), "paramValue.size:3=7, paramValue:92=" + countTo(7).text);
    expectLogged(setChannelF64VtrAP, countTo(8), "paramValue.size:3=8, paramValue.size:92=" + countTo(8).text);
    expectLogged(setTimingI32EnumVtrAP, countTo(9), "paramValue.size:102=" + countTo(8).text + ", paramValue.size:3=9");
}

} // namespace
} // namespace nTest
