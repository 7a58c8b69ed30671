// Where an accessor finds its attribute. Each class selects in its constructor, and has whichever of
// `get<tClass>(value)`, `set<tClass>(value)` and `reset<tClass>()` its accessors need; `tClass` is the attribute's.
#pragma once

#include "qovnai/properties/tAccess.h"
#include "qovota/genericAttributes.h"

namespace nQOVNAI100::nProperties {

// ---- Attribute objects of a task.

struct tChannels {
    explicit tChannels(tAccess& access) : call(access), names(access.selectChannels()) {}

    template <class tClass>
    void get(tValueOf<tClass>& value) const
    {
        getChannelAttribute<tClass>(call.task(), names, call.id, value, call.status);
    }
    template <class tClass>
    void set(const tValueOf<tClass>& value) const
    {
        setChannelAttribute<tClass>(call.task(), names, call.id, value, call.status);
    }
    template <class tClass>
    void reset() const
    {
        resetChannelAttribute<tClass>(call.task(), names, call.id, call.status);
    }

    tAccess& call;
    const tNameList& names;
};

struct tTiming {
    explicit tTiming(tAccess& access) : call(access) { access.selectDevices(names); }

    template <class tClass>
    void get(tValueOf<tClass>& value) const
    {
        getTimingAttribute<tClass>(call.task(), names, call.id, value, call.status);
    }
    template <class tClass>
    void set(const tValueOf<tClass>& value) const
    {
        setTimingAttribute<tClass>(call.task(), names, call.id, value, call.status);
    }
    template <class tClass>
    void reset() const
    {
        resetTimingAttribute<tClass>(call.task(), names, call.id, call.status);
    }

    tAccess& call;
    tNameList names;
};

// ---- A function that serves one attribute. It takes what names the object, then the value, then the status.

/// `tOwner` calls the function for the selected object. The function is called even when the selection failed.
template <class tOwner, class tFunction>
class tServedBy {
public:
    tServedBy(tAccess& call, tFunction function) : _owner(call), _function(function) {}

    template <class>
    void get(auto& value) const
    {
        _owner.invoke(_function, value);
    }
    template <class>
    void set(const auto& value) const
    {
        _owner.invoke(_function, value);
    }
    template <class>
    void reset() const
    {
        _owner.invoke(_function);
    }

private:
    const tOwner _owner;
    const tFunction _function;
};

struct tOfTask {
    explicit tOfTask(tAccess& access) : call(access) {}
    void invoke(auto function, auto&... value) const { function(call.task(), value..., call.status); }

    tAccess& call;
};

struct tOfChannels : tChannels {
    using tChannels::tChannels;
    void invoke(auto function, auto& value) const { function(call.task(), names, value, call.status); }
};

/// An object of the caller's configuration session.
struct tOfNamedObject {
    explicit tOfNamedObject(tAccess& access, tManagerLookup lookup = tManagerLookup::whenNeeded)
        : call(access), name(access.selectObject(lookup))
    {
    }
    void invoke(auto function, auto& value) const { function(name, value, call.status); }

    tAccess& call;
    const tWideString name;
};

} // namespace nQOVNAI100::nProperties
