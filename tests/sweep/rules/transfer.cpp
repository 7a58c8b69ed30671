#include "sweep/rules/transfer.h"

#include "qovnai/timing.h"
#include "standin/qokrxfu/transfer.h"

namespace nSweep {
namespace {

using enum tChannelClass;

/// The task gets channels of every kind. Only a count of samples reaches the framework as an argument: the timeout and
/// the auto-start go into attributes, and data stays where it is.
template <int kChannels, uint32_t kLines, tChannelClass... kClasses>
void giveChannels(tCase& c)
{
    for (const tChannelClass channelClass : {kClasses...})
        for (int i = 0; i < kChannels; ++i)
            c.task().addChannel({"channel", "Dev1/channel", channelClass, kLines});
    for (size_t position = 2; position < c.arguments.size(); ++position)
        c.notForwarded(position);
}

template <int kChannels>
constexpr auto giveInputs = giveChannels<kChannels, 1, analogInput, digitalInput, counterInput>;
template <int kChannels, uint32_t kLines = 1>
constexpr auto giveOutputs = giveChannels<kChannels, kLines, analogOutput, digitalOutput, counterOutput>;

void giveWaveforms(tCase& c, auto samples, auto... shape)
{
    for (int i = 0; i < 2; ++i)
        dynamic_cast<tArgumentFor<iHostWaveformArray*>&>(c[3]).array.waveforms.emplace_back(samples, shape...);
    // Whether the timing is taken from the waveforms is asked on the side.
    c.dropsStatusOf = {"getTriggerMasterTimingAttributePtrList", "getClockMasterTimingAttributePtrList"};
}

const tRule rules[] = {
    {"DAQ*Read1Chan*", giveInputs<1>},
    {"DAQ*ReadNChan*|DAQReadRaw*", giveInputs<2>},
    {"DAQ*Read*Chan1Samp*|DAQRead*Duration|DAQWrite*Chan*|DAQWriteRaw*|DAQTimingUseWDT",
     [](tCase& c) { c.notForwarded(1); }},
    {"DAQRead*Duration", [](tCase& c) { DAQCfgSampClkTiming(&c.task(), {}, 1, 0, 0, 0, {}); }},

    {"DAQWrite1Chan*F64|DAQWrite1Chan*Port|DAQWrite1Chan*Ctr*|DAQWrite1Chan1Samp1LineBool|DAQWriteRaw*",
     giveOutputs<1>},
    {"DAQWrite1Chan1SampNLine1DBool", giveOutputs<1, 2>},
    {"DAQWriteNChan*F64|DAQWriteNChan*Port|DAQWriteNChan*Unscaled|DAQWriteNChan*Ctr*|DAQWriteNChan1Samp1Line1DBool|"
     "DAQWrite*Wfm",
     giveOutputs<2>},
    {"DAQWriteNChan1SampNLine2DBool", giveOutputs<2, 3>},
    {"DAQWriteRaw*", [](tCase& c) { outputOf(&c.task()).rawBitsPerScan = 8; }},
    {"DAQWriteNChanNSamp1DWfm", [](tCase& c) { giveWaveforms(c, std::vector<double>(3), 0.001); }},
    {"DAQWriteNChan1Samp1DWfm", [](tCase& c) { giveWaveforms(c, std::vector<double>(1), 0.001); }},
    {"DAQWriteNChanNSamp1DDigWfm", [](tCase& c) { giveWaveforms(c, std::vector<uint8_t>(3), 1, 0.001); }},
    {"DAQWriteNChan1Samp1DDigWfm", [](tCase& c) { giveWaveforms(c, std::vector<uint8_t>(1), 1, 0.001); }},
};

} // namespace
} // namespace nSweep
