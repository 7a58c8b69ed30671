#include "qokrxfu/events.h"
#include "qovnai/tasks.h"
#include "standin/vnalarms/scheduler.h"
#include "sweep/tCase.h"

namespace nSweep {
namespace {

const tRule rules[] = {
    {"DAQRegisterEvent",
     [](tCase& c) {
         static const uint32_t sampleCount = 100;
         static const void* const parameters[] = {&sampleCount};
         c.set(1, kEveryNSamplesAcquiredEvent);
         c.set(2, 1);
         c.set(3, &parameters);
     }},

    {"DAQCreateTimingSource*",
     [](tCase& c) {
         // Otherwise the log would make the task, and a failure to do so is made up for later.
         for (const auto& argument : c.arguments)
             if (argument->role == tArgument::tRole::refnum)
                 DAQCreateTask110(argument->get<tRefnum>(), tHostText("a task with a long name"), {}, 1, {}, {});
         // An environment that cannot be read has a meaning.
         c.dropsStatusOf.insert("getClockMasterTimingAttributePtrList");
         c.afterwards(nScheduler::releaseAll);
     }},
    // These go into attributes, or stay with the source.
    {"DAQCreateTimingSourceSignal", [](tCase& c) { c.notForwarded(1, 3); }},
    {"DAQCreateTimingSourceSignal_140", [](tCase& c) { c.notForwarded(1, 2, 4); }},
    {"DAQCreateTimingSourceSignal_150", [](tCase& c) { c.notForwarded(2, 4); }},
    {"DAQCreateTimingSourceSignal_160", [](tCase& c) { c.notForwarded(2, 3, 5); }},
    {"DAQCreateTimingSourceControlLoopFromTask", [](tCase& c) { c.notForwarded(2); }},
    {"DAQCreateTimingSourceDigitalEdgeUsingCounter", [](tCase& c) { c.notForwarded(4); }},
    // The framework receives half of it.
    {"DAQCreateTimingSourceFrequency", [](tCase& c) { c.notForwarded(3); }},
    {"DAQCreateTimingSourceSignalFromTask", [](tCase& c) { c.keepsOrder = false; }},
};

} // namespace
} // namespace nSweep
