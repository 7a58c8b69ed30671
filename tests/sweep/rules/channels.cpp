#include "sweep/tCase.h"

namespace nSweep {
namespace {

constexpr uint32_t kAnalogInput = 10100;

const tRule rules[] = {
    {"DAQCreateChannel", [](tCase& c) { c.set(4, kAnalogInput); }},
    {"DAQCreateChannel140", [](tCase& c) { c.set(5, kAnalogInput); }},
    {"DAQConfigureRemoteTeds", [](tCase& c) { c.notForwarded(0); }},
    // The grouping only chooses the operation.
    {"DAQCreateDIChan|DAQCreateDOChan", [](tCase& c) { c.notForwarded(4); }},
};

} // namespace
} // namespace nSweep
