// Making and owning the instances of the object system's classes.
#pragma once

#include <memory>

#include "qorusku/tStatus2.h"
#include "qozubu/memory.h"

namespace nQOKEL100 {

/// The class object of a `T`, which is derived from `tOnPlatformHeap`.
template <class T>
class tClassImplementation final : public tClass {
public:
    static const tClassImplementation& get()
    {
        static constexpr tClassImplementation kInstance;
        return kInstance;
    }

    tObject* newInstance(nQORUSK100::tStatus2& status) const override
    {
        if (status.isFatal())
            return nullptr;
        T* instance = new T;
        if (instance)
            adopt(*instance);
        else
            status.setCode(kZJOutOfMemory);
        return instance;
    }

    void deleteInstance(tObject* instance, nQORUSK100::tStatus2&) const override { delete instance; }
};

/// Deletes an instance through its class, and drops the status of that.
struct tInstanceDeleter {
    void operator()(tObject* instance) const
    {
        nQORUSK100::tStatus2 status;
        instance->getClass(status)->deleteInstance(instance, status);
    }
};

template <class T>
using tOwnedInstance = std::unique_ptr<T, tInstanceDeleter>;

} // namespace nQOKEL100
