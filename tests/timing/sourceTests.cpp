// On a host that takes sources which tick its scheduler.
#include "qovnai/events.h"
#include "timing/tSourceTest.h"

namespace nTest {
namespace {

using testing::AllOf;
using testing::Not;
using testing::StartsWith;

TEST_F(tSourceTest, clocksALoopAndLeavesItsTaskWhenReleased)
{
    tHostText name;
    EXPECT_EQ(DAQCreateTimingSourceSignal_140(refnum, kSampleClock, 0.25, name, 0, errorInfo), 0);
    EXPECT_EQ(name.text(), "myTask");
    EXPECT_THAT(callsOf("registerSource"), ElementsAre("registerSource(myTask, 1)"));
    EXPECT_EQ(valueOf<tI32Attribute>(onTiming(), 8783), kSampleClock);
    EXPECT_EQ(valueOf<tF64Attribute>(onTiming(), 9556), 0.25);

    tLoop* loop = findLoop("myTask");
    ASSERT_TRUE(loop);
    loop->start();
    EXPECT_EQ(valueOf<tU32Attribute>(onTiming(), kObserver), 1u);
    signalObservers(task);
    signalObservers(task);
    loop->stop();
    signalObservers(task);
    EXPECT_EQ(loop->action.ticks, 2);
    EXPECT_THAT(loop->action.errors, IsEmpty());
    const std::vector<std::string> steps = {"addObserver", "tTask::prepare", "tTask::start", "tTask::stop",
                                            "tTask::unprepare"};
    EXPECT_EQ(orderOf(steps), steps);

    loop->start();
    nScheduler::release("myTask");
    EXPECT_FALSE(task->running);
    EXPECT_EQ(observerCount(task), 0u);
    EXPECT_EQ(valueOf<tU32Attribute>(onTiming(), kObserver), 0xFFFFFFFF);
}

TEST_F(tSourceTest, anUnreadableEnvironmentIsTheBlockingOneWhereTheObserverActionTicks)
{
    makeUnsupported(task, kEnvironment);
    tLoop& loop = createLoop(refnum);
    EXPECT_THAT(callsOf("registerSource"), ElementsAre("registerSource(myTask, 3)"));
    loop.start();
    signalObservers(task);
    EXPECT_EQ(loop.observerAction.ticks, 1);
    EXPECT_EQ(loop.action.ticks, 0);
}

TEST_F(tSourceTest, errorsGoToTheSchedulerAndTheSourceStaysUsable)
{
    tLoop& loop = createLoop(refnum);
    script("tTask::prepare", {.code = -200479});
    script("tTask::start", {.code = -200479});
    loop.start();
    script("getTaskMutex", {.code = kSomeError});
    loop.source->stop();
    EXPECT_THAT(loop.action.errors,
                ElementsAre(AllOf(StartsWith("-200740"), HasSubstr("tTimingSource:280")),
                            AllOf(StartsWith("-200740"), HasSubstr("tTimingSource:314")), StartsWith("-200999")));
    clearScripts();
    loop.start();
    EXPECT_TRUE(task->running);
}

TEST_F(tSourceTest, anObserverThatCannotBeRegisteredIsGoneAndNotRemovedAgain)
{
    makeUnsupported(task, kObserver);
    for (const int32_t refusal : {kSomeError, 0}) {
        tLoop& loop = createLoop(refnum);
        script("addObserver", {.code = refusal});
        loop.source->setSchedulerAction(&loop.action);
        EXPECT_EQ(loop.action.errors.size(), 1u);
        EXPECT_EQ(observerCount(task), 0u);
        nScheduler::release("myTask");
    }
    EXPECT_THAT(orderOf({"removeObserver", "tTask::stop"}), ElementsAre("removeObserver"));
}

TEST_F(tSourceTest, releaseDestroysAnOwnedTaskUnlessTheProgramHasClearedIt)
{
    createLoop(refnum, 1);
    nScheduler::release("myTask");
    EXPECT_EQ(taskCount(), 0u);
    EXPECT_EQ(nHost::sessionOf(refnum), nullptr);

    const tRefnum other = newTask("other");
    createLoop(other, 1).start();
    EXPECT_EQ(DAQDestroyTask110(other, errorInfo), 0);
    clearJournal();
    nScheduler::release("other");
    EXPECT_THAT(operations(), IsEmpty());

    // Nor when the refnum names a new task by then.
    const tRefnum renamed = newTask("renamed");
    createLoop(renamed, 1);
    EXPECT_EQ(DAQDestroyTask110(renamed, errorInfo), 0);
    EXPECT_EQ(DAQCreateTask110(renamed, tHostText("successor"), {}, 1, {}, errorInfo), 0);
    clearJournal();
    nScheduler::release("renamed");
    EXPECT_THAT(operations(), IsEmpty());
    EXPECT_EQ(nHost::sessionOf(renamed), findTaskByName("successor"));
    EXPECT_EQ(DAQDestroyTask110(renamed, errorInfo), 0);
}

TEST_F(tSourceTest, aTaskThatCannotServeIsRefused)
{
    const auto expectRefusal = [&](const char* report) {
        EXPECT_LT(create(refnum, 1), 0);
        EXPECT_THAT(errorInfo.text(), AllOf(HasSubstr(report), HasSubstr("myTask")));
    };
    const int32_t signal = kSampleClock;
    const void* const parameters[] = {&signal};
    EXPECT_EQ(DAQRegisterEvent(task, 12575, 1, parameters, nullptr), 0);
    expectRefusal("-200948 qovnaiu vncreateTimingSource:256");
    script("queryInterface", {.results = {0}});
    expectRefusal("-89000");
    task->running = true;
    expectRefusal("-200740 qovnaiu vncreateTimingSource:236");
    task->hasState = false;
    expectRefusal("-50150 qovnaiu vncreateTimingSource:229");
    EXPECT_THAT(callsOf("registerSource"), IsEmpty());
}

TEST_F(tSourceTest, aSourceThatTheHostRefusesIsReleasedAndItsTaskNotNamed)
{
    nLogger::switchOn();
    script("setSourceInfo", {.code = -808});
    EXPECT_EQ(create(refnum, 0), -808);
    EXPECT_THAT(errorInfo.text(), AllOf(HasSubstr("vncreateTimingSource:348"), HasSubstr("myTask")));

    clearJournal();
    EXPECT_EQ(create(refnum, 1), -808);
    EXPECT_EQ(taskCount(), 0u);
    EXPECT_THAT(callsOf("getTaskName"), IsEmpty());

    script("registerSource", {.code = 2});
    tHostText nameOut;
    EXPECT_EQ(DAQCreateTimingSourceFrequency(nullptr, newTask("replaced"), tHostText("Dev1/ctr0"), 10, {}, nameOut,
                                             errorInfo),
              2);
    EXPECT_EQ(callsOf("MAPIDestroyTask").size(), 1u);
    EXPECT_EQ(nameOut.text(), "");
}

TEST_F(tSourceTest, aRefnumWithoutATaskIsAnError)
{
    script("MAPIAutoCreateTask", {.code = kSomeError});
    const tRefnum bare = nHost::newRefnum("bare");
    EXPECT_EQ(DAQCreateTimingSourceSignalFromTask(nullptr, bare, kSampleClock, {}, {}, errorInfo), kStandInNoSuchTask);
    EXPECT_EQ(DAQCreateTimingSourceControlLoopFromTask(nullptr, bare, 1, {}, {}, errorInfo), kStandInNoSuchTask);
}

TEST_F(tSourceTest, aControlLoopSetsUpTheTaskAndItsDevices)
{
    task->addChannel({"ai0", "Dev1/ai0"});
    nLogger::switchOn();
    tHostText nameOut;
    EXPECT_EQ(DAQCreateTimingSourceControlLoopFromTask(nullptr, refnum, 0.5, tHostText(" loop"), nameOut, errorInfo),
              0);
    EXPECT_THAT(callsOf("configureTimingSourceSignalFromTask"),
                ElementsAre("configureTimingSourceSignalFromTask(myTask,  loop, 12487)"));
    EXPECT_EQ(valueOf<tF64Attribute>(onTiming(), 9556), 0.5);
    EXPECT_EQ(valueOf<tI32Attribute>(onDevice("Dev1"), 8754), 12524);
    EXPECT_THAT(nLogger::lastRecord().parameters,
                ElementsAre("taskName:79=myTask", "sleepTime:19=0.5", "timingSourceName:79= loop"));
    EXPECT_THAT(nLogger::lastRecord().results,
                ElementsAre("timingSourceOut:79= loop", "extendedErrorInfoForQuillon:79="));
    nScheduler::release(" loop");
    EXPECT_EQ(taskCount(), 1u);
}

TEST_F(tSourceTest, sourcesBuildTheirOwnTasksAndTakeThemAlong)
{
    const tHostText counter("Dev1/ctr0"), terminal("PFI0"), name("clock"), lines(" line0:1"), line("line7");
    const auto expectBuilt = [&](auto make, std::vector<std::string> expected) {
        const tRefnum own = nHost::newRefnum();
        clearJournal();
        EXPECT_EQ(make(own), 0);
        std::vector<std::string> made;
        for (tJournalEntry entry : journal()) {
            if (entry.name.starts_with("MAPIC") || entry.name.starts_with("configure") ||
                entry.name == "getChannelAttributeList") {
                entry.arguments.erase(entry.arguments.begin());
                made.push_back(entry.text());
            }
        }
        expected.insert(expected.begin(), "MAPICreateTask(, , )");
        EXPECT_EQ(made, expected);
        EXPECT_TRUE(taskOf(own));
        nScheduler::release("clock");
        EXPECT_EQ(taskCount(), 1u);
    };
    const auto edges = [&](uint32_t count) {
        return [&, count](tRefnum own) {
            return DAQCreateTimingSourceDigitalEdgeUsingCounter(nullptr, own, counter, terminal, 10171, count, name, {},
                                                                errorInfo);
        };
    };
    const auto changes = [&](tTextIn falling, tTextIn rising) {
        return [&, falling, rising](tRefnum own) {
            return DAQCreateTimingSourceDigitalChangeDetection(nullptr, own, falling, rising, name, {}, errorInfo);
        };
    };

    expectBuilt(
        [&](tRefnum own) { return DAQCreateTimingSourceFrequency(nullptr, own, counter, 1000, name, {}, errorInfo); },
        {"MAPICreateCOPulseChanFreq(Dev1/ctr0, , 10373, 10214, 0, 500, 0.5)", "getChannelAttributeList(6369, [])",
         "MAPICfgImplicitTiming(10123, 1000)", "configureTimingSourceFrequency(clock, 12494)"});
    expectBuilt(edges(2),
                {"MAPICreateCOPulseChanTicks(Dev1/ctr0, , PFI0, 10214, 3, 2, 2)", "getChannelAttributeList(6369, [])",
                 "MAPICfgImplicitTiming(10123, 1000)", "getChannelAttributeList(833, [])",
                 "configureTimingSourceDigitalEdgeUsingCounter(clock, 12494, 2)"});
    expectBuilt(edges(1), {"MAPICreateCICountEdgesChan(Dev1/ctr0, , 10280, 0, 10128)",
                           "MAPICfgSampClkTiming(PFI0, 1000, 10171, 12522, 1000)",
                           "configureTimingSourceDigitalEdgeUsingCounter(clock, 12487, 1)"});
    expectBuilt(changes(lines, line),
                {"MAPICreateDIPortChan(line7, )", "MAPICfgChangeDetectionTiming([line7], [line0, line1], 10123, 1000)",
                 "configureTimingSourceDigitalChangeDetection(clock, 12511)"});
    expectBuilt(changes(line, {}),
                {"MAPICreateDIPortChan(line7, )", "MAPICfgChangeDetectionTiming([], [line7], 10123, 1000)",
                 "configureTimingSourceDigitalChangeDetection(clock, 12511)"});
}

TEST_F(tSourceTest, aBuiltTaskStaysWithItsRefnumWhenNoSourceWasMade)
{
    const tRefnum own = nHost::newRefnum();
    script("MAPICfgImplicitTiming", {.code = kSomeError});
    EXPECT_EQ(DAQCreateTimingSourceFrequency(nullptr, own, tHostText("Dev1/ctr0"), 10, {}, {}, errorInfo), kSomeError);
    EXPECT_TRUE(taskOf(own));
    EXPECT_THAT(errorInfo.text(), Not(HasSubstr("_unnamedTask")));
}

TEST_F(tSourceTest, theHostsLibraryIsLoadedOnceAndWhatIsMissingIsLookedForAgain)
{
    expectInFreshProcess([&] {
        script("libLoad", {.code = kSomeError});
        EXPECT_EQ(create(refnum), kSomeError);
        clearScripts();
        script("findEntryPoint", {.code = -50255, .skip = 1});
        EXPECT_EQ(create(refnum), -50255);
        clearScripts();

        // Were the capabilities read, the kernel-side component would be loaded too.
        nScheduler::setCapabilities(nQOVNTL100::kWantsBlockingSources);
        nHost::hideSymbol(nQOVNTL100::kGetCapabilities, nHost::loadModule("vnalarms"));
        EXPECT_EQ(create(refnum), 0);
        EXPECT_THAT(callsOf("libLoad"),
                    AllOf(testing::SizeIs(2), testing::Each("libLoad(zubltp://localhost/vnalarms)")));
    });
}

} // namespace
} // namespace nTest
