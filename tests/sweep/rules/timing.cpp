#include "qokrxfu/events.h"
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
};

} // namespace
} // namespace nSweep
