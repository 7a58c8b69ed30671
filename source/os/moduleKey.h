// Apart from os.h because it needs the system's headers: every call to the host asks for a key, so it is inline.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <link.h>
#endif

#include "os/os.h"

namespace nQOVNAI100::nOS {

/// Tells a module from another one that was loaded under the same handle before. Takes no lock.
inline uint32_t getModuleKey(tModule module)
{
#ifdef _WIN32
    // A handle is the address of the mapped image.
    const auto* image = static_cast<const std::byte*>(module);
    const auto* headers =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(image + static_cast<const IMAGE_DOS_HEADER*>(module)->e_lfanew);
    return headers->OptionalHeader.MajorImageVersion | uint32_t{headers->OptionalHeader.MinorImageVersion} << 16;
#else
    // ELF has no image version. What the key must tell is whether addresses found earlier still hold, so it is made
    // of the place where the module lies and the size of its file. A program at a fixed address is never unloaded.
    constexpr int kPageBits = 12;
    const uintptr_t base = static_cast<const link_map*>(module)->l_addr;
    if (base == 0)
        return 1;
    const auto* header = reinterpret_cast<const ElfW(Ehdr)*>(base); // NOLINT(performance-no-int-to-ptr)
    return static_cast<uint32_t>((base >> kPageBits) + (header->e_shoff << kPageBits));
#endif
}

} // namespace nQOVNAI100::nOS
