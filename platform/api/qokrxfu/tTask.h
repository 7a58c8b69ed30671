// The framework's task, as far as the library reaches into it. The framework owns every task.
#pragma once

#include <limits>

#include "qokrxfu/tAttribute.h"

namespace nQOFRAX100 {

class iTask {
public:
    /// Ends what the task is waiting for. Any thread may call it, without the task's lock.
    virtual void abort(nQORUSK100::tStatus2& status) = 0;

    // The steps of a run, for a caller that holds the task's lock.
    virtual void prepare(nQORUSK100::tStatus2& status) = 0;
    virtual void start(nQORUSK100::tStatus2& status) = 0;
    virtual void stop(nQORUSK100::tStatus2& status) = 0;
    virtual void unprepare(nQORUSK100::tStatus2& status) = 0;

protected:
    ~iTask() = default;
};

} // namespace nQOFRAX100

namespace nQOVOTA100 {

using nQOFRAX100::iTask;

/// Remembers which channels the last channel string selected.
class tChannelListCache {
public:
    /// The cache's own list of the channels that the string selects; valid under any status.
    KYREX_API const tNameList& getChannelList(const tWideString& channels, tStatus2& status);

    /// The cache's own list, emptied, for a creating operation to fill.
    KYREX_API tNameList& getChannelListForInitialization();
    /// Tells the cache which string that list stands for.
    KYREX_API void initializeChannelString(const tWideString& channels, tStatus2& status);

private:
    tWideString _channelString;
    tNameList _channels;
    bool _isCurrent = false;
};

class iWaitForNextSampleClock {
public:
    virtual void wait(double timeout, uint32_t& isLate, tStatus2& status) = 0;

protected:
    ~iWaitForNextSampleClock() = default;
};

class iReader;
class iWriter;

/// What a waveform read gives besides the samples.
enum tWaveformAttributeMode : tEnumValue {
    kSamplesAndTiming = 10140,
    kSamplesTimingAndAttributes = 10141,
    kSamplesOnly = 10287,
};

/// What the library keeps in the task for its reads, or for its writes. The lists keep their capacity between calls.
struct tTransferState {
    /// The timeout that the reader or writer was last given; at first equal to none.
    double cachedTimeout = std::numeric_limits<double>::quiet_NaN();
    tVector<void*> analogDataAddresses;
    tVector<void*> digitalDataAddresses;
};

struct tReadState : tTransferState {
    // Copies of two read attributes.
    tEnumValue waveformAttributeMode = kSamplesAndTiming;
    uint32_t readAllAvailable = 0;
};

struct tWriteState : tTransferState {
    tVector<uint32_t> lineCounts;
};

/// In this state a task's timing can no longer be changed.
inline constexpr uint32_t kTaskStateRunning = 4;

/// The members are guarded by the task's lock.
class tTask : public iTask {
public:
    KYREX_API void initializeWaitForNextSampleClockExperttInterface(tStatus2& status);
    /// The object that implements an interface for this task, or null. The task owns it.
    KYREX_API nQOKEL100::tObject* queryInterface(const nQOKEL100::tClass* interfaceClass, tStatus2& status);

    /// Whether the task has the object that answers `getState`.
    KYREX_API bool hasStateObject() const;
    KYREX_API uint32_t getState() const;

    tWideString name;
    tChannelListCache channelListCache;
    /// Working storage: what the last call that selected channels left there.
    tWideString activeChannelString;
    tNameList activeChannelList;
    // Each is null in a task that has none.
    iReader* reader = nullptr;
    iWriter* writer = nullptr;
    /// Whether a write starts the task.
    nQOTOV200::tAttribute<uint32_t>* autoStartAttribute = nullptr;
    tReadState readState;
    tWriteState writeState;
    /// Null until it is initialised.
    iWaitForNextSampleClock* waitForNextSampleClock = nullptr;

protected:
    ~tTask() = default;
};

} // namespace nQOVOTA100
