#pragma once

#include "standin/vnrt/waveforms.h"
#include "sweep/arguments.h"

template <>
struct nSweep::tArgumentFor<iHostWaveform*> : tArgument {
    tArgumentFor(tCase&, size_t)
    {
        role = tRole::output;
        set<iHostWaveform*>(&waveform);
    }
    int nullForms() const override { return 1; }
    std::string contents() const override { return listOf({waveform.sampleCount, waveform.dt}).text; }

    nHost::tWaveform waveform{{1.5, 2.5}, 0.001};
};

/// Empty; a rule fills it for a write.
template <>
struct nSweep::tArgumentFor<iHostWaveformArray*> : tArgument {
    tArgumentFor(tCase&, size_t)
    {
        role = tRole::output;
        set<iHostWaveformArray*>(&array);
    }
    int nullForms() const override { return 1; }
    std::string contents() const override
    {
        std::string text;
        for (const nHost::tWaveform& waveform : array.waveforms)
            text += listOf({waveform.sampleCount, waveform.dt}).text;
        return text;
    }

    nHost::tWaveformArray array;
};
