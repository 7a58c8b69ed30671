#include "editor/tControlTest.h"
#include "qovnai/objectQueries.h"

namespace nTest {

namespace {

class NameControls : public tControlTest {
protected:
    int32_t list(tVariantArrayOut* items, int32_t refresh = 0)
    {
        return GetIOControlNames(0, kTask, nullptr, items, control, refresh, 0);
    }

    /// The filters that the control's settings give.
    std::string filters()
    {
        clearJournal();
        EXPECT_EQ(list(nullptr, 1), 0);
        return journal().back().arguments.at(2).text;
    }
};

TEST_F(NameControls, ServeOnlyTheLocalMachine)
{
    EXPECT_EQ(GetInfo(1, 2, 3, 4, 2), 4u);
    EXPECT_THAT(journal(), IsEmpty());

    const std::pair<const char*, uint32_t> cases[] = {
        {"LOCALHOST", 5}, {"127.0.0.12", 5}, {"localhost", 0}, {"127.0.0.1", 0}, {"", 0}};
    for (const auto& [location, answer] : cases) {
        nHost::setTargetURL(location);
        EXPECT_EQ(GetInfo(uintptr_t{1} << 32, 2, 3, 4, 1), answer) << location;
    }
    EXPECT_EQ(callsOf("TargetURL").back(), "TargetURL(4294967296, 3, 4)");

    for (const int allocation : {1, 2}) {
        hostAllocations.failNth(allocation);
        EXPECT_EQ(GetInfo(1, 2, 3, 4, 1), 5u);
    }
    script("TargetURL", {.code = -1});
    EXPECT_EQ(GetInfo(1, 2, 3, 4, 1), 5u);
}

TEST_F(NameControls, AreFilledOnceAndThenOnlyAfterAChangeOrOnRequest)
{
    useStore("lab");
    addIOName("first", 1, 2, 3);
    tHostVariants items(kNullHandle), unchanged(kNullHandle), refreshed(kNullHandle), changed(kNullHandle);

    EXPECT_EQ(list(items), 0);
    EXPECT_THAT(describe(items, {"id", "g", "f"}), ElementsAre("first 1 2 196611"));
    EXPECT_THAT(operations().back(), testing::StartsWith("getIONames(lab, KyrexTask, "));

    EXPECT_EQ(list(unchanged), 1);
    EXPECT_EQ(unchanged.handle(), nullptr);
    EXPECT_EQ(callsOf("getIONames").size(), 1u);
    EXPECT_EQ(list(refreshed, 1), 0);
    EXPECT_EQ(refreshed.values().size(), 1u);

    addIOName("second", 4, 5, 6);
    EXPECT_EQ(list(changed), 0);
    EXPECT_THAT(describe(changed, {"id"}), ElementsAre("first 1", "second 4"));
}

TEST_F(NameControls, TakeTheirFiltersFromTheirSettings)
{
    const std::string defaults = "[[bitfield, 32767], [device, ], [projectFilter, 3], [showInvalidItems, 1]]";
    EXPECT_EQ(filters(), defaults);

    nHost::setAttribute(control, "device", " Dev1\t");
    nHost::setAttribute(control, "projectFilter", 9);
    nHost::setAttribute(control, "displayFilter", 0u);
    EXPECT_EQ(filters(), "[[bitfield, 0], [device, ], [projectFilter, 9], [showInvalidItems, 0]]");
    nHost::setAttribute(control, "displayFilter", 0x500C);
    EXPECT_EQ(filters(), "[[bitfield, 5], [device, Dev1], [projectFilter, 9], [showInvalidItems, 8]]");

    // A host error that counts as a warning leaves the defaults, and stays.
    script("VnVariantPStrGetUI32Attr", {.code = 1});
    tStatus2 status;
    EXPECT_EQ(nQOVNAI100::GetIOCtrlNames(0, asWChars(u"c"), asWChars(u"s"), nullptr, nullptr, control, 1, 0, status),
              0);
    EXPECT_EQ(operations().back(), "getIONames(s, c, " + defaults + ")");
    EXPECT_EQ(textOf(status), "1 qovnaiu vnnameControl:1164");
}

TEST_F(NameControls, AnswerSevenForEveryFailure)
{
    addIOName("first", 1, 2, 3);
    addIOName("second", 4, 5, 6);
    for (const char* failing : {"hasIOControlInfoChanged", "getIONames", "DSNewHClr"}) {
        tHostVariants items(kNullHandle);
        script(failing, {.code = kSomeError});
        EXPECT_EQ(list(items), 7) << failing;
        EXPECT_EQ(items.handle(), nullptr);
        clearScripts();
    }

    tHostVariants items(kNullHandle);
    script("VnVariantPStrSetStringAttr", {.code = -1});
    EXPECT_EQ(list(items, 1), 7);
    EXPECT_THAT(items.values(), ElementsAre(testing::_, nullptr));
}

TEST_F(NameControls, AreListedAsParallelArrays)
{
    addIOName("first", 1, 2, 3);
    addIOName("second", 4, 5, 6);
    tHostTextArray names{"stale"};
    tHostArray<uint32_t> ids(kNullHandle), fs{9}, gs;
    EXPECT_EQ(GetKyrexIOControlNames(tHostText(" lab\n"), tHostText("\tclass "), 7, 8, tHostText(" Dev1 "), names, ids,
                                     fs, gs, errorInfo),
              0);
    EXPECT_THAT(operations(),
                ElementsAre("getIONames(lab, class, [[bitfield, 8], [device, Dev1], [projectFilter, 7]])"));
    EXPECT_THAT(names.texts(), ElementsAre("first", "second"));
    EXPECT_THAT(ids.values(), ElementsAre(1, 4));
    EXPECT_THAT(gs.values(), ElementsAre(2, 5));
    EXPECT_THAT(fs.values(), ElementsAre(3, 6));
}

TEST_F(NameControls, GiveTheirIdentifierAndTheAssistantsMachine)
{
    tHostText name(" old "), identifier, machine;
    script("getControlGUID", {.results = {"new", "an identifier"}});
    EXPECT_EQ(GetKyrexIOControlGUID(name, tHostText(" b"), tHostText("c "), identifier, errorInfo), 0);
    EXPECT_THAT(operations(), ElementsAre("getControlGUID(old, b, c)"));
    EXPECT_EQ(name.text(), "new");
    EXPECT_EQ(identifier.text(), "an identifier");

    EXPECT_EQ(DAQGetTargetHostnameForAssistant(tHostText("lab "), machine, errorInfo), 0);
    EXPECT_EQ(machine.text(), "machine of the store lab ");
}

using ObjectQueries = tControlTest;

TEST_F(ObjectQueries, TrimTheTextsOfListsButNotTheNamesOfObjects)
{
    const std::string id = "0a0b0c0d-0001-0002-0304-05060708090a";
    script("GetTerminals", {.results = {listOf({"PFI0", "PFI1"})}});
    script("MAPIGetTaskGUID", {.results = {id}});
    tHostTextArray names;
    tHostText identifier;
    EXPECT_EQ(KyrexGetTerminals(tHostText(" a"), tHostText("b "), 1, 2, names, errorInfo), 0);
    EXPECT_EQ(KyrexGetTaskGUID(tHostText(" myTask"), identifier), 0);
    EXPECT_THAT(operations(), ElementsAre("GetTerminals(a, b, 1, 2)", "MAPIGetTaskGUID( myTask)"));
    EXPECT_THAT(names.texts(), ElementsAre("PFI0", "PFI1"));
    EXPECT_EQ(identifier.text(), id);
}

TEST_F(ObjectQueries, KnowTheIdentifiersOfTheControls)
{
    const auto textFrom = [](auto get) {
        tZJGUID id;
        get(&id);
        return toValue(id).text;
    };
    EXPECT_EQ(textFrom(KyrexGetTaskControlGUID), "0a806145-1bf3-3a50-0b5e-f969f56c8e2a");
    EXPECT_EQ(textFrom(KyrexGetChannelControlGUID), "b5f05770-7c71-3a03-c9fb-f73f35629fc1");
    EXPECT_EQ(textFrom(KyrexGetScaleControlGUID), "bc977c97-1833-3d51-4ef6-d82e6838a8f3");
}

TEST_F(ObjectQueries, AnswerWhetherAQueryIsCurrentEvenAfterAnError)
{
    tControlObjectQueryList* query = nullptr;
    EXPECT_EQ(KyrexIsCurrentQuery(1, 2, &query, nullptr), kStandInNullPointer);
    EXPECT_THAT(operations(), IsEmpty());

    int32_t answer = 0;
    script("MAPIIsCurrentQuery", {.code = kSomeError, .results = {5}});
    EXPECT_EQ(KyrexIsCurrentQuery(1, 2, &query, &answer), kSomeError);
    EXPECT_EQ(answer, 5);
}

} // namespace

} // namespace nTest
