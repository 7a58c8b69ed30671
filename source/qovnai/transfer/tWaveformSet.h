// What the reads and writes of waveforms share.
#pragma once

#include "qovnai/bridge/hostBinding.h"
#include "qovnai/transfer/sampleTypes.h"
#include "vnrt/waveforms.h"

namespace nQOVNAI100 {

template <class T>
struct tWaveformType : tSampleType<T> {
    static constexpr bool kIsDigital = sizeof(T) == 1;
    static constexpr tWaveformKind kKind = kIsDigital ? tWaveformKind::digital : tWaveformKind::analog;

    static tVector<void*>& dataAddressesIn(tTransferState& state)
    {
        return kIsDigital ? state.digitalDataAddresses : state.analogDataAddresses;
    }
};

inline constexpr tWaveformType<double> kAnalogWaveforms{kAnalogF64};
inline constexpr tWaveformType<uint8_t> kDigitalWaveforms{kDigitalWaveform};

/// Merges the result of a waveform's operation, which is a status code.
inline void mergeHostResult(int32_t result, tOrigin origin, tStatus2& status)
{
    if (result != 0) [[unlikely]]
        setStatus(status, result, origin);
}

/// Appends to one of the task's lists.
template <class T>
void appendTo(tVector<T>& list, T item, tStatus2& status)
{
    if (!list.push_back(item)) [[unlikely]]
        status.setCode(kErrorOutOfMemory);
}

/// Refills one of the task's lists in order. The list is sized once, so that putting an item in allocates nothing; when
/// it cannot be sized, it is emptied and each item appended, one that does not fit being an error. At the end of its
/// scope the list holds what was put in.
template <class T>
class tListRefill {
public:
    tListRefill(tVector<T>& list, size_t count) : _list(list)
    {
        if (list.resize(count)) [[likely]]
            _next = list.data();
        else
            list.clear();
    }
    ~tListRefill()
    {
        if (_next && _next != _list.data() + _list.size()) [[unlikely]]
            _list.resize(static_cast<size_t>(_next - _list.data()));
    }
    tListRefill(const tListRefill&) = delete;
    tListRefill& operator=(const tListRefill&) = delete;

    void put(T item, tStatus2& status)
    {
        if (_next) [[likely]]
            *_next++ = item;
        else
            appendTo(_list, item, status);
    }

private:
    tVector<T>& _list;
    /// Where the next item goes; null when the list could not be sized.
    T* _next = nullptr;
};

/// Times, in seconds, that differ by no more than this, absolutely or relatively, count as the same.
inline constexpr double kTimeTolerance = 1e-7;
bool timesAgree(double first, double second);

/// The waveforms of an array that one call has reached, each with its block. Both start zeroed, in the host's memory.
/// At the end of its scope every block that holds samples is handed back and every waveform released, whatever the
/// status holds; a failure of that is merged into it.
class tWaveformSet {
public:
    tWaveformSet(uint32_t count, tStatus2& status)
        : _waveformMemory(DSNewPClr(count * sizeof(void*))), _blockMemory(DSNewPClr(count * sizeof(tWaveformBlock))),
          _exists(count == 0 || (_waveformMemory && _blockMemory)), _status(status)
    {
        if (_exists) {
            waveforms = {static_cast<iHostWaveform**>(_waveformMemory.get()), count};
            blocks = {static_cast<tWaveformBlock*>(_blockMemory.get()), count};
        }
    }
    ~tWaveformSet();
    tWaveformSet(const tWaveformSet&) = delete;
    tWaveformSet& operator=(const tWaveformSet&) = delete;

    /// False when the host had no memory; the set is empty then.
    bool exists() const { return _exists; }

    /// Null where a waveform has not been reached.
    std::span<iHostWaveform*> waveforms;
    std::span<tWaveformBlock> blocks;

private:
    struct tDispose {
        void operator()(void* pointer) const;
    };

    std::unique_ptr<void, tDispose> _waveformMemory;
    std::unique_ptr<void, tDispose> _blockMemory;
    bool _exists;
    tStatus2& _status;
};

// The dt and first samples of a waveform, or of the first waveforms of an array. One that cannot be had is left out.
void logWaveforms(tLogRecord& log, iHostWaveform* waveform, tWaveformKind expected);
void logWaveforms(tLogRecord& log, iHostWaveformArray* array, tWaveformKind expected);

/// Logged among the parameters; see `loggedAsResult`.
template <class tHostObject>
struct tWaveforms : tDescriptor {
    tHostObject* object;
    tWaveformKind expected;

    void logParameter(tCall& call) const { logWaveforms(call.log, object, expected); }
    bool check(tCall& call) const { return call.checkPointer(object); }
};

} // namespace nQOVNAI100
