#include "module/tProcessTest.h"

#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace nTest {

#ifdef _WIN32

namespace {

int WINAPI sayMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style)
{
    const bool isAsExpected = !owner && style == (MB_TASKMODAL | MB_ICONSTOP);
    std::fprintf(stderr, "%s: %s%s\n", caption, text, isAsExpected ? "" : " (in the wrong kind of box)");
    std::fflush(stderr);
    return IDOK;
}

template <class T>
T* inImage(void* module, size_t offset)
{
    return reinterpret_cast<T*>(static_cast<std::byte*>(module) + offset);
}

/// Nobody is there to read a message box, so the module's import of it is aimed elsewhere.
void divertMessageBoxes(void* module)
{
    const auto* headers = inImage<IMAGE_NT_HEADERS>(module, inImage<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    const FARPROC messageBox = GetProcAddress(GetModuleHandleA("user32"), "MessageBoxA");
    for (auto* import = inImage<IMAGE_IMPORT_DESCRIPTOR>(module, imports); import->Name; ++import) {
        for (auto* address = inImage<void*>(module, import->FirstThunk); *address; ++address) {
            DWORD previous = 0;
            if (*address == reinterpret_cast<void*>(messageBox) &&
                VirtualProtect(address, sizeof(*address), PAGE_READWRITE, &previous))
                *address = reinterpret_cast<void*>(sayMessageBox);
        }
    }
}

} // namespace

void* tProcessTest::loadLibrary()
{
    void* library = nHost::loadModule("qovnaiu");
    if (library)
        divertMessageBoxes(library);
    return library;
}

void* tProcessTest::mainModule()
{
    return GetModuleHandleA(nullptr);
}

#else

void* tProcessTest::loadLibrary()
{
    return nHost::loadModule("qovnaiu");
}

void* tProcessTest::mainModule()
{
    return dlopen(nullptr, RTLD_LAZY);
}

#endif

void tProcessTest::expectProcess(int exitCode, const std::vector<std::string>& lines,
                                 const std::function<void()>& scenario)
{
    std::string transcript;
    for (const std::string& line : lines)
        transcript += line + "\n";

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT((scenario(), std::exit(0)), testing::ExitedWithCode(exitCode), testing::StrEq(transcript));
}

void tProcessTest::say(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stderr);
    std::fflush(stderr);
}

} // namespace nTest
