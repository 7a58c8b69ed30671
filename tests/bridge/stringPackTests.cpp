/*
 * Checks how a numbered text is found: the language selects a string pack, the pack is loaded, and
 * the identifier is mapped to a resource in it. The language comes from the host unless a number
 * overrides it. Failures are scripted at single steps of the loading to see what the caller's text
 * and status hold afterwards.
 */
#include "qovnai/bridge/tLocalizedStringResourceCallback.h"

#include "qovnai/bridge/tSTIBstringPackAccessor.h"
#include "qovnai/errorReports.h"
#include "support/statusText.h"
#include "support/tHostTest.h"

using namespace nQOVNAI100;
using namespace nTest;

namespace {

class StringPacks : public tHostTest {
protected:
    // The override is not tied to the fixture, so it has to be taken back or it would reach the
    // next test.
    ~StringPacks() override { DAQErrorReportUseDefaultLanguage(); }

    /// The text and the status that the framework gets.
    static std::string localized(uint32_t id)
    {
        tStatus2 status;
        // Seeing own in the result means that the text was never written.
        tWideString text(u"own");
        tLocalizedStringResourceCallback().getLocalizedString(id, text, status);
        return toUTF8(text) + ", " + textOf(status);
    }
};

TEST_F(StringPacks, FollowTheHostUnlessOverridden)
{
    // Only ChineseS selects the Chinese pack; plain Chinese is unknown and falls back to English.
    // The language is looked up on each request, so a change of host takes effect at once.
    const std::pair<const char*, std::string> hosts[] = {{"French", "French"},   {"Japanese", "Japanese"},
                                                         {"Korean", "Korean"},   {"ChineseS", "Chinese_s"},
                                                         {"Chinese", "English"}, {"German", "German"}};
    for (const auto& [host, pack] : hosts) {
        nHost::setLanguage(host);
        EXPECT_EQ(localized(3), pack + " 5:82, 0");
    }

    // The host still speaks German after the loop above. English for 6 and -1 is therefore the
    // answer to an unknown number, not a return to the host.
    const std::pair<int32_t, std::string> overrides[] = {
        {0, "English"}, {1, "French"}, {5, "Chinese_s"}, {6, "English"}, {-1, "English"}};
    for (const auto& [number, pack] : overrides) {
        DAQErrorReportOverrideReportLanguage(number);
        EXPECT_EQ(localized(3), pack + " 5:82, 0");
    }

    DAQErrorReportUseDefaultLanguage();
    EXPECT_EQ(localized(3), "German 5:82, 0");
}

TEST_F(StringPacks, MapTenIdentifiersToResources)
{
    // The mapping is not a plain offset: 1 and 2 are swapped, giving 81 and 80, while 3 gives 82
    // and 10 gives 89.
    EXPECT_EQ(localized(1), "English 5:81, 0");
    EXPECT_EQ(localized(2), "English 5:80, 0");
    EXPECT_EQ(localized(10), "English 5:89, 0");
    for (const uint32_t id : {0, 11})
        EXPECT_EQ(localized(id), "own, -50150 qovnaiu tLocalizedStringResourceCallback:82");
}

TEST_F(StringPacks, LeaveTheCallersTextAfterAFailure)
{
    // A text that cannot be read is passed over in silence with status 0, unlike a pack that
    // cannot be loaded.
    script("getString", {kSomeError});
    EXPECT_EQ(localized(1), "own, 0");

    for (const char* step : {"forName", "newInstance", "castToStringResource"}) {
        // Without this the script of the previous step would stay active and fail first.
        clearScripts();
        script(step, {kSomeError});
        EXPECT_EQ(localized(1), "own, -50004 qovnaiu tLocalizedStringResourceCallback:33") << step;
    }
}

TEST_F(StringPacks, AreLoadedOnceByTheAccessor)
{
    tSTIBstringPackAccessor accessor;
    tWideString text;
    tStatus2 early;
    // Asking before loading is an error, reported with the origin that the caller passed in.
    accessor.getString(4, text, {"here", 7}, early);
    EXPECT_EQ(textOf(early), "-50104 qovnaiu here:7");

    tStatus2 status;
    accessor.loadStringPack(status);
    accessor.loadStringPack(status);
    EXPECT_EQ(callsOf("newInstance").size(), 1u);
}

} // namespace
