// The samples of pulse measurements and pulse trains: two values each, in this order in memory.
#pragma once

namespace nQOGANT100 {

struct tCounterDutyCycleAndFrequencyF64 {
    using tValue = double;
    double dutyCycle;
    double frequency;
};

struct tCounterHighAndLowTimesF64 {
    using tValue = double;
    double highTime;
    double lowTime;
};

template <class T>
struct tCounterHighAndLowTicks {
    using tValue = T;
    T highTicks;
    T lowTicks;
};

} // namespace nQOGANT100
