#include "os/os.h"

#include <climits>
#include <cstddef>
#include <new>

#include <windows.h>

#include "os/moduleKey.h"

namespace nQOVNAI100::nOS {

namespace {

static_assert(offsetof(IMAGE_DOS_HEADER, e_lfanew) == kNtHeadersOffsetField);
static_assert(offsetof(IMAGE_NT_HEADERS, OptionalHeader.MajorImageVersion) == kImageVersionField &&
              offsetof(IMAGE_NT_HEADERS, OptionalHeader.MinorImageVersion) == kImageVersionField + 2);

static_assert(sizeof(wchar_t) == sizeof(char16_t));
static_assert(kSystemCodePage == CP_ACP && kUTF8CodePage == CP_UTF8);

CRITICAL_SECTION* asCriticalSection(std::byte* storage)
{
    return reinterpret_cast<CRITICAL_SECTION*>(storage);
}

} // namespace

tModule loadModule(const char* name)
{
    return LoadLibraryExA(name, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

tModule findLoadedModule(const char* name)
{
    return GetModuleHandleA(name);
}

tModule getMainModule()
{
    return GetModuleHandleA(nullptr);
}

void* findSymbol(tModule module, const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

bool isModuleLoaded(tModule module)
{
    char fileName[MAX_PATH + 1];
    return GetModuleFileNameA(static_cast<HMODULE>(module), fileName, sizeof(fileName)) != 0;
}

void* getThreadLocalValue(uint32_t slot)
{
    return TlsGetValue(slot);
}

uint32_t getCurrentThreadId()
{
    return GetCurrentThreadId();
}

size_t convertToWide(uint32_t codePage, std::string_view text, std::span<char16_t> buffer)
{
    if (text.size() > INT_MAX || buffer.size() > INT_MAX)
        return 0;
    return MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()),
                               reinterpret_cast<wchar_t*>(buffer.data()), static_cast<int>(buffer.size()));
}

size_t convertToMultiByte(uint32_t codePage, std::u16string_view text, std::span<char> buffer)
{
    if (text.size() > INT_MAX || buffer.size() > INT_MAX)
        return 0;
    return WideCharToMultiByte(codePage, 0, reinterpret_cast<const wchar_t*>(text.data()),
                               static_cast<int>(text.size()), buffer.data(), static_cast<int>(buffer.size()), nullptr,
                               nullptr);
}

void writeToDebugger(const char* text)
{
    OutputDebugStringA(text);
}

void exitWithFatalError(const char* text)
{
    MessageBoxA(nullptr, text, "Fatal Error", MB_TASKMODAL | MB_ICONSTOP);
    ExitProcess(1);
}

tCriticalSection::tCriticalSection()
{
    static_assert(sizeof(_native) >= sizeof(CRITICAL_SECTION));
    InitializeCriticalSection(new (_native) CRITICAL_SECTION);
}

tCriticalSection::~tCriticalSection()
{
    DeleteCriticalSection(asCriticalSection(_native));
}

void tCriticalSection::lock()
{
    EnterCriticalSection(asCriticalSection(_native));
}

void tCriticalSection::unlock()
{
    LeaveCriticalSection(asCriticalSection(_native));
}

} // namespace nQOVNAI100::nOS
