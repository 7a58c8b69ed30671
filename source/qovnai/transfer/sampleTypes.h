// The kinds of sample that reads and writes move.
#pragma once

#include "qogant/counterPairs.h"
#include "qogant/scalingStrategies.h"
#include "qokrxfu/transfer.h"
#include "qovnai/bridge/descriptors.h"

namespace nQOVNAI100 {

using namespace nQOGANT100;

inline constexpr char kReadSource[] = "vnread";
inline constexpr char kWriteSource[] = "vnwrite";

/// Which channels take part, and as what a sample lies in host memory: a `T`, or one `T` for each line.
template <class T>
struct tSampleType {
    tChannelKind kind;
    tScaledDataFormat format;
};

inline constexpr tSampleType<double> kAnalogF64{tChannelKind::analog, tScaledDataFormat::f64};
inline constexpr tSampleType<int16_t> kUnscaledI16{tChannelKind::analog, tScaledDataFormat::unscaledI16};
inline constexpr tSampleType<int32_t> kUnscaledI32{tChannelKind::analog, tScaledDataFormat::unscaledI32};
inline constexpr tSampleType<uint32_t> kUnscaledU32{tChannelKind::analog, tScaledDataFormat::unscaledU32};

inline constexpr tSampleType<uint8_t> kPortU8{tChannelKind::digital, tScaledDataFormat::portU8};
inline constexpr tSampleType<uint16_t> kPortU16{tChannelKind::digital, tScaledDataFormat::portU16};
inline constexpr tSampleType<uint32_t> kPortU32{tChannelKind::digital, tScaledDataFormat::portU32};
inline constexpr tSampleType<uint8_t> kLineStates{tChannelKind::digital, tScaledDataFormat::lineStates};
inline constexpr tSampleType<uint8_t> kDigitalWaveform{tChannelKind::digital, tScaledDataFormat::digitalWaveform};

inline constexpr tSampleType<double> kCounterF64{tChannelKind::counter, tScaledDataFormat::f64};
inline constexpr tSampleType<uint32_t> kCounterU32{tChannelKind::counter, tScaledDataFormat::unscaledU32};
inline constexpr tSampleType<tCounterDutyCycleAndFrequencyF64> kPulseFrequency{
    tChannelKind::counter, tScaledDataFormat::dutyCycleAndFrequency};
inline constexpr tSampleType<tCounterHighAndLowTimesF64> kPulseTimes{tChannelKind::counter,
                                                                     tScaledDataFormat::highAndLowTimes};
inline constexpr tSampleType<tCounterHighAndLowTicks<uint32_t>> kPulseTicks{tChannelKind::counter,
                                                                            tScaledDataFormat::highAndLowTicks};

/// Tells the framework that the data has one byte for each channel.
inline constexpr uint32_t kOneLine = 1;

/// The numbers that a sample is made of, as the host sizes and the log shows them: itself, or those of a pair.
template <class T>
struct tNumberIn {
    using tType = T;
};

template <class T>
    requires std::is_class_v<T>
struct tNumberIn<T> {
    using tType = typename T::tValue;
};

template <class T>
using tNumberOf = typename tNumberIn<T>::tType;

template <class T>
inline constexpr uint64_t kNumbersIn = std::is_class_v<T> ? 2 : 1;

/// "data". Of an array of pairs the log shows as many numbers as there are pairs.
template <class T>
void logSamples(tLogRecord& log, tArrayIn<T> data)
{
    if (data.exists()) {
        log.size("data", (*data.handle)->size);
        log.elements("data", std::span(reinterpret_cast<const tNumberOf<T>*>(data.view().data()), data.view().size()));
    }
}

template <class T>
void logSamples(tLogRecord& log, tArray2DIn<T> data)
{
    log.array("data", data);
}

/// A count of samples as the host holds it; an error when it does not fit.
inline uint32_t toHostCount(uint64_t count, tStatus2& status)
{
    if (count > UINT32_MAX) [[unlikely]]
        status.setCode(kErrorValueDoesNotFit);
    return static_cast<uint32_t>(count);
}

/// Gives the host its low 32 bits in every case, before the bound is tested.
inline void storeHostCount(uint64_t count, uint32_t& target, tStatus2& status)
{
    target = static_cast<uint32_t>(count);
    if (count > UINT32_MAX) [[unlikely]]
        status.setCode(kErrorValueDoesNotFit);
}

} // namespace nQOVNAI100
