#include "os/os.h"

#include <climits>
#include <cstddef>
#include <cstdio>
#include <new>

#include <dlfcn.h>
#include <link.h>
#include <pthread.h>
#include <unistd.h>

#include "os/moduleKey.h"

namespace nQOVNAI100::nOS {

namespace {

static_assert(offsetof(link_map, l_ld) == kDynamicSectionField);

/// A module's file, in a folder that is empty or ends in a slash.
class tFileName {
public:
    tFileName(std::string_view folder, const char* module)
    {
        std::snprintf(_text, sizeof(_text), "%.*s%s.so", static_cast<int>(folder.size()), folder.data(), module);
    }

    const char* c_str() const { return _text; }

private:
    char _text[PATH_MAX];
};

std::string_view getOwnFolder()
{
    Dl_info info{};
    const std::string_view file = dladdr(reinterpret_cast<void*>(&getOwnFolder), &info) ? info.dli_fname : "";
    return file.substr(0, file.rfind('/') + 1);
}

/// A handle is the address of the loader's record of the module.
const link_map* asLinkMap(tModule module)
{
    return static_cast<const link_map*>(module);
}

pthread_mutex_t* asMutex(std::byte* storage)
{
    return reinterpret_cast<pthread_mutex_t*>(storage);
}

} // namespace

tModule loadModule(const char* name)
{
    // The library's run path would say the same, but it is lost when a sanitizer makes the call on our behalf.
    if (tModule beside = dlopen(tFileName(getOwnFolder(), name).c_str(), RTLD_NOW))
        return beside;
    return dlopen(tFileName("", name).c_str(), RTLD_NOW);
}

tModule findLoadedModule(const char* name)
{
    tModule module = dlopen(tFileName("", name).c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (module)
        dlclose(module); // Only the reference that asking took.
    return module;
}

tModule getMainModule()
{
    return dlopen(nullptr, RTLD_LAZY);
}

void* findSymbol(tModule module, const char* name)
{
    // `dlsym` also searches what the module imports.
    void* address = dlsym(module, name);
    Dl_info info;
    void* owner = nullptr;
    return address && dladdr1(address, &info, &owner, RTLD_DL_LINKMAP) && owner == module ? address : nullptr;
}

bool isModuleLoaded(tModule module)
{
    struct tSearch {
        const link_map* next;
        const link_map* wanted;
    } search{asLinkMap(getMainModule()), asLinkMap(module)};

    // The loader keeps its list still for the time of the callback.
    dl_iterate_phdr(
        [](dl_phdr_info*, size_t, void* data) {
            auto& [next, wanted] = *static_cast<tSearch*>(data);
            while (next && next != wanted)
                next = next->l_next;
            return 1;
        },
        &search);
    return search.next != nullptr;
}

void* getThreadLocalValue(uint32_t slot)
{
    return pthread_getspecific(slot);
}

uint32_t getCurrentThreadId()
{
    return static_cast<uint32_t>(gettid());
}

void writeToDebugger(const char* text)
{
    std::fputs(text, stderr);
}

void exitWithFatalError(const char* text)
{
    std::fprintf(stderr, "Fatal Error: %s\n", text);
    // Other threads are still running, so the process-wide objects must stay.
    _exit(1);
}

tCriticalSection::tCriticalSection()
{
    static_assert(sizeof(_native) >= sizeof(pthread_mutex_t));
    new (_native) pthread_mutex_t PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP;
}

tCriticalSection::~tCriticalSection()
{
    pthread_mutex_destroy(asMutex(_native));
}

void tCriticalSection::lock()
{
    pthread_mutex_lock(asMutex(_native));
}

void tCriticalSection::unlock()
{
    pthread_mutex_unlock(asMutex(_native));
}

} // namespace nQOVNAI100::nOS
