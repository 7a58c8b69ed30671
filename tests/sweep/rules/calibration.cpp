#include "sweep/tCase.h"

namespace nSweep {
namespace {

const tRule rules[] = {
    {"get1862|get1865|set1867",
     [](tCase& c) {
         c.notForwarded(2);
         script("getURLForSession", {.results = {"::||::URL=a location of some length"}});
     }},
    // So that there is something to copy, and memory to run out of.
    {"DAQGetAccessoryConnections",
     [](tCase&) {
         script("MAPITandorinGetPossibleCalAccConnections", {.results = {listOf({"a connection with a long name"})}});
     }},
};

} // namespace
} // namespace nSweep
