// The frame of an export. Scopes give the order of its steps:
//
//     tCall call({"DAQWaitUntilDone", kSource}, task, errorInfo);        // opens the log record
//     call.logParameters(taskName(task), number("timeoutInSec", timeout));
//     const tTaskLock lock(task, call.status);
//     ... the work ...
//     return call.finish(errorReport());                                 // logs the results
//                                                                        // the lock is released
//                                                                        // the error output is filled
//
// Most exports need not spell that out: see forward.h.
#pragma once

#include "qovnai/bridge/tLogRecord.h"
#include "qovnai/bridge/tStatusWatcher.h"

namespace nQOVNAI100 {

class tCall;

/// Knows how one parameter is logged, converted for the framework and written back (see descriptors.h). A descriptor
/// hides the steps that concern it, and has a member `argument()` if the framework receives something from it.
struct tDescriptor {
    void logParameter(tCall&) const {}
    /// Checks the pointer and presets what it points to; false keeps the framework from being called.
    bool check(tCall&) { return true; }
    void convert(tCall&) {}
    void writeBack(tCall&) {}
    void logResult(tCall&) const {}
};

namespace nFrame {

template <class T>
concept tIsDescriptor = std::is_base_of_v<tDescriptor, T>;

template <class T>
concept tIsOnlyLogged = tIsDescriptor<T> && !requires(T & descriptor)
{
    descriptor.argument();
};

/// Anything that is not a descriptor takes no step and reaches the framework as it is.
template <class T>
decltype(auto) stepsOf(T& parameter)
{
    if constexpr (tIsDescriptor<T>)
        return (parameter);
    else
        return tDescriptor{};
}

template <class T>
decltype(auto) argumentOf(T& parameter)
{
    if constexpr (tIsDescriptor<T>)
        return parameter.argument();
    else
        return (parameter);
}

/// Calls the operation with the arguments of the parameters. Those that have none are dropped by turning the list
/// once round: `kUnseen` parameters at its front have not been looked at yet.
template <size_t kUnseen, class tOperation, class tFirst, class... tRest>
void invoke(tOperation& operation, tFirst& first, tRest&... rest)
{
    if constexpr (kUnseen == 0)
        operation(argumentOf(first), argumentOf(rest)...);
    else if constexpr (tIsOnlyLogged<tFirst>)
        invoke<kUnseen - 1>(operation, rest...);
    else
        invoke<kUnseen - 1>(operation, rest..., first);
}

} // namespace nFrame

struct tExportName {
    /// What the call is logged as; `kUnlogged` for an export that never logs.
    const char* apiName;
    /// The source that the call's own statuses name.
    const char* source;
};

/// In place of the name of a call or an entry that is not logged.
inline constexpr const char* kUnlogged = nullptr;

class tCall {
public:
    explicit tCall(tExportName name, tTextTarget errorOutput = {}) : tCall(name, nullptr, errorOutput) {}
    tCall(tExportName name, const tTask* task, tTextTarget errorOutput)
        : log(name.apiName), _source(name.source), _task(task), _errorOutput(errorOutput)
    {
    }
    /// Has `logParameters(call)` log the parameters when the record opens, so that a call that is not logged tests
    /// the logger's mode once and its record not at all until the results.
    template <class tLogParameters>
    tCall(tExportName name, const tTask* task, tTextTarget errorOutput, tLogParameters logParameters)
        : log(kUnlogged), _source(name.source), _task(task), _errorOutput(errorOutput)
    {
        if (tLogRecord::opensFor(name.apiName)) [[unlikely]] {
            log.start(name.apiName);
            logParameters(*this);
        }
    }
    ~tCall()
    {
        // A status without a description has nothing to free either, so a clean call tests it once.
        if (status.getCode() != 0 || status.getDescription()) [[unlikely]]
            reportAtEnd();
    }
    tCall(const tCall&) = delete;
    tCall& operator=(const tCall&) = delete;

    /// What an error report names: the task or, without one, an object.
    void setTask(const tTask* task) { _task = task; }
    void setObjectName(tTextIn name)
    {
        _objectName = name;
        _hasObjectName = true;
    }

    /// Has one warning reported like an error.
    void reportAlso(int32_t warning) { _reportedWarning = warning; }

    bool isClean() const { return status.isNotFatal(); }
    tOrigin origin(uint32_t line) const { return {_source, line}; }
    void fail(int32_t code, uint32_t line) { setStatus(status, code, origin(line)); }
    /// Reports a null pointer; true when it can be used.
    bool checkPointer(const void* pointer, uint32_t line = 0)
    {
        if (pointer) [[likely]]
            return true;
        failForNull(line);
        return false;
    }

    /// Logs the parameters, in this order, and ends their list.
    template <class... tParameters>
    void logParameters(const tParameters&... parameters)
    {
        if (log.isOpen()) [[unlikely]] {
            (nFrame::stepsOf(parameters).logParameter(*this), ...);
            log.endParameters();
        }
    }

    /// Checks every pointer and, when all can be used, converts the inputs and gives true.
    template <class... tParameters>
    bool prepare(tParameters&... parameters)
    {
        bool usable = true;
        ((usable &= nFrame::stepsOf(parameters).check(*this)), ...);
        if (usable)
            (nFrame::stepsOf(parameters).convert(*this), ...);
        return usable;
    }

    /// Calls the operation with the prepared parameters and the status, and writes the results back.
    template <class tOperation, class... tParameters>
    void invoke(tOperation&& operation, tParameters&... parameters)
    {
        constexpr bool kAnyOnlyLogged = (nFrame::tIsOnlyLogged<tParameters> || ...);
        nFrame::invoke<kAnyOnlyLogged ? sizeof...(parameters) + 1 : 0>(operation, parameters..., status);
        (nFrame::stepsOf(parameters).writeBack(*this), ...);
    }

    /// Prepares and invokes. The operation is called even when the status holds an error, and does nothing then.
    template <class tOperation, class... tParameters>
    void forward(tOperation&& operation, tParameters&&... parameters)
    {
        if (prepare(parameters...))
            invoke(operation, parameters...);
    }

    /// Prepares, and invokes only while the status holds no error.
    template <class tOperation, class... tParameters>
    void forwardIfClean(tOperation&& operation, tParameters&&... parameters)
    {
        if (prepare(parameters...) && isClean())
            invoke(operation, parameters...);
    }

    /// Logs the results, in this order, and the status. Gives the code that the export returns.
    template <class... tResults>
    int32_t finish(const tResults&... results)
    {
        if (log.isOpen()) [[unlikely]] {
            (nFrame::stepsOf(results).logResult(*this), ...);
            log.endResults(status.getCode());
        }
        return status.getCode();
    }

    /// The code that the export returns, for a frame that logs its results under a lock: read once the lock is
    /// released, which changes no status, where the end of the call reads it too.
    int32_t code() const { return status.getCode(); }

    /// Writes the error report when the status calls for one.
    void report(tTextTarget target) const;
    /// Fills the error output now instead of at the end, for the exports that log it filled.
    void reportNow()
    {
        if (status.getCode() != 0) [[unlikely]]
            report(_errorOutput);
        _isReported = true;
    }
    /// What the error output holds now.
    tTextIn errorText() const { return _errorOutput.current(); }

    tStatus2 status;
    tLogRecord log;

private:
    /// The report that the destructor writes, unless it was written already.
    [[gnu::cold]] void reportAtEnd() const;
    [[gnu::cold]] void failForNull(uint32_t line);

    const char* _source;
    const tTask* _task;
    tTextTarget _errorOutput;
    // The notes of the rare calls are made by one store: the object's name is only read when it has been set.
    int32_t _reportedWarning = 0;
    uint16_t _isReported = false;
    uint16_t _hasObjectName = false;
    tTextIn _objectName;
};

} // namespace nQOVNAI100
