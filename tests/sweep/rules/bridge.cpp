#include "qovnai/errorReports.h"
#include "sweep/tCase.h"

namespace nSweep {
namespace {

const tRule rules[] = {
    {"SetVNRT*|getAuxiliaryTermStringFromStib|nQOVNAI100::*Version",
     [](tCase& c) { c.reachesFramework = c.returnsStatus = false; }},
    {"SetVNRTModule", [](tCase& c) { c.set(0, nHost::runtimeModule()); }},
    {"SetVNRTTLSIndex", [](tCase& c) { c.set(0, UINT32_MAX); }},
    {"DAQSetErrorReportStringFormat|DAQErrorReportOverrideReportLanguage|DAQErrorReportUseDefaultLanguage",
     [](tCase& c) {
         c.reachesFramework = false;
         c.afterwards(DAQErrorReportUseDefaultLanguage);
     }},
};

} // namespace
} // namespace nSweep
