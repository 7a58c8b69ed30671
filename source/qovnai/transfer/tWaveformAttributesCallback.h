#pragma once

#include <span>

#include "qokrxfu/streamAttributes.h"
#include "vnrt/waveforms.h"

namespace nQOVNAI100 {

using namespace nQOVOTA100;

/// Receives what the reader knows of each channel during a waveform read: t0 and dt go into the channel's block, named
/// attributes straight to its waveform. A channel that has no block or no waveform here is ignored.
class tWaveformAttributesCallback final : public nQOPIVA200::iMultiChannelStreamAttributes2,
                                          public nQOPIVA200::iMultiChannelStreamAttributesUtf8 {
public:
    explicit tWaveformAttributesCallback(std::span<tWaveformBlock> blocks) : _blocks(blocks) {}

    /// Without this, named attributes are dropped.
    void setWaveforms(std::span<iHostWaveform* const> waveforms) { _waveforms = waveforms; }

    void setT0(uint32_t channel, const tZJTimeAbsolute& t0, tStatus2& status) override;
    void setDt(uint32_t channel, const tZJTimeRelative& dt, tStatus2& status) override;
    void setStringAttribute(uint32_t channel, const tString& name, const tString& value, tStatus2& status) override;
    void setF64Attribute(uint32_t channel, const tString& name, const double& value, tStatus2& status) override;
    void setInt32AttributeA(uint32_t channel, const tString& name, int32_t value, tStatus2& status) override;
    void setInt32AttributeB(uint32_t channel, const tString& name, int32_t value, tStatus2& status) override;

private:
    template <class T>
    void setAttribute(int32_t (iHostWaveform::*set)(const char*, T), uint32_t channel, const tString& name, T value,
                      uint32_t line, tStatus2& status);

    std::span<tWaveformBlock> _blocks;
    std::span<iHostWaveform* const> _waveforms;
};

} // namespace nQOVNAI100
