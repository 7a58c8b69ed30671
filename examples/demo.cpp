// A measurement from end to end. This program plays the host; the driver behind the library is a stand-in whose
// channels carry a sawtooth.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "qovnai/bridge.h"
#include "qovnai/channels.h"
#include "qovnai/read.h"
#include "qovnai/tasks.h"
#include "qovnai/timing.h"
#include "standin/vnrt/waveforms.h"
#include "support/hostData.h"

using namespace nStandIn;
using nTest::tHostText;

namespace {

// Values of the driver's enumerations.
constexpr uint32_t kDifferential = 10106;
constexpr uint32_t kVolts = 10348;
constexpr int32_t kRisingEdge = 10280;
constexpr int32_t kContinuous = 10123;
constexpr uint32_t kStart = 0;
constexpr uint32_t kStop = 1;

constexpr double kRate = 1000;
constexpr int32_t kSamples = 250;
constexpr double kTimeout = 10;

void printSummary(size_t channel, const nHost::tWaveform& waveform)
{
    const std::vector<double> samples = waveform.samples();
    const auto [lowest, highest] = std::ranges::minmax(samples);
    const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / waveform.sampleCount;
    const double t0 =
        static_cast<double>(waveform.t0.seconds) + std::ldexp(static_cast<double>(waveform.t0.fraction), -64);
    std::printf("  ai%zu  t0 %.3f s  dt %.3f s  %d samples  min %.3f  mean %.3f  max %.3f V\n", channel, t0,
                waveform.dt, waveform.sampleCount, lowest, mean, highest);
}

} // namespace

int main()
{
    SetVNRTModule(nHost::runtimeModule());

    // Every export gives 0, a warning (positive) or an error (negative), which it explains in this string.
    tHostText errorInfo;
    const auto check = [&](int32_t status) {
        if (status < 0) {
            std::printf("failed: %s\n", errorInfo.text().c_str());
            std::exit(1);
        }
    };

    // The host holds a task as a refnum; most exports take the refnum's session.
    const tRefnum refnum = nHost::newRefnum();
    check(DAQCreateTask140(nullptr, refnum, tHostText("demo"), {}, true, {}, errorInfo));
    auto* task = static_cast<tTask*>(nHost::sessionOf(refnum));

    tHostText channels;
    check(DAQCreateAIVoltageChan(nullptr, refnum, tHostText("Dev1/ai0:2"), {}, kDifferential, -10, 10, kVolts, {},
                                 channels, errorInfo));
    check(DAQCfgSampClkTiming(task, {}, kRate, kRisingEdge, kContinuous, kSamples, errorInfo));
    check(DAQControl(task, kStart, errorInfo));
    std::printf("Started task \"%s\" on %s\n", nHost::nameOf(refnum).c_str(), channels.text().c_str());

    nHost::tWaveformArray data;
    for (int read = 1; read <= 2; ++read) {
        check(DAQReadNChanNSamp1DWfm(task, kSamples, kTimeout, &data, errorInfo));
        std::printf("Read %d:\n", read);
        for (size_t channel = 0; channel < data.waveforms.size(); ++channel)
            printSummary(channel, data.waveforms[channel]);
    }

    const int32_t status = DAQReadNChanNSamp1DWfm(task, -5, kTimeout, &data, errorInfo);
    std::printf("Asking for -5 samples gives %d:\n  %s\n", status, errorInfo.text().c_str());

    check(DAQControl(task, kStop, errorInfo));
    check(DAQDestroyTask110(refnum, errorInfo));
    std::printf("Stopped and cleared.\n");
    return status < 0 ? 0 : 1;
}
