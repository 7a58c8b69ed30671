#include "qovnai/transfer/tWaveformSet.h"

#include <cmath>

#include "qovnai/bridge/hostBinding.h"

namespace nQOVNAI100 {

bool timesAgree(double first, double second)
{
    const double difference = std::abs(first - second);
    return difference <= kTimeTolerance || difference <= kTimeTolerance * std::max(std::abs(first), std::abs(second));
}

void tWaveformSet::tDispose::operator()(void* pointer) const
{
    DSDisposePtr(pointer);
}

tWaveformSet::tWaveformSet(uint32_t count, tStatus2& status)
    : _waveformMemory(DSNewPClr(count * sizeof(void*))), _blockMemory(DSNewPClr(count * sizeof(tWaveformBlock))),
      _exists(count == 0 || (_waveformMemory && _blockMemory)), _status(status)
{
    if (_exists) {
        waveforms = {static_cast<iHostWaveform**>(_waveformMemory.get()), count};
        blocks = {static_cast<tWaveformBlock*>(_blockMemory.get()), count};
    }
}

tWaveformSet::~tWaveformSet()
{
    iHostWaveform* const* const reached = waveforms.data();
    tWaveformBlock* const filled = blocks.data();
    for (size_t i = 0; i < waveforms.size(); ++i) {
        iHostWaveform* const waveform = reached[i];
        if (!waveform)
            continue;
        if (filled[i].sampleCount != 0)
            mergeHostResult(waveform->handBackBlock(&filled[i]), {kReadSource, 378}, _status);
        waveform->release();
    }
}

} // namespace nQOVNAI100
