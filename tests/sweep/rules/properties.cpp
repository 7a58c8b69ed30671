#include "qovnai/configurationProperties.h"
#include "qovnai/taskProperties.h"
#include "qovnai/transferProperties.h"
#include "sweep/tCase.h"

namespace nSweep {
namespace {

#define NAME(name, ...) #name "|"

// The parameters of an accessor that has an active property.
constexpr size_t kActive = 1;
constexpr size_t kID = 2;
constexpr size_t kValue = 3;

const tRule rules[] = {
    // clang-format off
    {"*etChannel*AP|*etDevice*AP|*etDeviceI32Enum|" QOVNAI_TIME_PROPERTIES(NAME, NAME, NAME), [](tCase& c) { c.task().addChannel({"ai0", "Dev1/ai0"}); }},
    // These fetch their attribute by identifier first, and by name second.
    {"*etChannel*AP|*etDeviceMulti*AP", [](tCase& c) { c.keepsOrder = false; }},
    // The value goes into an attribute object, not to an operation.
    {"setChannel*AP|setDevice*AP|setTiming*AP|setReader*AP|setWriter*AP", [](tCase& c) { c.notForwarded(kValue); }},
    {"setDeviceI32Enum", [](tCase& c) { c.notForwarded(2); }},

    // What is only logged.
    {"*etDeviceBoolAP|*etDeviceF64AP|*etDeviceI32EnumAP|*etDeviceU32AP|getDeviceWstringVtrAP|*etReader*AP|*etWriter*AP",
     [](tCase& c) { c.notForwarded(kActive); }},
    {QOVNAI_TIME_PROPERTIES(NAME, NAME, NAME) QOVNAI_NAMED_OBJECT_PROPERTIES(NAME, NAME)
     "get21E0|*et18F5|get2304|get2307|get2308",
     [](tCase& c) { c.notForwarded(kID); }},
    {QOVNAI_BUFFER_PROPERTIES(NAME, NAME, NAME) QOVNAI_READ_STATUS_PROPERTIES(NAME) QOVNAI_WRITE_STATUS_PROPERTIES(NAME),
     [](tCase& c) { c.notForwarded(kActive, kID); }},
    {QOVNAI_TASK_PROPERTIES(NAME) QOVNAI_SYSTEM_PROPERTIES(NAME), [](tCase& c) { c.notForwarded(1); }},

    // The library serves these itself.
    {QOVNAI_READ_MODE_PROPERTIES(NAME, NAME, NAME) QOVNAI_DATA_SHAPE_PROPERTIES(NAME) "*et1823",
     [](tCase& c) {
         c.task().addChannel({"an input with a long name", "Dev1/ai0"});
         c.task().addChannel({"ao0", "Dev1/ao0", tChannelClass::analogOutput});
         c.notForwarded(kActive, kID);
     }},
    {"get1276|get1215|get1225", [](tCase& c) { c.reachesFramework = false; }},
    {"set1823", [](tCase& c) { c.notForwarded(kValue); }},
    {"set1225",
     [](tCase& c) {
         static constexpr int32_t kMode = kSamplesOnly;
         c.set(kValue, &kMode);
     }},

    // So that there is something to convert, and memory to run out of.
    {QOVNAI_NAMED_OBJECT_PROPERTIES(NAME, NAME) "*etCapabilities*AP|get21E0|get2307|get2308",
     [](tCase&) { script("getURLForSession", {.results = {"::||::URL=a location of some length"}}); }},
    {"get1273|get2A99|get231E|get226F|get1266",
     [](tCase&) {
         for (const char* function : {"get1273", "get2A99", "get231E", "get226F", "get1266"})
             script(function, {.results = {listOf({"a name of some length", "another name of some length"})}});
     }},
    // clang-format on
};

} // namespace
} // namespace nSweep
