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
    for (size_t i = 0; i < waveforms.size(); ++i) {
        if (!waveforms[i])
            continue;
        if (blocks[i].sampleCount != 0)
            mergeHostResult(waveforms[i]->handBackBlock(&blocks[i]), {kReadSource, 378}, _status);
        waveforms[i]->release();
    }
}

} // namespace nQOVNAI100
