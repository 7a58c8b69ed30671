// How a function of the framework stand-in records its call and takes its scripted outcome.
//
//     void MAPIAbort(tTask* task, tStatus2& status)
//     {
//         if (recordOperation(__func__, task, status))
//             ... the effect, if the library depends on one ...
//     }
//
// The arguments come as the function received them, the status last, and only the inputs are recorded. A result is a
// pointer to, or a modifiable object of, a type that a script can fill. So pass a number that is a result by its
// address, and a modifiable string or list that is an input through `std::as_const`.
//
// A function that has no effect needs no body at all: see `record_operations` in CMakeLists.txt.
#pragma once

#include <tuple>

#include "qokrxfu/tTask.h"
#include "qokrxfu/tURL.h"
#include "standin/journal/journal.h"

namespace nStandIn {

using namespace nQOVOTA100;

// Codes that the stand-in makes.
inline constexpr int32_t kStandInOutOfMemory = -50352;
inline constexpr int32_t kStandInNoSuchTask = -200088;
inline constexpr int32_t kStandInNullPointer = -200604;

/// Merges a status of the framework's own.
inline void setFrameworkStatus(tStatus2& status, int32_t code, const char* function)
{
    if (nQORUSK100::supersedes(code, status.getCode()))
        status._allocateImplementationObject(code, "qokrxfu", function, 1);
}

/// The task's name, "null" or "unknown task"; safe for any pointer.
KYREX_API std::string describeTask(const iTask* task);

template <class T>
    requires std::derived_from<T, iTask>
struct tValueTraits<T*> {
    static tValue toValue(const T* task) { return describeTask(task); }
};

template <>
struct tValueTraits<tURL> {
    static tValue toValue(const tURL& url) { return nStandIn::toValue(url.getText()); }
};

namespace nDetail {

template <class T>
constexpr bool kIsResultPointer =
    std::is_pointer_v<T>&& tScriptable<std::remove_pointer_t<T>> && !std::is_const_v<std::remove_pointer_t<T>>;

template <class T>
constexpr bool kIsResultObject = std::is_class_v<T> && !std::is_const_v<T> && tScriptable<T>;

template <class T>
void addInput(std::vector<tValue>& inputs, T& argument)
{
    if constexpr (!kIsResultPointer<T> && !kIsResultObject<T> && !std::is_same_v<T, tStatus2>)
        inputs.push_back(toValue(argument));
}

KYREX_API bool taskExists(const iTask* task);

/// The error that an argument causes, or 0.
template <class T>
int32_t faultOf(T& argument)
{
    if constexpr (kIsResultPointer<T>)
        return argument ? 0 : kStandInNullPointer;
    else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const iTask*>)
        return taskExists(argument) ? 0 : kStandInNoSuchTask;
    return 0;
}

/// Gives the argument the next scripted result if it takes one; false when there was no memory for it.
template <class T>
bool giveResult(T& argument, const tScript& script, size_t& next)
{
    if constexpr (kIsResultPointer<T>) {
        if (next < script.results.size())
            tValueTraits<std::remove_pointer_t<T>>::fromValue(script.results[next++], *argument);
    } else if constexpr (kIsResultObject<T>) {
        if (next < script.results.size())
            tValueTraits<T>::fromValue(script.results[next++], argument);
        if constexpr (requires { argument.allocationFailed(); })
            return !argument.allocationFailed();
    }
    return true;
}

KYREX_API std::shared_ptr<const tScript> enter(tCallKind kind, const char* name, std::vector<tValue> inputs,
                                               int32_t fault, tStatus2& status);

template <class... tArguments>
[[gnu::noinline]] void recordAndPlay(tCallKind kind, const char* name, tStatus2& status, tArguments&... arguments)
{
    std::vector<tValue> inputs;
    (addInput(inputs, arguments), ...);
    const auto script = enter(kind, name, std::move(inputs), std::min({faultOf(arguments)...}), status);
    size_t next = 0;
    if (script && !(giveResult(arguments, *script, next) && ...))
        setFrameworkStatus(status, kStandInOutOfMemory, name);
}

template <class... tArguments>
bool record(tCallKind kind, const char* name, tArguments&... arguments)
{
    tStatus2& status = std::get<sizeof...(arguments) - 1>(std::tie(arguments...));
    if (journalIsOn.load(std::memory_order_relaxed))
        recordAndPlay(kind, name, status, arguments...);
    return status.isNotFatal();
}

} // namespace nDetail

/// A modifiable reference as the recording functions want it: a number by its address, anything else as it is.
template <class T>
decltype(auto) asResult(T& reference)
{
    if constexpr (tScalar<T>)
        return &reference;
    else
        return (reference);
}

/// True when the function is to do its work: it was given no error, none is scripted, its task exists and no result
/// pointer is null.
template <class... tArguments>
bool recordOperation(const char* name, tArguments&&... arguments)
{
    return nDetail::record(tCallKind::operation, name, arguments...);
}

/// The same for a service (see `tCallKind`).
template <class... tArguments>
bool recordService(const char* name, tArguments&&... arguments)
{
    return nDetail::record(tCallKind::service, name, arguments...);
}

} // namespace nStandIn
