// Every call to the host asks for a key, so it is inline. It reads by offsets (the image's headers on Windows, the
// loader's entry on Linux), so that the headers that call the host need no system header; the system's sources check
// each offset against the system's own types.
#pragma once

#include <cstring>

#include "os/os.h"

namespace nQOVNAI100::nOS {

#ifdef _WIN32
/// Where the image's first header gives the offset of its NT headers (`IMAGE_DOS_HEADER::e_lfanew`).
inline constexpr size_t kNtHeadersOffsetField = 0x3C;
/// Where the NT headers hold the major and then the minor image version, 16 bits each.
inline constexpr size_t kImageVersionField = 68;
/// How much of an image of zeros the stamp reads.
inline constexpr size_t kZeroedImageSize = kImageVersionField + 4;
#else
/// Where a loaded module's entry gives the address of its dynamic section (`link_map::l_ld`).
inline constexpr size_t kDynamicSectionField = 16;
inline constexpr size_t kZeroedImageSize = kDynamicSectionField + 8;
#endif
/// The stamp of an image of zeros.
inline constexpr uint32_t kZeroedImageStamp = 0;

/// Tells a module from another one that was loaded under the same handle before. Takes no lock. It may be 0.
inline uint32_t getModuleStamp(tModule module)
{
    const auto* image = static_cast<const std::byte*>(module);
#ifdef _WIN32
    // A handle is the address of the mapped image. The word holds the major version in its low half.
    int32_t headersOffset = 0;
    std::memcpy(&headersOffset, image + kNtHeadersOffsetField, sizeof(headersOffset));
    uint32_t version = 0;
    std::memcpy(&version, image + headersOffset + kImageVersionField, sizeof(version));
    return version;
#else
    // ELF has no image version. What the stamp must tell is whether addresses found earlier still hold, so it is the
    // low half of the address of the module's dynamic section, which moves with the place where the module lies. It
    // is weaker than a version: any module whose dynamic section lies at the same address modulo 4 GiB has the same
    // stamp, and a loader often maps a module that is loaded again where it lay before, so a module rebuilt with its
    // dynamic section at the same offset keeps its stamp.
    uintptr_t dynamicSection = 0;
    std::memcpy(&dynamicSection, image + kDynamicSectionField, sizeof(dynamicSection));
    return static_cast<uint32_t>(dynamicSection);
#endif
}

/// A stamp as a resolver's slot holds it.
inline uint32_t toModuleKey(uint32_t stamp)
{
#ifdef _WIN32
    return stamp;
#else
    // The dynamic section is aligned, so the lowest bit is free to keep the key from 0, which marks a free slot.
    return stamp | 1;
#endif
}

inline uint32_t getModuleKey(tModule module)
{
    return toModuleKey(getModuleStamp(module));
}

} // namespace nQOVNAI100::nOS
