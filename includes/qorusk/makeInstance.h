#pragma once

#include "qokelu/instances.h"
#include "qorusk/status.h"

namespace nQOVNAI100 {

using nQOKEL100::objectCast;
using nQOKEL100::tClass;
using nQOKEL100::tOwnedInstance;

/// A new instance of the class, as a `T`. Without a class, an instance or such a view of it, null and an error.
template <class T>
tOwnedInstance<T> makeInstance(const tClass* objectClass, tStatus2& status)
{
    nQOKEL100::tObject* instance = objectClass ? objectClass->newInstance(status) : nullptr;
    if (T* view = objectCast<T>(instance))
        return tOwnedInstance<T>(view);

    status.setCode(kErrorWrongClass);
    if (instance)
        objectClass->deleteInstance(instance, status);
    return nullptr;
}

} // namespace nQOVNAI100
