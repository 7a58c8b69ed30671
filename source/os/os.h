// All that the library needs of the operating system. Windows is the product; the POSIX body exists so that the same
// code runs under sanitizers and profilers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace nQOVNAI100::nOS {

/// A loaded module. Modules are named without their extension.
using tModule = void*;

/// Loads a module, which then finds its own imports beside itself; null on failure.
tModule loadModule(const char* name);
/// Null when it is not loaded; loads nothing.
tModule findLoadedModule(const char* name);
tModule getMainModule();
/// Null when the module does not export the name.
void* findSymbol(tModule module, const char* name);
/// Safe to ask of a handle whose module is gone.
bool isModuleLoaded(tModule module);

template <class T>
T* findSymbol(tModule module, const char* name)
{
    return reinterpret_cast<T*>(findSymbol(module, name));
}

/// What the calling thread holds in a thread-local slot.
void* getThreadLocalValue(uint32_t slot);
uint32_t getCurrentThreadId();

inline constexpr uint32_t kSystemCodePage = 0;
inline constexpr uint32_t kUTF8CodePage = 65001;

// Convert text that is not empty. With an empty buffer they give the length needed, otherwise the length written;
// 0 on failure. What the target cannot express becomes its default character.
size_t convertToWide(uint32_t codePage, std::string_view text, std::span<char16_t> buffer);
size_t convertToMultiByte(uint32_t codePage, std::u16string_view text, std::span<char> buffer);

void writeToDebugger(const char* text);

/// Shows the text to the user and ends the process with exit code 1.
[[noreturn]] void exitWithFatalError(const char* text);

/// A re-entrant lock within the process, for `std::lock_guard`.
class tCriticalSection {
public:
    tCriticalSection();
    ~tCriticalSection();
    tCriticalSection(const tCriticalSection&) = delete;
    tCriticalSection& operator=(const tCriticalSection&) = delete;

    void lock();
    void unlock();

private:
    alignas(8) std::byte _native[48];
};

} // namespace nQOVNAI100::nOS
