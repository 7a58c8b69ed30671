/*
 * Covers the right-click menu of the I/O controls, first the entries that are offered and then
 * what picking one does. Entries depend on the control's class, the flags, the selection, the
 * store and the host's language. Picking a command runs a template between two runs of another
 * that blocks user edits and allows them again. The last tests make single steps fail, and check
 * that edits are allowed again and that each thread creates its own context once.
 */
#include <thread>

#include "editor/tControlTest.h"
#include "qovnai/errorReports.h"

namespace nTest {

namespace {

class Menus : public tControlTest {
protected:
    // Starts from a null handle, so the export has to create the array even when the menu is
    // empty. The numbers choose which fields of an entry appear in the description.
    std::vector<std::string> menu(tPStr className, const char* text, int32_t flags,
                                  std::initializer_list<const char*> numbers)
    {
        tHostVariants entries(kNullHandle);
        EXPECT_EQ(GetIOControlRtClickMenuItems(0, 0, className, control, tHostText(text), flags, entries), 0);
        EXPECT_NE(entries.handle(), nullptr);
        return describe(entries, numbers);
    }
};

TEST_F(Menus, FollowTheClassAndTheLanguageOfTheHost)
{
    constexpr int32_t kJapaneseReports = 3;
    nHost::setLanguage("German");
    // Error reports are given another language than the host, so German texts prove that the menu
    // follows the host and not the reports.
    DAQErrorReportOverrideReportLanguage(kJapaneseReports);
    EXPECT_THAT(menu(kTask, "myTask", 0, {"id", "f", "l", "u"}),
                ElementsAre("- 4 0 0 1001", "German 5:27 1000 4 0 1000", "German 5:33 1001 1 1 1002",
                            "German 5:34 1002 0 1 1002", "German 5:30 1009 0 0 1000", "- 17 4 0 1000", "- 19 0 1 1003",
                            "- 18 0 1 1003", "- 20 0 1 1003", "- 21 0 1 1003"));
    EXPECT_THAT(menu(tShortString("KyrexChannel"), "", 0, {"id"}),
                ElementsAre("- 4", "German 5:28 1003", "German 5:33 1004", "German 5:34 1005", "German 5:31 1010",
                            "- 17", "- 19", "- 18", "- 20"));
    EXPECT_THAT(menu(tShortString("KyrexScale"), "", 0, {"id"}),
                ElementsAre("- 4", "German 5:29 1006", "German 5:33 1007", "German 5:34 1008", "German 5:32 1011"));
    EXPECT_THAT(menu(tShortString("kyTerminal"), "", 0, {"id"}), ElementsAre("- 4"));
    // A class name in this spelling gets no entries at all, not even the single one that
    // kyTerminal has.
    EXPECT_THAT(menu(tShortString("kyrexTask"), "", 0, {}), IsEmpty());
    // The override belongs to no session or test object, so it is undone here to keep it from
    // later tests.
    DAQErrorReportUseDefaultLanguage();
}

TEST_F(Menus, FollowTheFlagsTheSelectionAndTheStore)
{
    // Flag 1 empties the menu of a task, and flag 8 that of a device. For a task flag 8 leaves
    // five entries without text, whatever is selected.
    EXPECT_THAT(menu(kTask, "", 1, {}), IsEmpty());
    EXPECT_THAT(menu(tShortString("KyrexDevice"), "", 8, {}), IsEmpty());
    for (const char* selection : {"", "a,b", "ai0:3"})
        EXPECT_THAT(menu(kTask, selection, 8, {"f"}), ElementsAre("- 5", "- 1", "- 1", "- 1", "- 1")) << selection;
    useStore("lab");
    // With a store, flag 4 and no selection, the second field of 5:33 is 0 and that of 5:30 is 1,
    // the reverse of the first test.
    EXPECT_THAT(menu(kTask, "", 4, {"f"}),
                ElementsAre("- 0", "English 5:27 4", "English 5:33 0", "English 5:34 0", "English 5:30 1"));
}

TEST_F(Menus, AreWellFormedAfterAnError)
{
    // When the array cannot be resized, the caller keeps the one null element it came with.
    tHostVariants entries{nullptr};
    script("DSSetHandleSize", {.code = kHostMemoryFull});
    EXPECT_EQ(GetIOControlRtClickMenuItems(0, 0, kTask, control, {}, 0, entries), kStandInOutOfMemory);
    EXPECT_THAT(entries.values(), ElementsAre(nullptr));

    clearScripts();
    // The first text is found and a later one fails. The menu still has all its entries, those
    // after the failure without a text, and the error is returned.
    script("getString", {.code = kSomeError, .skip = 1});
    EXPECT_EQ(GetIOControlRtClickMenuItems(0, 0, kTask, control, {}, 4, entries), kSomeError);
    EXPECT_THAT(describe(entries, {"id"}), ElementsAre("- 4", "English 5:27 1000", "- 1001", "- 1002", "- 1009"));
}

class MenuActions : public tControlTest {
protected:
    MenuActions()
    {
        expectCachedMemory();
        useStore("lab");
    }

    uint32_t pick(int32_t command) { return HandleIOControlMenuItem(0, 77, kTask, control, {}, command, 0); }

    // The exported handler returns only whether it took the command, so the inner one is called
    // here to see the status of a failed action.
    std::string statusOfPicking(int32_t command)
    {
        tStatus2 status;
        EXPECT_EQ(nQOVNAI100::HandleIOCtrlMenuItem(0, 77, nullptr, control, nullptr, command, 0, status), 1u);
        return textOf(status);
    }

    // Builds the journal entry expected for one template run. The tag in the library's name
    // follows the host's version, and 77 is the second argument that the handlers were given.
    static std::string run(const std::string& name, const std::string& subject, const std::string& tag = "200")
    {
        return R"(runVI(C:\Kyrex\Assistants\Taskwright\common\supportFiles\swiftformVIs)" + tag + ".llb\\" + name +
               ".vit, 64, [10=" + subject + ", 11=77])";
    }

    const std::string block = run("BlockAllowUserEdits", "1");
    const std::string allow = run("BlockAllowUserEdits", "0");
};

TEST_F(MenuActions, RunTheirTemplateWhileEditsAreBlocked)
{
    // Commands in one group are the same action for a task, a channel and a scale, such as 1001,
    // 1004 and 1007, so they must run the same template.
    const std::tuple<std::vector<int32_t>, const char*, const char*> cases[] = {
        {{1001, 1004, 1007}, "kyrexNewItem", "lab"},  {{1002, 1005, 1008}, "kyrexNewItem", "machine of the store lab"},
        {{1009, 1010, 1011}, "kyrexEditItem", "lab"}, {{18}, "kyrexGenConfigCode", "lab"},
        {{19}, "kyrexGenExampleCode", "lab"},         {{20}, "kyrexGenConfigExampleCode", "lab"},
        {{21}, "kyrexConvertToSwiftform", "lab"},
    };
    for (const auto& [commands, name, subject] : cases) {
        for (const int32_t command : commands) {
            clearJournal();
            EXPECT_EQ(pick(command), 1u);
            EXPECT_THAT(callsOf("runVI"), ElementsAre(block, run(name, subject), allow));
        }
    }
    // Holds for the last pick. The blocking template stays open while the action's own is opened,
    // run and closed, and is then prepared and run again to allow edits before it is closed
    // itself.
    const std::vector<std::string> order = {"openApplication", "openVI",  "prepareVI",        "runVI",
                                            "openApplication", "openVI",  "storeText",        "prepareVI",
                                            "runVI",           "closeVI", "closeApplication", "prepareVI",
                                            "runVI",           "closeVI", "closeApplication"};
    EXPECT_EQ(orderOf(order), order);
}

TEST_F(MenuActions, RunNothingForOtherCommands)
{
    for (const int32_t command : {2, 4, 17, 1000, -1})
        EXPECT_EQ(pick(command), command == 2 || command == 4 ? 0u : 1u) << command;
    EXPECT_THAT(callsOf("openVI"), IsEmpty());
}

TEST_F(MenuActions, UseTheOldestTemplatesWhenTheHostHasNoVersion)
{
    // A version that cannot be read selects the library with tag 80 instead of failing.
    nHost::setVersion("unknown");
    EXPECT_EQ(statusOfPicking(18), "0");
    EXPECT_THAT(callsOf("runVI"), testing::Contains(run("kyrexGenConfigCode", "lab", "80")));
}

TEST_F(MenuActions, AllowEditsAgainAfterAFailedActionAndDoNothingUnblocked)
{
    // Each case names the call that fails, how many such calls succeed first, the source line
    // expected in the status and the runs that remain. With one openVI skipped, blocking works and
    // the action fails, so allow must still run. With none skipped, blocking itself fails and
    // nothing runs.
    const std::tuple<const char*, int, int, std::vector<std::string>> cases[] = {
        {"openVI", 1, 111, {block, allow}},
        {"storeText", 0, 228, {block, allow}},
        {"openVI", 0, 111, {}},
        {"openApplication", 0, 88, {}},
    };
    for (const auto& [failing, skip, line, runs] : cases) {
        clearScripts();
        clearJournal();
        script(failing, {.code = 1, .skip = skip});
        EXPECT_EQ(statusOfPicking(18), "-50150 qovnaiu vncinterface:" + std::to_string(line));
        EXPECT_EQ(callsOf("runVI"), runs);
    }
}

TEST_F(MenuActions, KeepOneContextForEachThreadOnceItCanBeMade)
{
    // A new thread starts without a context, whatever earlier tests did on the main one, so
    // creating it can be made to fail.
    std::thread([&] {
        script("GetCInterfaceFunctionTable", {.code = 1});
        EXPECT_EQ(statusOfPicking(4), "-50150 qovnaiu vncinterface:324");
        clearScripts();
        // Either of the first two allocations may fail while the context is set up. A context that
        // was already created must then be destroyed, or it would be lost.
        for (const int allocation : {1, 2}) {
            platformAllocations.failNth(allocation);
            EXPECT_THAT(statusOfPicking(4), testing::StartsWith("-50352"));
        }
        EXPECT_THAT(orderOf({"createContext", "destroyContext"}), ElementsAre("createContext", "destroyContext"));
    }).join();

    clearJournal();
    std::vector<std::thread> threads;
    // Each thread handles two commands, and 1 + 1 gives 2 when both are taken.
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] { EXPECT_EQ(pick(18) + pick(19), 2u); });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(callsOf("createContext"), std::vector<std::string>(4, "createContext(2, 0)"));
    // Four threads with two picks of three runs each, block, action and allow, make 24.
    EXPECT_EQ(callsOf("runVI").size(), 24u);
}

} // namespace

} // namespace nTest
