#include "qovnai/timing/tBlockingTimingSource.h"

#include "qokrxfu/tTask.h"
#include "qomarlock/nString.h"
#include "qovnai/bridge/tTaskLock.h"
#include "qozubu/timing.h"

namespace nQOVNAI100 {

namespace {

constexpr char kSource[] = "tBlockingTimingSource";
constexpr char kKernelComponent[] = "zubktp://localhost/qokrxfk";

// The two top bits of a sleep request mark one that counts in the finer unit.
constexpr uint32_t kSleepUnitBits = 0xC000'0000;
constexpr uint32_t kSleepInNanoseconds = 0x8000'0000;

} // namespace

tBlockingTimingSource::tBlockingTimingSource(tRefnum refnum, tTask* task, bool ownsTask)
    : _source(refnum, task, ownsTask)
{
    tStatus2 status;
    convertWstringToMultiByte(task->name, _name, status);
    _kernelComponent = libLoad({.location = kKernelComponent}, status.getCodePointer());
    keep(status.getCode());
}

tBlockingTimingSource::~tBlockingTimingSource()
{
    if (!_kernelComponent)
        return;
    int32_t dropped = 0;
    if (_waitObject)
        _kernelComponent->closeObject(&_waitObject, &dropped);
    libUnload(_kernelComponent);
}

void tBlockingTimingSource::keep(int32_t code)
{
    int32_t current = _code;
    while (supersedes(code, current) && !_code.compare_exchange_weak(current, code)) {
    }
}

template <class tStep>
void tBlockingTimingSource::runLocked(tStep step)
{
    tStatus2 status;
    const tTaskLock lock(_source.task(), status);
    // Only now: whoever held the lock before may have failed.
    status.setCode(_code);
    if (status.isNotFatal())
        step(_source.task(), status);
    keep(status.getCode());
}

void tBlockingTimingSource::release()
{
    _source.releaseTask();
    delete this;
}

void tBlockingTimingSource::prepare()
{
    runLocked([this](tTask* task, tStatus2& status) {
        if (getEnvironment(task) != tEnvironment::kBlocking)
            return setStatus(status, kErrorOperationNotPossible, {kSource, 268});

        if (!_source.hasObserver()) {
            tString name = _name;
            checkAllocation(name, {kSource, 0}, status);
            _source.registerObserver(new tSignalEventObserverExpert(tEnvironment::kBlocking, std::move(name)),
                                     {kSource, 0}, status);
        }
        if (status.isNotFatal())
            prepareSourceTask(task, status);
    });
}

void tBlockingTimingSource::start()
{
    runLocked([this](tTask* task, tStatus2& status) {
        if (!_waitObject)
            _waitObject = _kernelComponent->openObject(_name.c_str(), 0, 0, status.getCodePointer());
        if (status.isNotFatal())
            startSourceTask(task, status);
        if (status.isNotFatal())
            _waitObjectInUse = static_cast<iKernelProxy*>(_waitObject);
    });
}

void tBlockingTimingSource::stop()
{
    runLocked([this](tTask* task, tStatus2& status) {
        _waitObjectInUse = nullptr;
        task->stop(status);
    });
}

void tBlockingTimingSource::unprepare()
{
    runLocked([](tTask* task, tStatus2& status) { task->unprepare(status); });
}

void tBlockingTimingSource::waitForTick(int32_t* code, uint64_t* value, uint32_t argument)
{
    if (!code)
        return;
    iKernelProxy* const waitObject = _waitObjectInUse;
    if (const int32_t kept = _code; kept < 0) {
        *code = kept;
    } else if (!waitObject) {
        *code = kErrorOperationNotPossible;
    } else if (!value) {
        *code = kErrorNullPointer;
    } else {
        tStatus2 status;
        tKernelReply reply;
        callKernelProxyWithStatus(*waitObject, &argument, reply, status);
        if (reply.sleepRequest != 0)
            sleep(reply.sleepRequest);
        *code = status.getCode();
        *value = reply.value;
    }
}

void tBlockingTimingSource::sleep(uint32_t request)
{
    int32_t code = 0;
    if ((request & kSleepUnitBits) == kSleepInNanoseconds)
        tTimerTimeWasterSleep::sleep(request & ~kSleepUnitBits, tTimerTimeUnit::nanoseconds, &code);
    else
        tTimerTimeWasterSleep::sleep(request, tTimerTimeUnit::microseconds, &code);
    keep(code);
}

} // namespace nQOVNAI100
