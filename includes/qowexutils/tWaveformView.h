#pragma once

#include "vnrt/waveforms.h"

namespace nQOVNAI100 {

/// A look at a host waveform, for the time of its scope.
class tWaveformView {
public:
    explicit tWaveformView(iHostWaveform& waveform)
        : _waveform(waveform), _result(waveform.fillBlock(tWaveformAccess::reading, &_block))
    {
    }
    ~tWaveformView()
    {
        if (isFilled())
            _waveform.handBackBlock(&_block);
    }
    tWaveformView(const tWaveformView&) = delete;
    tWaveformView& operator=(const tWaveformView&) = delete;

    /// What the host said to the filling: 0 or a status code.
    int32_t result() const { return _result; }
    bool isFilled() const { return _result >= 0; }
    const tWaveformBlock* operator->() const { return &_block; }

private:
    iHostWaveform& _waveform;
    tWaveformBlock _block{};
    int32_t _result;
};

} // namespace nQOVNAI100
