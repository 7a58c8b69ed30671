// Loading run-time modules, and hiding their exports by changing the export table in memory: the library asks the
// system for a name, so nothing less would deceive it.
#include <cstring>
#include <stdexcept>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "standin/vnrt/state.h"

namespace nStandIn::nHost {

namespace {

std::atomic<const void*> lastAddressCalled = nullptr;

#ifdef _WIN32

/// An export is gone when its offset is 0.
using tExportMark = DWORD;

void* moduleOf(const void* address)
{
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<const char*>(address), &module);
    return module;
}

template <class T>
T* inImage(void* module, size_t offset)
{
    return reinterpret_cast<T*>(static_cast<std::byte*>(module) + offset);
}

tExportMark* findWritableMark(void* module, const char* name)
{
    const auto* headers = inImage<IMAGE_NT_HEADERS>(module, inImage<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const auto* table = inImage<IMAGE_EXPORT_DIRECTORY>(
        module, headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);
    for (DWORD i = 0; i < table->NumberOfNames; ++i) {
        if (std::strcmp(inImage<char>(module, inImage<DWORD>(module, table->AddressOfNames)[i]), name) != 0)
            continue;
        const WORD ordinal = inImage<WORD>(module, table->AddressOfNameOrdinals)[i];
        DWORD* offset = inImage<DWORD>(module, table->AddressOfFunctions) + ordinal;
        DWORD previous = 0;
        return *offset && VirtualProtect(offset, sizeof(*offset), PAGE_READWRITE, &previous) ? offset : nullptr;
    }
    return nullptr;
}

#else

/// An export is gone when its name is empty.
using tExportMark = char;

void* moduleOf(const void* address)
{
    Dl_info info;
    void* module = nullptr;
    return dladdr1(address, &info, &module, RTLD_DL_LINKMAP) ? module : nullptr;
}

tExportMark* findWritableMark(void* module, const char* name)
{
    Dl_info info;
    const void* address = dlsym(module, name);
    if (!address || !dladdr(address, &info) || !info.dli_sname || std::strcmp(info.dli_sname, name) != 0)
        return nullptr;
    char* mark = const_cast<char*>(info.dli_sname);
    char* page = mark - reinterpret_cast<uintptr_t>(mark) % static_cast<size_t>(getpagesize());
    // Some linkers put code on the same page.
    return mprotect(page, 1, PROT_READ | PROT_WRITE | PROT_EXEC) == 0 ? mark : nullptr;
}

#endif

struct tHiddenExport {
    void* module;
    std::string name;
    tExportMark* mark;
    tExportMark original;
};

std::vector<tHiddenExport> hiddenExports;

const tResettable resettable([] {
    for (const tHiddenExport& hidden : hiddenExports)
        *hidden.mark = hidden.original;
    hiddenExports.clear();
    lastAddressCalled = nullptr;
});

} // namespace

void* loadModule(const std::string& name)
{
#ifdef _WIN32
    return LoadLibraryA(name.c_str());
#else
    Dl_info info;
    dladdr(&lastAddressCalled, &info);
    const std::string ownFile = info.dli_fname;
    return dlopen((ownFile.substr(0, ownFile.rfind('/') + 1) + name + ".so").c_str(), RTLD_NOW);
#endif
}

void unloadModule(void* module)
{
#ifdef _WIN32
    FreeLibrary(static_cast<HMODULE>(module));
#else
    dlclose(module);
#endif
}

void* findSymbol(void* module, const char* name)
{
#ifdef _WIN32
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
#else
    return dlsym(module, name);
#endif
}

void* runtimeModule()
{
    static void* const module = loadModule("vnrt");
    if (!module)
        throw std::runtime_error("the host's run-time module \"vnrt\" cannot be loaded");
    return module;
}

void noteRuntimeCalled(const void* address)
{
    lastAddressCalled.store(address, std::memory_order_relaxed);
}

void* lastRuntimeCalled()
{
    const void* address = lastAddressCalled;
    return address ? moduleOf(address) : nullptr;
}

void hideSymbol(const char* name, void* module)
{
    for (const tHiddenExport& hidden : hiddenExports)
        if (hidden.module == module && hidden.name == name)
            return;
    if (tExportMark* mark = findWritableMark(module, name))
        hiddenExports.push_back({module, name, mark, std::exchange(*mark, 0)});
    else
        reportFault(std::string("the host's export ") + name + " cannot be hidden");
}

} // namespace nStandIn::nHost
