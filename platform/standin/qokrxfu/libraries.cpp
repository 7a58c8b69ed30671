// The platform library's loader, on real modules. A kernel-side component is one that exports what kernelComponent.h
// declares; it is a fault to leave one loaded, or to unload it with an object open.
#include "qozubu/libraries.h"

#include <algorithm>
#include <list>
#include <mutex>

#include "standin/qokrxfk/kernelComponent.h"
#include "standin/qokrxfu/record.h"
#include "standin/vnrt/host.h"

using namespace nStandIn;

namespace {

constexpr int32_t kStandInLibraryNotFound = -50251;

/// Records a call that reports through a bare code; true when it is to do its work.
bool enter(const char* function, const std::string& subject, int32_t* code)
{
    tStatus2 status;
    status.setCode(*code);
    const bool works = recordService(function, subject, status);
    *code = status.getCode();
    return works;
}

struct tLibrary final : iLib {
    tLibrary(void* loaded, bool isKernelSide) : module(loaded), isComponent(isKernelSide) {}

    void* findEntryPoint(const char* name, int32_t* status) override
    {
        if (!enter(__func__, name, status))
            return nullptr;
        void* address = nHost::findSymbol(module, name);
        if (!address)
            *status = kPlatformEntryPointNotFound;
        return address;
    }

    void* openObject(const char* name, uint32_t, uint32_t, int32_t* status) override
    {
        if (!enter(__func__, name, status))
            return nullptr;
        ++openObjects;
        return reinterpret_cast<tOpenKernelObject*>(nHost::findSymbol(module, "openKernelObject"))(name);
    }

    void closeObject(void** object, int32_t* status) override
    {
        if (!enter(__func__, {}, status))
            return;
        --openObjects;
        reinterpret_cast<tCloseKernelObject*>(nHost::findSymbol(module, "closeKernelObject"))(
            std::exchange(*object, nullptr));
    }

    void* const module;
    const bool isComponent;
    int openObjects = 0;
};

std::mutex mutex;
std::list<tLibrary> libraries;

const tResettable resettable([] {
    const std::lock_guard lock(mutex);
    if (libraries.remove_if([](const tLibrary& library) { return library.isComponent; }) > 0)
        reportFault("a kernel-side component is still loaded");
});

} // namespace

iLib* libLoad(const tLibLoadRequest& request, int32_t* status)
{
    const std::string location = request.location;
    if (!enter(__func__, location, status))
        return nullptr;
    void* module = nHost::loadModule(location.substr(location.rfind('/') + 1));
    if (!module) {
        *status = kStandInLibraryNotFound;
        return nullptr;
    }
    const std::lock_guard lock(mutex);
    return &libraries.emplace_back(module, location.starts_with("zubktp:"));
}

void libUnload(iLib* library)
{
    recordCall(tCallKind::service, __func__);
    const std::lock_guard lock(mutex);
    const auto found = std::ranges::find(libraries, library, [](tLibrary& loaded) -> iLib* { return &loaded; });
    if (found == libraries.end())
        return reportFault("a library that is not loaded is unloaded");
    if (found->openObjects != 0)
        reportFault("a component is unloaded with other objects open than it began with");
    nHost::unloadModule(found->module);
    libraries.erase(found);
}
