/*
 * Checks which scale calls add a storage target to the scale's name before the framework sees it,
 * and how a name that the framework returns loses that target again. One test compares the
 * recorded framework calls with the names passed in, the other scripts the created name and looks
 * at what reaches the host and the log.
 */
#include "qovnai/scales.h"
#include "support/tHostTest.h"

namespace nTest {
namespace {

using tScaleTest = tTaskTest;

TEST_F(tScaleTest, onlyLaterGenerationsGiveANameItsTarget)
{
    const tHostText name(" s ");
    const tHostArray<double> first{1, 2};
    const tHostArray<double> second{3};
    DAQCreateScaleLinear(name, 2, 1, errorInfo);
    DAQCreateScaleMapRanges110(nullptr, name, 1, 2, 3, 4, errorInfo);
    // Set between two calls on purpose: the map ranges call above was made with an empty URL, the
    // calls below get URL=store.
    nHost::setSetting("QO-Kyrex.OfflineStorage", "store");
    DAQCreateScalePolynomial110(nullptr, name, first, second, errorInfo);
    // This name already holds a ::||:: part, so it goes through as it is although a store is set.
    DAQCreateScaleTable110(nullptr, tHostText("s::||::x"), first, {}, errorInfo);
    DAQSaveScale140(nullptr, name, tHostText(" as "), tHostText(" me"), 4, 5, 6, errorInfo);

    EXPECT_THAT(operations(),
                ElementsAre("MAPICreateScaleLinear(s, 2, 1)", "MAPICreateScaleMapRanges(s::||::URL=, 1, 2, 3, 4)",
                            "MAPICreateScalePolynomial(s::||::URL=store, [1, 2], [3])",
                            "MAPICreateScaleTable(s::||::x, [1, 2], [])",
                            "MAPISaveScale(s::||::URL=store, as,  me, 4, 5, 6, 1)"));
}

TEST_F(tScaleTest, createdNameComesBackWithoutItsTargetEvenAfterAnError)
{
    // Only a last part that begins with url= or hostname=, in either case, is cut. The third name
    // loses its URL part and keeps the hostname part before it.
    const std::pair<const char*, const char*> cases[] = {
        {"s::||::url=x", "s"},
        {"s::||::hostname=", "s"},
        {"s::||::hostname=h::||::URL=x", "s::||::hostname=h"},
        {"s::||::other", "s::||::other"},
        {"", ""},
    };
    nLogger::switchOn();
    for (const auto& [created, returned] : cases) {
        // The code and the name are scripted together, so the stale output must be replaced
        // although the call fails.
        script("MAPICreateLinScale", {.code = kSomeError, .results = {created}});
        tHostText nameOut("stale");
        EXPECT_EQ(DAQCreateLinScale(nullptr, tHostText("s"), 2, 1, 10348, tHostText("m"), nameOut, errorInfo),
                  kSomeError);
        EXPECT_EQ(nameOut.text(), returned);
        EXPECT_EQ(nLogger::lastRecord().results.at(0), "scaleNameOut:79=" + nameOut.text());
    }
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("vnAppRef:15=0", "scaleName:79=s", "slope:19=2", "yIntercept:19=1",
                            "preScaledUnits:103=[0x18F7, 10348]", "scaledUnits:79=m"));
}

} // namespace
} // namespace nTest
