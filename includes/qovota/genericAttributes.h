// Reads, sets and resets one attribute on several objects of a task. `tClass` is the attribute's class, such as
// `tF64Attribute`; an object of another class gives a bare `kErrorWrongClass`. The caller holds the task's lock.
//
// A read gives the one value that all objects hold, and an error that names the attribute when they differ. A set or
// reset stops at the first error, keeps what it has changed by then and marks the task's attributes as not verified.
#pragma once

#include "qovota/attributeWalks.h"

namespace nQOVNAI100 {

// Channels. Where the class is observable, a plain attribute is taken too. A failed read leaves its output alone.
// Changes are made in one transaction, and the error of a set names its channel.

template <class tClass>
void getChannelAttribute(tTask* task, const tNameList& names, tAttributeID id, tValueOf<tClass>& value,
                         tStatus2& status)
{
    using namespace nAttributeWalks;
    readAgreedValue<readChannels, tClass, tMatch::orPlain>(task, names, id, value, status);
}

/// Gives what was last asked for instead of what is in effect.
template <class tClass>
void getChannelDesiredAttribute(tTask* task, const tNameList& names, tAttributeID id, tValueOf<tClass>& value,
                                tStatus2& status)
{
    using namespace nAttributeWalks;
    readAgreedValue<readChannels, tClass, tMatch::exact, tReadKind::desired>(task, names, id, value, status);
}

template <class tClass>
void setChannelAttribute(tTask* task, const tNameList& names, tAttributeID id, const tValueOf<tClass>& value,
                         tStatus2& status)
{
    using namespace nAttributeWalks;
    changeChannels(task, names, id, kSetKind<tClass>, setter<tClass>(value, status), status);
}

template <class tClass>
void resetChannelAttribute(tTask* task, const tNameList& names, tAttributeID id, tStatus2& status)
{
    using namespace nAttributeWalks;
    changeChannels(task, names, id, kResetKind<tClass>, resetter<tClass, tMatch::orPlain>(status), status);
}

// All devices of the task.

/// The output takes the first device's value even when a later one differs or fails. Without devices it is left alone,
/// and that is no error.
template <class tClass>
void getDeviceAttribute(tTask* task, tAttributeID id, tValueOf<tClass>& value, tStatus2& status)
{
    using namespace nAttributeWalks;
    readDevices(task, id, tReader<tClass, tMatch::exact>(value, status), status);
}

template <class tClass>
void setDeviceAttribute(tTask* task, tAttributeID id, const tValueOf<tClass>& value, tStatus2& status)
{
    using namespace nAttributeWalks;
    changeDevices(task, id, setter<tClass>(value, status), status);
}

template <class tClass>
void resetDeviceAttribute(tTask* task, tAttributeID id, tStatus2& status)
{
    using namespace nAttributeWalks;
    changeDevices(task, id, resetter<tClass>(status), status);
}

// The named devices. The error of a set names its device.

template <class tClass>
void setDeviceMultiAttribute(tTask* task, const tNameList& names, tAttributeID id, const tValueOf<tClass>& value,
                             tStatus2& status)
{
    using namespace nAttributeWalks;
    changeNamedDevices(task, names, id, tChangeKind::set, setter<tClass>(value, status), status);
}

template <class tClass>
void resetDeviceMultiAttribute(tTask* task, const tNameList& names, tAttributeID id, tStatus2& status)
{
    using namespace nAttributeWalks;
    changeNamedDevices(task, names, id, tChangeKind::reset, resetter<tClass>(status), status);
}

// The timing objects of the named devices. Where the class is observable, only a set takes a plain attribute too. A
// read asks the masters alone; when it fails, it leaves its output alone.

/// Whether a read of this timing attribute asks the trigger masters instead of the clock masters.
bool isTriggerMasterTimingAttribute(tAttributeID id);

template <class tClass>
void getTimingAttribute(tTask* task, const tNameList& names, tAttributeID id, tValueOf<tClass>& value, tStatus2& status)
{
    using namespace nAttributeWalks;
    readAgreedValue<readTiming, tClass, tMatch::exact>(task, names, id, value, status);
}

/// Gives what was last asked for instead of what is in effect.
template <class tClass>
void getTimingDesiredAttribute(tTask* task, const tNameList& names, tAttributeID id, tValueOf<tClass>& value,
                               tStatus2& status)
{
    using namespace nAttributeWalks;
    readAgreedValue<readTiming, tClass, tMatch::exact, tReadKind::desired>(task, names, id, value, status);
}

template <class tClass>
void setTimingAttribute(tTask* task, const tNameList& names, tAttributeID id, const tValueOf<tClass>& value,
                        tStatus2& status)
{
    using namespace nAttributeWalks;
    changeTiming(task, names, id, kSetKind<tClass>, setter<tClass>(value, status), status);
}

template <class tClass>
void resetTimingAttribute(tTask* task, const tNameList& names, tAttributeID id, tStatus2& status)
{
    using namespace nAttributeWalks;
    changeTiming(task, names, id, kResetKind<tClass>, resetter<tClass>(status), status);
}

// The one object that `getReadAttributePtr` or `getWriteAttributePtr` gave.

template <class tClass>
void setSoleAttribute(tTask* task, iAttribute* object, const tValueOf<tClass>& value, tStatus2& status)
{
    tClass* attribute = castToAttribute<tClass>(object, status);
    if (attribute && setAttribute(*attribute, value, status))
        setAttributeStateNotVerified(task, status);
}

/// Gives the attribute, or null when the object is of another class.
template <class tClass>
tClass* resetSoleAttribute(tTask* task, iAttribute* object, tStatus2& status)
{
    tClass* attribute = castToAttribute<tClass>(object, status);
    if (attribute && resetAttribute(*attribute, status))
        setAttributeStateNotVerified(task, status);
    return attribute;
}

} // namespace nQOVNAI100
