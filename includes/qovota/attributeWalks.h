// The inside of qovota/genericAttributes.h. A walk fetches the attribute objects of one family and takes a step on
// each. It knows nothing of the value's type and is compiled once; only the steps are templates.
#pragma once

#include "qotov/tAttribute.h"

namespace nQOVNAI100::nAttributeWalks {

/// Refers to the callable that deals with one object, which must outlive it.
template <class tResult>
class tStep {
public:
    template <class tCallable>
    tStep(const tCallable& callable)
        : _callable(&callable), _call([](const void* target, iAttribute* object) -> tResult {
              return (*static_cast<const tCallable*>(target))(object);
          })
    {
    }

    tResult operator()(iAttribute* object) const { return _call(_callable, object); }

private:
    const void* _callable;
    tResult (*_call)(const void*, iAttribute*);
};

enum class tChange { none, made, wrongClass };

/// Gives false when the object's value differs from the first one's.
using tReadStep = tStep<bool>;
using tChangeStep = tStep<tChange>;

/// These say which source lines a walk's statuses carry.
enum class tReadKind { plain, observable, desired };
enum class tChangeKind { set, observableSet, reset, observableReset };

void readChannels(tTask* task, const tNameList& names, tAttributeID id, tReadKind kind, const tReadStep& step,
                  tStatus2& status);
void changeChannels(tTask* task, const tNameList& names, tAttributeID id, tChangeKind kind, const tChangeStep& step,
                    tStatus2& status);

void readDevices(tTask* task, tAttributeID id, const tReadStep& step, tStatus2& status);
void changeDevices(tTask* task, tAttributeID id, const tChangeStep& step, tStatus2& status);
void changeNamedDevices(tTask* task, const tNameList& names, tAttributeID id, tChangeKind kind, const tChangeStep& step,
                        tStatus2& status);

void readTiming(tTask* task, const tNameList& names, tAttributeID id, tReadKind kind, const tReadStep& step,
                tStatus2& status);
void changeTiming(tTask* task, const tNameList& names, tAttributeID id, tChangeKind kind, const tChangeStep& step,
                  tStatus2& status);

template <class tClass>
inline constexpr tReadKind kReadKind = kIsObservable<tClass> ? tReadKind::observable : tReadKind::plain;
template <class tClass>
inline constexpr tChangeKind kSetKind = kIsObservable<tClass> ? tChangeKind::observableSet : tChangeKind::set;
template <class tClass>
inline constexpr tChangeKind kResetKind = kIsObservable<tClass> ? tChangeKind::observableReset : tChangeKind::reset;

/// Whether a plain attribute will do where an observable one is asked for.
enum class tMatch { exact, orPlain };

/// Calls `use` with the object as its class, or gives `failure` when it is of another. A walk takes its steps only
/// while the status holds no error.
template <class tClass, tMatch kMatch, class tResult>
tResult useAs(iAttribute* object, tResult failure, tStatus2& status, auto use)
{
    if constexpr (kIsObservable<tClass> && kMatch == tMatch::orPlain) {
        if (tClass* observable = nQOKEL100::objectCast<tClass>(object))
            return use(*observable);
        return useAs<typename tClass::tPlain, kMatch>(object, failure, status, use);
    } else {
        tClass* attribute = castCleanToAttribute<tClass>(object, status);
        return attribute ? use(*attribute) : failure;
    }
}

/// The step of a read: it puts the first object's value into `first` and compares the others with that. `kScratch`
/// says that the caller drops `first` after a failure, so that a number need not wait for the status.
template <class tClass, tMatch kMatch, tReadKind kKind = kReadKind<tClass>, bool kScratch = false>
class tReader {
public:
    tReader(tValueOf<tClass>& first, tStatus2& status) : _first(first), _status(status) {}

    bool operator()(iAttribute* object) const
    {
        return useAs<tClass, kMatch>(object, true, _status, [this](typename tClass::tPlain& attribute) {
            return take(kKind == tReadKind::desired ? attribute.desiredValue : readAttribute(attribute, _status));
        });
    }

private:
    bool take(const tValueOf<tClass>& value) const
    {
        if (std::exchange(_hasFirst, true))
            return valuesAgree(_first, value);
        if constexpr (kScratch && std::is_trivially_copyable_v<tValueOf<tClass>>)
            _first = value;
        else {
            tValueOf<tClass> copy = value;
            checkValueAllocation<tClass>(copy, _status);
            if (_status.isNotFatal())
                _first = std::move(copy);
        }
        return true;
    }

    tValueOf<tClass>& _first;
    tStatus2& _status;
    mutable bool _hasFirst = false;
};

/// Reads with that walk, and writes the output only when all went well.
template <auto kWalk, class tClass, tMatch kMatch, tReadKind kKind = kReadKind<tClass>>
void readAgreedValue(tTask* task, const tNameList& names, tAttributeID id, tValueOf<tClass>& value, tStatus2& status)
{
    tValueOf<tClass> first{};
    kWalk(task, names, id, kKind, tReader<tClass, kMatch, kKind, true>(first, status), status);
    if (status.isNotFatal())
        value = std::move(first);
}

/// The step of a set. It is compiled once for each attribute class beside the sets of attributes, so that the set
/// itself is compiled into it; a class missing from the lists there does not link.
template <class tClass>
struct tSetter {
    const tValueOf<tClass>& value;
    tStatus2& status;

    tChange operator()(iAttribute* object) const;
};

template <class tClass>
tSetter<tClass> setter(const tValueOf<tClass>& value, tStatus2& status)
{
    return {value, status};
}

template <class tClass, tMatch kMatch = tMatch::exact>
auto resetter(tStatus2& status)
{
    return [&](iAttribute* object) {
        return useAs<tClass, kMatch>(object, tChange::wrongClass, status, [&](auto& attribute) {
            return resetAttribute(attribute, status) ? tChange::made : tChange::none;
        });
    };
}

} // namespace nQOVNAI100::nAttributeWalks
