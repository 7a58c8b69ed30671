#include "standin/vnalarms/scheduler.h"

#include <map>
#include <mutex>

#include "standin/journal/journal.h"

using namespace nQOVNTL100;

namespace nStandIn::nScheduler {

namespace {

std::mutex mutex;
std::map<uint32_t, tLoop> loops;
uint32_t lastID = 0;
std::atomic<uint32_t> hostCapabilities = 0;

const tResettable resettable([] {
    const std::lock_guard lock(mutex);
    for (const auto& [id, loop] : loops)
        if (loop.source)
            reportFault("the timing source " + loop.name + " was not released");
    loops.clear();
});

void releaseSource(tLoop& loop)
{
    if (loop.source)
        std::exchange(loop.source, nullptr)->release();
}

} // namespace

extern "C" {

MODULE_EXPORT void RegisterTSrcExternal__QORVANTE_ZELWORKS_vnalarms(const char* name, uint32_t* id, tSourceKind kind,
                                                                    int32_t* error)
{
    *error = recordCall(tCallKind::host, "registerSource", name, kind);
    const std::lock_guard lock(mutex);
    if (*error == 0)
        loops[*id = ++lastID].name = name;
}

MODULE_EXPORT void SetTSrcInfoExternal__QORVANTE_ZELWORKS_vnalarms(uint32_t id, iTimingSource* source, int32_t* error)
{
    *error = recordCall(tCallKind::host, "setSourceInfo");
    const std::lock_guard lock(mutex);
    if (*error == 0)
        loops.at(id).source = source;
}

MODULE_EXPORT uint32_t GetExtTSrcClientCapabilities_vnalarms()
{
    recordCall(tCallKind::host, "getCapabilities");
    return hostCapabilities;
}

} // extern "C"

void tLoop::start()
{
    if (!std::exchange(action.observerAction, &observerAction))
        source->setSchedulerAction(&action);
    source->prepare();
    source->start();
}

void tLoop::stop()
{
    source->stop();
    source->unprepare();
}

tLoop::tWait tLoop::wait(uint32_t argument)
{
    tWait outcome;
    static_cast<iBlockingTimingSource*>(source)->waitForTick(&outcome.code, &outcome.value, argument);
    return outcome;
}

void setCapabilities(uint32_t capabilities)
{
    hostCapabilities = capabilities;
}

tLoop* findLoop(const std::string& name)
{
    const std::lock_guard lock(mutex);
    for (auto& [id, loop] : loops)
        if (loop.source && loop.name == name)
            return &loop;
    return nullptr;
}

void release(const std::string& name)
{
    if (tLoop* loop = findLoop(name))
        releaseSource(*loop);
    else
        reportFault("there is no timing source " + name);
}

void releaseAll()
{
    const std::lock_guard lock(mutex);
    for (auto& [id, loop] : loops)
        releaseSource(loop);
}

} // namespace nStandIn::nScheduler
