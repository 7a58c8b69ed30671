/*
 * Passes what a waveform read reports for each channel on to the host's side. Times are converted
 * and kept in the channel's block, while named attributes go through one shared template that
 * calls the matching setter of the channel's waveform. Every path does nothing once the status is
 * fatal or when the channel is out of range, so the reports need no order among themselves.
 */
#include "qovnai/transfer/tWaveformAttributesCallback.h"

#include "qovnai/transfer/tWaveformSet.h"

#include "qowexutils/timestamps.h"

namespace nQOVNAI100 {

namespace {

/// Word by word from the lowest, so that the small ones are not rounded away.
double toSeconds(uint64_t fraction, uint64_t seconds)
{
    // The cast keeps the lower 32 bits, which a double holds exactly, so rounding comes only from
    // the additions.
    const auto low = [](uint64_t words) { return static_cast<double>(static_cast<uint32_t>(words)); };
    return low(fraction) * 0x1p-64 + low(fraction >> 32) * 0x1p-32 + low(seconds) + low(seconds >> 32) * 0x1p32;
}

double toSeconds(const tZJTimeRelative& time)
{
    const auto seconds = static_cast<uint64_t>(time.seconds);
    // A negative time is negated as one 128-bit two's complement number, with a carry into the
    // seconds when the fraction is zero. For -0.25 s, seconds is -1 and fraction
    // 0xC000000000000000; they become 0 and 0x4000000000000000, which give 0.25 and then -0.25.
    return time.seconds >= 0 ? toSeconds(time.fraction, seconds)
                             : -toSeconds(~time.fraction + 1, ~seconds + (time.fraction == 0));
}

} // namespace

void tWaveformAttributesCallback::setT0(uint32_t channel, const tZJTimeAbsolute& t0, tStatus2& status)
{
    if (status.isNotFatal() && channel < _blocks.size())
        _blocks[channel].t0 = toHostTimestamp(t0);
}

void tWaveformAttributesCallback::setDt(uint32_t channel, const tZJTimeRelative& dt, tStatus2& status)
{
    if (status.isNotFatal() && channel < _blocks.size())
        _blocks[channel].dt = toSeconds(dt);
}

template <class T>
void tWaveformAttributesCallback::setAttribute(int32_t (iHostWaveform::*set)(const char*, T), uint32_t channel,
                                               const tString& name, T value, uint32_t line, tStatus2& status)
{
    if (channel < _waveforms.size() && status.isNotFatal())
        mergeHostResult((_waveforms[channel]->*set)(name.c_str(), value), {"tWaveformAttributesCallback", line},
                        status);
}

void tWaveformAttributesCallback::setStringAttribute(uint32_t channel, const tString& name, const tString& value,
                                                     tStatus2& status)
{
    // The number, different in each setter, becomes the origin's line when the host's result is
    // merged, which tells the setters apart in an error.
    setAttribute(&iHostWaveform::setStringAttribute, channel, name, value.c_str(), 79, status);
}

void tWaveformAttributesCallback::setF64Attribute(uint32_t channel, const tString& name, const double& value,
                                                  tStatus2& status)
{
    setAttribute(&iHostWaveform::setF64Attribute, channel, name, value, 106, status);
}

void tWaveformAttributesCallback::setInt32AttributeA(uint32_t channel, const tString& name, int32_t value,
                                                     tStatus2& status)
{
    setAttribute(&iHostWaveform::setInt32AttributeA, channel, name, value, 129, status);
}

void tWaveformAttributesCallback::setInt32AttributeB(uint32_t channel, const tString& name, int32_t value,
                                                     tStatus2& status)
{
    setAttribute(&iHostWaveform::setInt32AttributeB, channel, name, value, 152, status);
}

} // namespace nQOVNAI100
