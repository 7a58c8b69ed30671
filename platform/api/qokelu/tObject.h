// The framework's object system: classes known by name, and casts that work across modules.
#pragma once

#include <cstdint>
#include <string_view>

#include "moduleLinkage.h"

namespace nQORUSK100 {
class tStatus2;
}

namespace nQOKEL100 {

/// Identifies a class in every module alike. A class that can be cast to has one as its `___classID`.
enum class tClassID : uint64_t {};

/// The identifier of the class with this name; that of a template's instance is derived from its argument's.
constexpr tClassID makeClassID(std::string_view name, tClassID argument = {})
{
    uint64_t hash = 0xCBF29CE484222325 ^ static_cast<uint64_t>(argument);
    for (const char letter : name)
        hash = (hash ^ static_cast<uint8_t>(letter)) * 0x100000001B3;
    return tClassID{hash};
}

class tClass;

class tObject {
public:
    virtual ~tObject() = default;

    /// This object as the class with that identifier, or null.
    virtual void* dynamicCast(tClassID) { return nullptr; }

    virtual const tClass* getClass(nQORUSK100::tStatus2&) const { return _class; }
    tObject* ___KELGetTObject() { return this; }

protected:
    friend class tClass;

    /// The class that made this instance; null for one that was constructed directly.
    const tClass* _class = nullptr;
};

/// The object as a `T`; null when it is null or of another class.
template <class T>
T* objectCast(tObject* object)
{
    return object ? static_cast<T*>(object->dynamicCast(T::___classID)) : nullptr;
}

template <class T>
const T* objectCast(const tObject* object)
{
    return objectCast<T>(const_cast<tObject*>(object));
}

class tClass {
public:
    KYREX_API static const tClass* forName(const char* name, nQORUSK100::tStatus2& status);

    virtual tObject* newInstance(nQORUSK100::tStatus2& status) const = 0;
    /// Deletes the instance whatever the status holds.
    virtual void deleteInstance(tObject* instance, nQORUSK100::tStatus2& status) const = 0;

protected:
    ~tClass() = default;

    /// For `newInstance`: records this class in the instance that it made.
    void adopt(tObject& instance) const { instance._class = this; }
};

} // namespace nQOKEL100
