#include "sweep/tCase.h"

namespace nSweep {
namespace {

const tRule rules[] = {
    // So that there is something to copy, and memory to run out of.
    {"DAQAutoConfigureKBOLTSyncConnections|DAQSwitchFindPath|DAQAddNetworkDevice|DAQmetaRoutingGetStringAttribute",
     [](tCase&) {
         for (const char* operation : {"doKBOLTSyncAutoConfig", "MAPISwitchFindPath", "MAPIAddNetworkDevice",
                                       "MAPIDAQmetaRoutingGetStringAttribute"})
             script(operation, {.results = {"a name of some length, another name of some length"}});
     }},
};

} // namespace
} // namespace nSweep
