/*
 * Compares times within a tolerance, and gives a set's blocks and waveforms back to the host at
 * the end of its scope.
 */
#include "qovnai/transfer/tWaveformSet.h"

#include <cmath>

#include "qovnai/bridge/hostBinding.h"

namespace nQOVNAI100 {

bool timesAgree(double first, double second)
{
    const double difference = std::abs(first - second);
    // The relative test lets large times differ by more: 1000 and 1000.00005 agree, since 5e-5 is
    // within 1e-7 * 1000. A NaN agrees with nothing.
    return difference <= kTimeTolerance || difference <= kTimeTolerance * std::max(std::abs(first), std::abs(second));
}

void tWaveformSet::tDispose::operator()(void* pointer) const
{
    DSDisposePtr(pointer);
}

tWaveformSet::~tWaveformSet()
{
    iHostWaveform* const* const reached = waveforms.data();
    tWaveformBlock* const filled = blocks.data();
    for (size_t i = 0; i < waveforms.size(); ++i) {
        iHostWaveform* const waveform = reached[i];
        if (!waveform)
            continue;
        // The block goes back while the waveform is still held, so this must precede the release.
        if (filled[i].sampleCount != 0)
            mergeHostResult(waveform->handBackBlock(&filled[i]), {kReadSource, 378}, _status);
        waveform->release();
    }
}

} // namespace nQOVNAI100
