// What the entry points of a run-time module need of the host's state, beyond host.h. Whatever allocates here does so
// on the library's behalf and asks `hostAllocations` first.
#pragma once

#include "standin/journal/journal.h"
#include "standin/vnrt/host.h"

namespace nStandIn::nHost {

inline constexpr tHostError kHostBadArgument = 1;
/// The refnum functions fail with a negative result.
inline constexpr int32_t kHostRefused = -1;

inline std::string_view textOf(tPStr text)
{
    return {reinterpret_cast<const char*>(text + 1), text[0]};
}

inline std::string_view textOf(LStrHandle text)
{
    return text && *text ? std::string_view((*text)->text(), static_cast<size_t>((*text)->length)) : "";
}

/// Takes any address in the run-time module that is being called.
HOST_API void noteRuntimeCalled(const void* address);

HOST_API tHostHandle allocateHandle(size_t size);
HOST_API tHostError resizeHandle(void* handle, size_t size);
/// Creates a null handle.
HOST_API tHostError resizeArray(int32_t typeCode, int32_t dimensions, tHostHandle& handle, size_t count);
/// Creates a null handle.
HOST_API tHostError storeText(LStrHandle& handle, std::string_view text);
HOST_API void* allocatePointer(size_t size);
HOST_API void disposePointer(void* pointer);

/// Creates a null path. Without a text it becomes "not a path".
HOST_API tHostError storePath(tHostPath& path, std::optional<std::string_view> text);
HOST_API tHostError copyPathText(tHostPath path, LStrHandle& text);

/// Creates a null variant.
HOST_API tHostError provideVariant(VnVariant*& variant);

HOST_API bool isRefnum(tRefnum refnum);
HOST_API int32_t registerSession(tRefnum refnum, std::string_view name, void* session);
HOST_API int32_t unregisterSession(tRefnum refnum);
/// The name of the session's refnum, or "unknown session".
HOST_API std::string describeSession(const void* session);
HOST_API void postEvent(void* session, int32_t event, void* data);

/// A null procedure clears the calling thread's registration.
HOST_API void setCleanup(tCleanup cleanup);

HOST_API std::string language();
/// Always the same address.
HOST_API const char* versionText();
HOST_API std::string applicationPath();
HOST_API std::optional<std::string> setting(std::string_view key);

} // namespace nStandIn::nHost
