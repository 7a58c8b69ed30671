#include "sweep/rules/editor.h"

#include "qovnai/customErrorReports.h"
#include "qowexutils/tShortString.h"
#include "standin/vnrt/editor.h"

namespace nSweep {

namespace {

constexpr nQOVNAI100::tShortString kTaskClass("KyrexTask");
constexpr int32_t kNewTaskOnTarget = 1002;

/// For the exports that take a class and a control, in either form.
void useTaskControl(tCase& c, size_t className, bool isWide)
{
    if (isWide)
        c.set(className, +u"KyrexTask");
    else
        c.set<tPStr>(className, kTaskClass);
    nHost::setSetting("QO-Kyrex.OfflineStorage", "a store with a long name");
}

const tRule rules[] = {
    {"GetIOControlAttributes|DAQGetTaskID|Kyrex*ControlGUID|ConvertCpmbStringToUTF8|GetInfo|*RtClickMenuItems",
     [](tCase& c) { c.reachesFramework = false; }},
    {"GetInfo",
     [](tCase& c) {
         c.set(4, 1);
         nHost::setTargetURL("a machine with a long name");
     }},

    {"*IOControlNames|nQOVNAI100::GetIOCtrlNames", [](tCase&) { addIOName("a task with a long name", 1, 2, 3); }},
    {"GetKyrexIOControlNames", [](tCase& c) { c.keepsOrder = false; }},
    {"GetIOControlNames",
     [](tCase& c) {
         useTaskControl(c, 1, false);
         c.returnsStatus = false;
         c.notForwarded(0, 6);
         c.set(5, 0);
         c[3].makeNull(1);
     }},
    {"nQOVNAI100::GetIOCtrlNames",
     [](tCase& c) {
         useTaskControl(c, 1, true);
         c.set(2, +u"a store with a long name");
         c.returnsStatus = false;
         c.notForwarded(0, 6, 7);
         c[4].makeNull(1);
     }},

    {"GetIOControlRtClickMenuItems|HandleIOControlMenuItem", [](tCase& c) { useTaskControl(c, 2, false); }},
    {"nQOVNAI100::*MenuItem*",
     [](tCase& c) {
         useTaskControl(c, 2, true);
         c.set(4, +u"myTask");
     }},
    {"*RtClickMenuItems", [](tCase& c) { c.set(5, 0); }},
    // What they are given goes to the host's VIs.
    {"*HandleIO*MenuItem",
     [](tCase& c) {
         c.notForwarded(0, 1, 4, 6);
         c.set(5, kNewTaskOnTarget);
     }},

    {"KyrexGetFilteredIDs*",
     [](tCase&) {
         nHost::addPropertyClass(distinctText(0), {1, 2, 3});
         script("getFilteredIDs", {.results = {1, listOf({3, 1})}});
     }},
    {"KyrexGetFilteredIDs120", [](tCase& c) { c.keepsOrder = false; }},

    {"DAQErrorReportCreateSession",
     [](tCase& c) {
         c.afterwards([token = c[0].get<uint32_t*>()] { DAQErrorReportFinalizeSession(*token, nullptr, {}); });
     }},
    // The values show only in the finished report.
    {"DAQErrorReportAdd*|DAQErrorReportFinalizeSession",
     [](tCase& c) {
         uint32_t token = 0;
         DAQErrorReportCreateSession(&token);
         c.set(0, token);
         c.reachesFramework = false;
         c.afterwards([token] { DAQErrorReportFinalizeSession(token, nullptr, {}); });
     }},
    {"DAQErrorReportAdd*U64AsF64", [](tCase& c) { c.set(2, 5.0); }},
};

} // namespace

} // namespace nSweep
