#include "qovnai/tasks.h"
#include "qokrxfu/taskControl.h"
#include "standin/qokrxfu/storageSession.h"
#include "sweep/tCase.h"

namespace nSweep {
namespace {

const tRule rules[] = {
    {"DAQCreateWatchdogTimerTask1620", [](tCase& c) { c.notForwarded(3); }},
    {"DAQDestroyTask110", [](tCase& c) { DAQCreateTask110(c[0].get<tRefnum>(), {}, {}, 1, {}, {}); }},
    {"DAQAutoCreate*", [](tCase& c) { c.returnsStatus = false; }},
    {"DAQAutoCreateSessionWithVNContext", [](tCase& c) { c.notForwarded(2); }},
    {"DAQAutoDestroyTask", [](tCase& c) { c.dropsStatusOf = {"MAPIAbort"}; }},

    {"DAQControl|DAQControl1620", [](tCase& c) { c.set(1, kStop); }},
    {"DAQControl1620", [](tCase& c) { c.notForwarded(2); }},
    {"DAQAbort", [](tCase& c) { c.notForwarded(1); }},
    {"DAQAbortTaskFromVNAbortButton", [](tCase& c) { c.set<tTask*>(0, &c.task()); }},
    {"DAQSaveTaskConfig", [](tCase& c) { c.notForwarded(2); }},
    {"DAQSaveChannelConfig", [](tCase& c) { c.notForwarded(3); }},
    {"DAQSyncTestLongWait", [](tCase& c) { c.reachesFramework = false; }},
    {"DAQSyncTestDestroyTask", [](tCase& c) { c.returnsStatus = false; }},
    {"areEventsSupported", [](tCase& c) { c.reachesFramework = c.returnsStatus = false; }},

    {"DAQ*lattenChannelString|DAQ*ChannelVector", [](tCase& c) { c.usesServices = true; }},
    {"DAQGetChannelNames", [](tCase& c) { c.notForwarded(1); }},
    {"DAQGet*Infos",
     [](tCase&) {
         addConfiguredDevice("a device with a long name");
         addStoredChannel("a channel with a long name", "a device with a long name");
     }},
    {"DAQCheckName", [](tCase& c) { c.set(1, 0u); }},
    {"DAQCheckName|DAQCopyStringTo*|getVNVersion|DAQGetProjectURLFromVN", [](tCase& c) { c.reachesFramework = false; }},
};

} // namespace
} // namespace nSweep
