#pragma once

#include "qodask/tStatus2KernelProxyWrapper.h"
#include "qovnai/timing/tTimingSource.h"
#include "qozubu/libraries.h"

namespace nQOVNAI100 {

/// Clocks a timed loop whose thread waits for each tick in the kernel-side timing component. The first error stays:
/// from then on the operations do nothing, and every wait gives its code.
class tBlockingTimingSource final : public nQOVNTL100::iBlockingTimingSource, public nQOKRXS100::tOnPlatformHeap {
public:
    /// Under the task's lock.
    tBlockingTimingSource(tRefnum refnum, tTask* task, bool ownsTask);

    void release() override;
    void setSchedulerAction(iSchedulerAction*) override {}
    void prepare() override;
    void start() override;
    void stop() override;
    void unprepare() override;
    /// Takes no lock, so that another thread can stop the source meanwhile.
    void waitForTick(int32_t* code, uint64_t* value, uint32_t argument) override;

private:
    ~tBlockingTimingSource() override;

    template <class tStep>
    void runLocked(tStep step);
    /// Merges an outcome into `_code`.
    void keep(int32_t code);
    void sleep(uint32_t request);

    tTimingSource _source;
    /// The task's name, by which the observer and the wait object find each other.
    tString _name;
    /// Null when it could not be loaded.
    iLib* _kernelComponent = nullptr;
    /// Open from the first start on.
    void* _waitObject = nullptr;

    // All that a wait reads.
    std::atomic<int32_t> _code = 0;
    /// The wait object from a start to the next stop, otherwise null.
    std::atomic<iKernelProxy*> _waitObjectInUse = nullptr;
};

} // namespace nQOVNAI100
