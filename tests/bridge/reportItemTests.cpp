/*
 * Follows report items from their making to the text of a status. Descriptions collect numbered
 * items, setting a status attaches them under the merge rule, and the text form lists each as
 * number=value. The tests cover failing allocations, comparison and cloning, translation through a
 * minimal translator, and the helpers that add attributes, allowed values and channel names.
 */
#include "qorusk/reportItems.h"

#include "qomarlock/statusDescriptions.h"
#include "qorusku/tGenericStatusDescription.h"
#include "support/statusText.h"
#include "support/tHostTest.h"

using namespace nQOVNAI100;
using namespace nTest;

namespace {

using ReportItems = tHostTest;

constexpr tOrigin kHere{"here", 7};

// Passed as a callback to setDescribedStatus, which supplies both the description and the status
// for failures. The steps do not test the status in between, so a failure in one has to survive
// the later ones.
void describeEveryType(tStatus2Description& description, tStatus2& status)
{
    // One text is short and one is long, so that copying them covers strings with and without an
    // allocation of their own.
    const tVector<tWideString> texts{tWideString(u"a"), tWideString(u"too long to lie in the string")};
    description.addHeader(5, status);
    addValueReportItem(1, int32_t{-1}, description, status);
    addValueReportItem(2, UINT32_MAX, description, status);
    addValueReportItem(3, int64_t{-5'000'000'000}, description, status);
    addValueReportItem(4, UINT64_MAX, description, status);
    addValueReportItem(5, 0.5, description, status);
    description.addReportItem(6, tIntrinsicTypeReportable<tWideString>(texts, status), status);
    // An empty list is still an item and appears as (none).
    description.addReportItem(7, tIntrinsicTypeReportable<double>(tVector<double>(), status), status);
    addEnumPropertyReportItem(8, 0x187F, 3, description, status);
}

TEST_F(ReportItems, ReachTheReportWholeOrGiveWayToTheFailureToMakeThem)
{
    // Each round fails one allocation later than the round before. The loop ends at the first n
    // that exceeds the number of allocations made, and only that round may deliver the full
    // report.
    for (int64_t n = 1;; ++n) {
        tStatus2 status;
        platformAllocations.failNth(n);
        setDescribedStatus(status, kSomeError, kHere, describeEveryType);
        if (!platformAllocations.hasFailed()) {
            // Switches the failures off before the report is turned into text, which may allocate
            // as well.
            platformAllocations.failNth(0);
            // Guards against a loop that ends at once: at least 20 rounds must have met a failed
            // allocation.
            EXPECT_GT(n, 20);
            EXPECT_EQ(textOf(status), "-200999 qovnaiu here:7 header=5 1=-1 2=4294967295 3=-5000000000 "
                                      "4=18446744073709551615 5=0.5 6=\"a\",\"too long to lie in the string\" 7=(none) "
                                      "8=0x187F:3");
            break;
        }
        EXPECT_EQ(status.getCode(), kErrorOutOfMemory) << "allocation " << n;
    }
}

TEST_F(ReportItems, AreEqualInClassAndValues)
{
    tStatus2 status;
    // Compares through a clone, so a clone that lost its class or its values would fail here too.
    const auto equal = [&]<class A, class B>(const A& first, const B& second) {
        const tIntrinsicTypeReportable<A> original(first, status);
        const nQOKEL100::tOwnedInstance<iVariantReportable> clone(original.clone(status));
        return clone->isEqual(tIntrinsicTypeReportable<B>(second, status), status);
    };
    EXPECT_TRUE(equal(5u, 5u));
    EXPECT_FALSE(equal(5u, 6u));
    // The numbers agree, but an unsigned and a signed item belong to different classes.
    EXPECT_FALSE(equal(5u, 5));
    EXPECT_FALSE(equal(5.0, 5u));
    EXPECT_TRUE(equal(tWideString(u"a"), tWideString(u"a")));
    EXPECT_FALSE(equal(tWideString(u"a"), tWideString(u"A")));
    EXPECT_EQ(status.getCode(), 0);
}

/// Offers neither of the optional interfaces.
struct tPlainTranslator : iReportableTranslator {
    tText getOpeningText(const iVariantReportable&, tStatus2&) override { return tText(u"<"); }
    void processText(tText& text, tStatus2&) override { text.append(u">"); }
    tText getSeparator(tStatus2&) override { return tText(u";"); }
    // The only translation that yields digits. The others return an empty text, so a value sent
    // through one of them would be missing from the result.
    tText translate(int32_t value, tStatus2&) override { return tText(fromUTF8(std::to_string(value))); }
    tText translate(uint32_t, tStatus2&) override { return {}; }
    tText translate(uint64_t, tStatus2&) override { return {}; }
    tText translate(double, tStatus2&) override { return {}; }
    tText translate(const tText&, tStatus2&) override { return {}; }
};

TEST_F(ReportItems, MakeDoWithAPlainTranslator)
{
    tStatus2 status;
    tPlainTranslator translator;
    tWideString text;
    // 64-bit values go through the 32-bit translation here, so 0x100000002 arrives as its low
    // half, 2. The opening text passes through processText once, giving <> ahead of the values.
    tIntrinsicTypeReportable<int64_t>(tVector<int64_t>{0x100000002, -3}, status).translate(translator, text, status);
    // Without values only the opening is added, and it is appended to the text from the first
    // call.
    tIntrinsicTypeReportable<int64_t>().translate(translator, text, status);
    EXPECT_EQ(toUTF8(text), "<>2;-3<>");
}

TEST_F(ReportItems, NameAnAttributeByTheMergeRule)
{
    tStatus2 status;
    status.setCode(kSomeWarning);
    // The error replaces the warning and brings its attribute along. The second error finds one in
    // place, so neither its code nor its attribute is taken.
    setStatusWithAttributeID(0x187F, kSomeError, kHere, status);
    setStatusWithAttributeID(0x1225, kErrorInvalidAttributeValue, kHere, status);
    EXPECT_EQ(textOf(status), "-200999 qovnaiu here:7 43=0x187F");
}

TEST_F(ReportItems, ListTheAllowedValuesOfARefusal)
{
    tStatus2 status;
    // The value 7 and the two allowed values are both listed under the attribute 0x1225, which is
    // also reported by itself.
    const tDiscreteRangeErrorDescription<int32_t> refusal(7, 0x1225, {10287, 10140}, status);
    setStatus(status, kErrorInvalidAttributeValue, kHere, &refusal);
    EXPECT_EQ(textOf(status), "-200077 qovnaiu here:7 43=0x1225 36=0x1225:7 19=0x1225:10287,10140");
}

TEST_F(ReportItems, NameAChannelOnlyOnce)
{
    // Each use builds its own status from the given description. The channel lands in the copy
    // held by that status, which is why the same description can serve again below without ai0 in
    // it.
    const auto withChannels = [](const tStatus2Description& description) {
        tStatus2 status;
        setStatus(status, kSomeError, kHere, &description);
        addChannelErrorContextToStatus(status.getDescription(), tWideString(u"ai0"));
        addChannelErrorContextToStatus(status.getDescription(), tWideString(u"ai1"));
        return textOf(status);
    };
    tStatus2 status;
    tStatus2Description plain;
    nQOBRUN100::tGenericStatusDescription generic;
    addValueReportItem(kReportCount, 2u, plain, status);
    generic.setUsage(kReportCount, u"2");
    // The second channel, ai1, is dropped because ai0 already names one. The generic description
    // keeps its values as texts, hence the quotes around 2.
    EXPECT_EQ(withChannels(plain), R"(-200999 qovnaiu here:7 49=2 0="ai0")");
    EXPECT_EQ(withChannels(generic), R"(-200999 qovnaiu here:7 49="2" 0="ai0")");

    // The alternative item also counts as naming a channel, so from here on not even ai0 is added.
    addValueReportItem(kReportChannelAlternative, 9u, plain, status);
    generic.setUsage(kReportChannelAlternative, u"9");
    EXPECT_EQ(withChannels(plain), "-200999 qovnaiu here:7 49=2 1=9");
    EXPECT_EQ(withChannels(generic), R"(-200999 qovnaiu here:7 49="2" 1="9")");

    // A status may have no description; the call must then do nothing.
    addChannelErrorContextToStatus(nullptr, tWideString(u"ai0"));
}

} // namespace
