// The stand-in's task table.
#pragma once

#include <condition_variable>
#include <mutex>

#include "qokrxfu/tTaskSyncManager.h"
#include "standin/qokrxfu/record.h"

namespace nStandIn {

/// What a blocked call reports when its task is aborted.
inline constexpr int32_t kStandInAborted = -88709;

enum class tChannelClass { analogInput, analogOutput, digitalInput, digitalOutput, counterInput, counterOutput };

struct tChannel {
    std::string name;
    std::string physicalChannel;
    tChannelClass channelClass = tChannelClass::analogInput;
    /// Of a digital channel.
    uint32_t lineCount = 1;
};

/// What one area of the stand-in keeps for a task.
struct tTaskPart {
    virtual ~tTaskPart() = default;
    /// Called for each channel that the task has when the part is made, and for each that is added later.
    virtual void channelAdded(const tChannel&) {}
};

/// The slot in which a task holds a part.
enum class tPartSlot { attributes, input, output, events, timing, kCount };

class KYREX_API tStandInTask final : public tTask, iWaitForNextSampleClock {
public:
    tStandInTask(tMutexWrapper& lock) : lockRecord(lock) {}

    void abort(tStatus2& status) override;
    void prepare(tStatus2& status) override;
    void start(tStatus2& status) override;
    void stop(tStatus2& status) override;
    void unprepare(tStatus2& status) override;

    /// Ends the waits that are blocked, and those that begin before the task is started again.
    void markAborted(bool aborted = true);
    /// Makes the task's waits block until it is aborted; otherwise they return at once.
    void setBlocking(bool blocking = true);
    /// For an operation that waits: true at once unless the task is blocking, else false with `kStandInAborted`.
    bool passWait(tStatus2& status) { return !_blocking.load(std::memory_order_relaxed) || block(status); }
    /// For a test: returns when a call is blocked in the task.
    void awaitBlockedCall();

    void addChannel(tChannel channel);
    const std::vector<tChannel>& channels() const { return _channels; }

    /// The part, made on first use as `T(task)`; `T::kSlot` is its slot. Ask under the task's lock.
    template <class T>
    T& part()
    {
        std::unique_ptr<tTaskPart>& slot = _parts[static_cast<size_t>(T::kSlot)];
        if (!slot) [[unlikely]] {
            slot = std::make_unique<T>(*this);
            for (const tChannel& channel : _channels)
                slot->channelAdded(channel);
        }
        return static_cast<T&>(*slot);
    }

    tMutexWrapper& lockRecord;
    std::atomic<bool> running = false;
    bool hasState = true;

private:
    friend class nQOVOTA100::tTask;

    void wait(double timeout, uint32_t& isLate, tStatus2& status) override;
    bool block(tStatus2& status);

    std::vector<tChannel> _channels;
    std::unique_ptr<tTaskPart> _parts[static_cast<size_t>(tPartSlot::kCount)];

    std::atomic<bool> _blocking = false;
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _aborted = false;
    int _blockedCalls = 0;
};

/// Adds a task to the table; an empty name stays empty. It is destroyed with the test, if not before.
KYREX_API tStandInTask* makeTask(std::string_view name);
/// Null for a null, unknown or destroyed task.
KYREX_API tStandInTask* findTask(const iTask* task);
/// As `findTask`, with `kStandInNoSuchTask` when there is none.
KYREX_API tStandInTask* findTask(const iTask* task, tStatus2& status);
KYREX_API tStandInTask* findTaskByName(std::string_view name);
/// Takes the task out of the table. Its memory lasts as long as a call refers to its lock record.
KYREX_API void removeTask(tStandInTask& task);
KYREX_API size_t taskCount();

/// For a task that is known to exist, such as one whose lock the caller holds.
inline tStandInTask& standIn(iTask* task)
{
    return *static_cast<tStandInTask*>(task);
}

/// Notes a fault for each lock that is held and each reference that is left.
KYREX_API void auditTaskLocks();

} // namespace nStandIn
