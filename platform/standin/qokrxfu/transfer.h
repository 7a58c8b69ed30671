// The stand-in's reader and writer. A task has a reader from its first input channel on and a writer from its first
// output channel on; a test takes one away by clearing the task's pointer.
#pragma once

#include <optional>

#include "qogant/counterPairs.h"
#include "qokrxfu/transfer.h"
#include "standin/qokrxfu/tasks.h"

namespace nStandIn {

inline constexpr int32_t kStandInTimeout = -200284;
inline constexpr int32_t kStandInNoChannelsOfKind = -200460;
inline constexpr int32_t kStandInWrongLineCount = -200463;
inline constexpr int32_t kStandInWrongChannelCount = -200524;

/// The input signal: a sawtooth of 64 steps, raised for each channel. A pair's second value is one above its first.
template <class T>
constexpr T signalOf(uint64_t channel, uint64_t sample)
{
    constexpr uint32_t kSteps = 64;
    const auto step = static_cast<int32_t>(sample % kSteps);
    if constexpr (std::is_floating_point_v<T>) {
        return static_cast<int32_t>(channel) + step * (1.0 / kSteps);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(channel * 100 + step);
    } else {
        const auto first = signalOf<typename T::tValue>(channel, sample);
        return {first, first + 1};
    }
}

/// Line states run through 0 to 4; the raw bytes of a read count up from 1.
constexpr uint8_t lineStateOf(uint64_t channel, uint64_t sample, uint64_t line)
{
    return static_cast<uint8_t>((channel + sample + line) % 5);
}

struct tTransferSettings {
    /// The strategy is called for this many scans at a time.
    uint64_t blockSize = 4;
    /// A transfer of more samples moves these and times out.
    uint64_t sampleLimit = UINT64_MAX;
    /// Added to the count that a read or a scaled write reports, beyond what it moved.
    uint64_t countOffset = 0;
    /// What a read of all samples takes.
    int64_t samplesToRead = 10;
    /// Without it, 16 for each channel.
    std::optional<uint32_t> rawBitsPerScan;
};

KYREX_API tTransferSettings& inputOf(iTask* task);
KYREX_API tTransferSettings& outputOf(iTask* task);

/// What the last write gave a channel, counted among those of its kind; that of a raw write is all in channel 0. Kept
/// only while the journal is on.
KYREX_API const std::vector<uint8_t>& bytesWritten(iTask* task, size_t channel);

template <class T>
std::vector<T> samplesWritten(iTask* task, size_t channel)
{
    const std::vector<uint8_t>& bytes = bytesWritten(task, channel);
    const auto* first = reinterpret_cast<const T*>(bytes.data());
    return {first, first + bytes.size() / sizeof(T)};
}

/// For the task table: gives the task the reader or writer that the channel needs.
void connectTransfer(tStandInTask& task, const tChannel& channel);

} // namespace nStandIn
