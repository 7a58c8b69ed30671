/*
 * Gives tests a task that they address by a host refnum rather than by pointer. A refnum leads
 * through the host's session to the task, and through the host's name for it to the scheduler loop
 * of a source made from it. Tests set or read attributes on the task side and look at the loop on
 * the scheduler side.
 */
#pragma once

#include "qovnai/tasks.h"
#include "qovnai/timingSources.h"
#include "standin/qokrxfu/attributes.h"
#include "standin/qokrxfu/observers.h"
#include "standin/vnalarms/scheduler.h"
#include "support/tHostTest.h"

namespace nTest {

using nScheduler::findLoop;
using nScheduler::tLoop;

inline constexpr int32_t kSampleClock = 12487;
inline constexpr tAttributeID kEnvironment = 12399;
inline constexpr tAttributeID kObserver = 8784;

/// A task, "myTask", under a refnum. Sources that are left are released at the end.
class tSourceTest : public tHostTest {
protected:
    ~tSourceTest() override { nScheduler::releaseAll(); }

    static tRefnum newTask(const char* name)
    {
        const tRefnum made = nHost::newRefnum();
        EXPECT_EQ(DAQCreateTask110(made, tHostText(name), {}, 1, {}, {}), 0);
        // Drops what creating the task left in the journal, so that a test starts with an empty
        // one.
        clearJournal();
        return made;
    }
    static tStandInTask* taskOf(tRefnum owner) { return findTask(static_cast<tTask*>(nHost::sessionOf(owner))); }

    static void setEnvironment(tRefnum owner, uint32_t environment)
    {
        defineAttribute<tU32Attribute>(taskOf(owner), onTiming(), kEnvironment, environment);
    }

    /// Makes a source that is named after the task.
    int32_t create(tRefnum owner, uint32_t autoCleanup = 0)
    {
        return DAQCreateTimingSourceSignal(owner, kSampleClock, {}, autoCleanup, errorInfo);
    }

    tLoop& createLoop(tRefnum owner, uint32_t autoCleanup = 0)
    {
        EXPECT_EQ(create(owner, autoCleanup), 0);
        tLoop* loop = findLoop(nHost::nameOf(owner));
        // The EXPECT above does not stop the test, so a null loop has to throw before it is
        // dereferenced.
        if (!loop)
            throw std::runtime_error("no source was registered");
        return *loop;
    }

    template <class tClass>
    auto valueOf(tHolder holder, tAttributeID id)
    {
        return findAttribute<tClass>(taskOf(refnum), holder, id)->desiredValue;
    }

    // Must stay declared before task, which is looked up through it during initialization.
    const tRefnum refnum = newTask("myTask");
    tStandInTask* const task = taskOf(refnum);
    tHostText errorInfo;
};

} // namespace nTest
