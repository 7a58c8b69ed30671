// The host's waveforms, for a caller to own. Every operation is journaled, and a scripted code takes its place. Data
// has exactly its size and moves whenever that changes. A waveform that is reached and not released is a fault.
#pragma once

#include <algorithm>
#include <deque>
#include <map>

#include "standin/journal/journal.h"
#include "standin/vnrt/host.h"
#include "vnrt/waveforms.h"

namespace nStandIn::nHost {

class tWaveform final : public iHostWaveform {
public:
    tWaveform() = default;
    tWaveform(const std::vector<double>& samples, double interval) : dt(interval)
    {
        resize(tWaveformKind::analog, samples.size(), 0);
        std::ranges::copy(samples, static_cast<double*>(data()));
    }
    tWaveform(const std::vector<uint8_t>& states, uint32_t lines, double interval) : dt(interval)
    {
        resize(tWaveformKind::digital, states.size() / lines, lines);
        std::ranges::copy(states, static_cast<uint8_t*>(data()));
    }
    ~tWaveform()
    {
        if (reaches != releases)
            reportFault("a waveform was not released as often as it was reached");
    }

    /// `T` is `double` or `uint8_t`, as the kind says.
    template <class T = double>
    std::vector<T> samples() const
    {
        const auto* first = reinterpret_cast<const T*>(_bytes.data());
        return {first, first + _bytes.size() / sizeof(T)};
    }

    /// Leaves the waveform as it was when the data would not fit in the host's memory.
    tHostError resize(tWaveformKind newKind, size_t count, uint32_t lines)
    {
        const size_t size = count * (newKind == tWaveformKind::analog ? sizeof(double) : lines);
        if (size > kLargestBlock)
            return kHostMemoryFull;
        kind = newKind;
        sampleCount = static_cast<int32_t>(count);
        lineCount = lines;
        if (size == _bytes.size())
            return kHostNoError;
        std::vector<uint8_t> moved(size, 0xCD);
        std::copy_n(_bytes.begin(), std::min(size, _bytes.size()), moved.begin());
        _bytes = std::move(moved);
        return kHostNoError;
    }

    int32_t release() override
    {
        ++releases;
        return recordCall(tCallKind::host, __func__);
    }
    int32_t setSampleCount(uint32_t count) override
    {
        return unlessScripted(
            __func__, [&] { return resize(tWaveformKind::analog, count, 0); }, count);
    }
    int32_t setDigitalSize(uint32_t count, uint32_t lines, uint32_t) override
    {
        return unlessScripted(
            __func__, [&] { return resize(tWaveformKind::digital, count, lines); }, count, lines);
    }
    int32_t setStringAttribute(const char* name, const char* value) override { return set(__func__, name, value); }
    int32_t setInt32AttributeA(const char* name, int32_t value) override { return set(__func__, name, value); }
    int32_t setInt32AttributeB(const char* name, int32_t value) override { return set(__func__, name, value); }
    int32_t setF64Attribute(const char* name, double value) override { return set(__func__, name, value); }

    int32_t fillBlock(tWaveformAccess access, tWaveformBlock* block) override
    {
        const auto fill = [&] {
            *block = {t0, dt, 0, sampleCount, lineCount, kind, 0, data(), {}};
            ++fills;
        };
        return unlessScripted(__func__, fill, access);
    }
    int32_t handBackBlock(tWaveformBlock* block) override
    {
        if (++handBacks > fills)
            reportFault("a block was handed back that was not filled");
        return unlessScripted(
            __func__, [&] { std::tie(t0, dt) = std::tie(block->t0, block->dt); }, block->sampleCount);
    }

    tHostTimestamp t0{};
    double dt = 0;
    tWaveformKind kind = tWaveformKind::analog;
    int32_t sampleCount = 0;
    uint32_t lineCount = 0;
    std::map<std::string, std::string> attributes;

    int reaches = 0;
    int releases = 0;
    int fills = 0;
    int handBacks = 0;

private:
    friend class tWaveformArray;

    /// A `work` that gives a result gives it in place of success.
    template <class... tArguments>
    static int32_t unlessScripted(const char* name, auto work, const tArguments&... arguments)
    {
        const int32_t scripted = recordCall(tCallKind::host, name, arguments...);
        if (scripted < 0)
            return scripted;
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            return scripted;
        } else {
            const int32_t result = work();
            return result != kHostNoError ? result : scripted;
        }
    }

    int32_t set(const char* operation, const char* name, const tValue& value)
    {
        return unlessScripted(
            operation, [&] { attributes[name] = value.text; }, name, value);
    }

    void* data() { return _bytes.data(); }

    std::vector<uint8_t> _bytes;
};

class tWaveformArray final : public iHostWaveformArray {
public:
    int32_t getWaveformCount(int32_t* count) override
    {
        return tWaveform::unlessScripted(__func__, [&] { *count = static_cast<int32_t>(waveforms.size()); });
    }
    int32_t getWaveform(uint32_t index, iHostWaveform** waveform) override
    {
        constexpr int32_t kNoSuchWaveform = -1;
        if (index >= waveforms.size())
            return kNoSuchWaveform;
        const auto reach = [&] {
            *waveform = &waveforms[index];
            ++waveforms[index].reaches;
        };
        return tWaveform::unlessScripted(__func__, reach, index);
    }
    int32_t resizeWaveforms(tWaveformKind kind, uint32_t count, int32_t samples) override
    {
        const auto resize = [&] {
            if (count > kLargestBlock / sizeof(tWaveform))
                return kHostMemoryFull;
            waveforms.resize(count);
            tHostError result = kHostNoError;
            if (samples >= 0)
                for (tWaveform& waveform : waveforms)
                    if (const tHostError error =
                            waveform.resize(kind, static_cast<size_t>(samples), waveform.lineCount))
                        result = error;
            return result;
        };
        return tWaveform::unlessScripted(__func__, resize, kind, count, samples);
    }

    std::deque<tWaveform> waveforms;
};

} // namespace nStandIn::nHost
