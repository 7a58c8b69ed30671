// What no menu action uses of a VI call.
#include "qovnai/currentGen/vncinterface.h"
#include "support/statusText.h"
#include "support/tHostTest.h"

namespace nTest {

namespace {

using namespace nQOVNAI100;

class VICalls : public tHostTest {
protected:
    ~VICalls() override { destroyVICallMgrMap(); }

    tStatus2 status;
    iVICallMgr& manager = *GetThreadVICallMgr(status);
};

TEST_F(VICalls, ReadBackTheirParameters)
{
    const auto call = openVI(manager, "any.vi", status);
    call->setBool(0, 2, status);
    call->setU32(1, 0x1FE, status);
    call->setString(2, "narrow", status, 1);
    call->setWString(3, u"wide", status, 0);
    EXPECT_THAT(callsOf("storeTextInSecondForm"), ElementsAre("storeTextInSecondForm(narrow)"));

    uint32_t numbers[3] = {};
    call->getBool(0, &numbers[0], status);
    call->getBool(1, &numbers[1], status);
    call->getU32(1, &numbers[2], status);
    EXPECT_THAT(numbers, ElementsAre(1, 0xFFFFFFFE, 0x1FE));

    tString narrow;
    tWideString wide;
    call->getString(3, narrow, status);
    call->getWString(2, wide, status);
    EXPECT_EQ(narrow.view(), "wide");
    EXPECT_EQ(toUTF8(wide), "narrow");

    clearJournal();
    call->getString(4, narrow, status);
    EXPECT_EQ(narrow.view(), "");
    EXPECT_THAT(journal(), IsEmpty());

    script("storeTextInSecondForm", {.code = 1});
    call->setString(2, "refused", status, 1);
    EXPECT_EQ(textOf(status), "-50150 qovnaiu vncinterface:263");
}

TEST_F(VICalls, CloseOnlyWhatTheyOpened)
{
    const uint32_t application = 5;
    script("openVI", {.code = 1});
    EXPECT_NE(openVI(manager, "missing.vi", status, &application), nullptr);
    destroyVICallMgrMap();
    EXPECT_THAT(orderOf({"openApplication", "closeVI", "closeApplication", "destroyContext"}),
                ElementsAre("destroyContext"));
}

} // namespace

} // namespace nTest
