// How the library makes, copies and merges statuses. Everything here follows the merge rule (`supersedes`).
#pragma once

#include <cstddef>

#include "qokrxfu/types.h"
#include "qorusk/statusCodes.h"

namespace nQOVNAI100 {

// The framework's vocabulary is the library's too.
using namespace nQOVOTA100;
using nQORUSK100::supersedes;
using nQORUSK100::tStatus2Description;

inline constexpr char kComponent[] = "qovnaiu";

/// The source name and line that a status carries. They identify the place for support and stay as they are when the
/// code moves, which is why they are data and not `__FILE__` and `__LINE__`.
struct tOrigin {
    const char* file;
    uint32_t line;
};

/// Merges a status of the library's own, with a copy of the description when one is given.
[[gnu::cold]] void setStatus(tStatus2& status, int32_t code, tOrigin origin,
                             const tStatus2Description* description = nullptr);

/// Reports a container whose failure flag is set.
template <class tContainer>
void checkAllocation(const tContainer& container, tOrigin origin, tStatus2& status)
{
    if (container.allocationFailed()) [[unlikely]]
        setStatus(status, kErrorOutOfMemory, origin);
}

/// Reports a null pointer; true when it can be used.
inline bool checkPointer(const void* pointer, tOrigin origin, tStatus2& status)
{
    if (!pointer) [[unlikely]]
        setStatus(status, kErrorNullPointer, origin);
    return pointer != nullptr;
}

/// A status of fixed size, for the conversions: they must be able to report a failure when memory is short.
struct tStatusRecord {
    static constexpr uint32_t kFullSize = 208;

    tStatusRecord()
    {
        component[0] = file[0] = '\0';
        extraWords[0] = 0;
    }

    bool isFatal() const { return code < 0; }
    bool isNotFatal() const { return code >= 0; }

    /// Below `kFullSize`, the record is a bare code.
    uint32_t structSize = kFullSize;
    int32_t code = 0;
    char component[10];
    char file[101];
    uint32_t line = 0;
    /// A list that ends at the first zero.
    uintptr_t extraWords[10];
};
static_assert(sizeof(tStatusRecord) == tStatusRecord::kFullSize);
static_assert(offsetof(tStatusRecord, file) == 18 && offsetof(tStatusRecord, line) == 120);

/// Gives whether the record changed. Texts that do not fit are shortened.
bool setStatusRecord(tStatusRecord& record, int32_t code, const char* component, const char* file, uint32_t line);
bool setStatusRecord(tStatusRecord& record, int32_t code, tOrigin origin);

/// For a length that does not fit the host's 32-bit count.
void setStatusRecordOutOfMemory(tStatusRecord& record);

bool mergeStatusRecord(tStatusRecord& target, const tStatusRecord& source);
void copyStatus2ToStatusRecord(const tStatus2& status, tStatusRecord& record);
void mergeStatusRecordIntoStatus2(const tStatusRecord& record, tStatus2& status);

/// A record that starts as a copy of a status and is merged back into it at the end of its scope. As a temporary it
/// lets code that holds a `tStatus2` call any routine that reports in a record:
///
///     copyStringToLStr(text, target, tScopedRecord(status));
class tScopedRecord {
public:
    explicit tScopedRecord(tStatus2& status) : _status(status)
    {
        if (status.getCode() != 0)
            copyStatus2ToStatusRecord(status, _record);
    }
    ~tScopedRecord()
    {
        if (_record.code != 0)
            mergeStatusRecordIntoStatus2(_record, _status);
    }
    tScopedRecord(const tScopedRecord&) = delete;
    tScopedRecord& operator=(const tScopedRecord&) = delete;

    operator tStatusRecord&() { return _record; }

private:
    tStatus2& _status;
    tStatusRecord _record;
};

} // namespace nQOVNAI100
