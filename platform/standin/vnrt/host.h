// How a test controls the host stand-in. Nothing here is journaled or subject to `hostAllocations`, and
// `resetStandIns` undoes all of it.
//
// The host's functions are journaled under their names with their inputs (see entryPoints.cpp). A scripted code
// takes the place of a function's work and is its result; one that gives a pointer gives null.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "moduleLinkage.h"
#include "vnrt/managerFunctions.h"

#ifdef BUILDING_HOST_STATE
#define HOST_API MODULE_EXPORT
#else
#define HOST_API MODULE_IMPORT
#endif

namespace nStandIn::nHost {

// Modules

/// The run-time "vnrt", loaded on first use: the handle for `SetVNRTModule`.
HOST_API void* runtimeModule();

/// Any module that lies beside the stand-ins, named without its extension; null when it cannot be loaded.
HOST_API void* loadModule(const std::string& name);
HOST_API void unloadModule(void* module);
/// Null when the module does not export the name.
HOST_API void* findSymbol(void* module, const char* name);

/// The run-time module that received the last journaled call; it must still be loaded.
HOST_API void* lastRuntimeCalled();

/// Takes an export from a module, as an older host would lack it. No other thread may be looking names up.
HOST_API void hideSymbol(const char* name, void* module = runtimeModule());

// Memory. Blocks have exactly their size, begin dirty and move at every resize. One that is left at the end of a test
// is a fault, and so is the disposal of anything but a live one.

/// No test needs more, and the answer to an absurd request should not depend on the machine: the host's memory is
/// full.
inline constexpr size_t kLargestBlock = size_t{1} << 30;

HOST_API tHostHandle newHandle(size_t size);
HOST_API void disposeHandle(void* handle);
HOST_API bool isLiveHandle(const void* handle);
HOST_API size_t handleSize(const void* handle);
/// Handles and pointer blocks.
HOST_API size_t liveBlockCount();

// Paths. One that is left at the end of a test is a fault.

HOST_API tHostPath newPath(std::string_view text);
HOST_API void disposePath(tHostPath path);
HOST_API std::string pathText(tHostPath path);

// Variants. They last until the end of the test, also those that a setter makes in a null slot.

HOST_API VnVariant* newVariant();
HOST_API void setAttribute(VnVariant* variant, std::string_view name, uint32_t value);
HOST_API void setAttribute(VnVariant* variant, std::string_view name, std::string_view value);
HOST_API std::optional<uint32_t> numberAttribute(const VnVariant* variant, std::string_view name);
HOST_API std::optional<std::string> textAttribute(const VnVariant* variant, std::string_view name);

// Refnums. The host refuses one that did not come from `newRefnum`. `OMIsUdrClassRegistered` gives its scripted code.

/// A refnum without a session.
HOST_API tRefnum newRefnum(std::string_view name = {});
/// Null when it has none.
HOST_API void* sessionOf(tRefnum refnum);
HOST_API std::string nameOf(tRefnum refnum);

/// The newest registration function that a host has. The stand-in starts with all three.
enum class tRefnumGeneration { UDRegisterSesn, UDRegisterSesnKind, UDRegisterSesnKind4 };
/// Hides the newer ones.
HOST_API void limitRefnumGeneration(tRefnumGeneration newest);

/// Runs inside `OMEventFired`, on its thread, while the event's data (or null) can be read.
using tEventObserver = std::function<void(void* session, int32_t event, void* data)>;
HOST_API void observeEvents(tEventObserver observer);

// Clean-up routines, one for each thread. One that is left at the end of a test is a fault.

struct tCleanup {
    tCleanupProc procedure;
    void* data;

    /// What the host does when it stops the program.
    int32_t fire() const { return procedure(data); }
};

/// Waits until any thread has a routine registered; nothing when the time runs out.
HOST_API std::optional<tCleanup> waitForCleanup(std::chrono::milliseconds limit = std::chrono::seconds(30));
HOST_API size_t cleanupCount();

// The application

inline constexpr char kDefaultLanguage[] = "English";
inline constexpr char kDefaultVersion[] = "20.0.1";
inline constexpr char kDefaultApplicationPath[] = "C:\\Varnelo";

HOST_API void setLanguage(std::string_view name);
/// The text of `gVNRTVersion`.
HOST_API void setVersion(std::string_view text);
HOST_API void setApplicationPath(std::string_view text);
/// There are none at first. All applications have the same.
HOST_API void setSetting(std::string_view key, std::string_view value);

} // namespace nStandIn::nHost
