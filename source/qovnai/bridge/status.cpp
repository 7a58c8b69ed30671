/*
 * Carries codes, with their component, file and line, between two holders: the status object
 * tStatus2 and the plain struct tStatusRecord. Each write is first put to supersedes, and a code
 * that loses there leaves the target as it was. The bool results say whether the target took the
 * code. Text fields of a record are touched only when its structSize covers them.
 */
#include "qorusk/status.h"

#include <algorithm>
#include <string_view>

namespace nQOVNAI100 {

namespace {

// A record with a smaller structSize is treated as ending before its text fields, so they must be
// neither read nor written.
bool hasTexts(const tStatusRecord& record)
{
    return record.structSize >= tStatusRecord::kFullSize;
}

template <size_t kSize>
void storeText(char (&field)[kSize], std::string_view text)
{
    // The zeros also end the text, because string_view::copy writes no terminator. That is why at
    // most kSize - 1 characters are copied.
    std::ranges::fill(field, '\0');
    text.copy(field, kSize - 1);
}

/// Both ends of a path say more than its beginning alone, so a long one loses its middle.
template <size_t kSize>
void storePath(char (&field)[kSize], std::string_view path)
{
    storeText(field, path);
    // A path of exactly kSize characters is already too long, since one place belongs to the
    // terminator.
    if (path.size() >= kSize) {
        constexpr std::string_view kGap = "..";
        constexpr size_t kKept = (kSize - 1 - kGap.size()) / 2;
        kGap.copy(field + kKept, kGap.size());
        path.copy(field + kKept + kGap.size(), kKept, path.size() - kKept);
    }
}

} // namespace

void setStatus(tStatus2& status, int32_t code, tOrigin origin, const tStatus2Description* description)
{
    if (supersedes(code, status.getCode()))
        status._allocateImplementationObject(code, kComponent, origin.file, origin.line, description);
}

// Neither component nor file may be null when the record has texts, because both become string
// views.
bool setStatusRecord(tStatusRecord& record, int32_t code, const char* component, const char* file, uint32_t line)
{
    if (!supersedes(code, record.code))
        return false;
    record.code = code;
    if (hasTexts(record)) {
        storeText(record.component, component);
        storePath(record.file, file);
        record.line = line;
        // A zero ends the extra words, so this drops those that belonged to the replaced code.
        record.extraWords[0] = 0;
    }
    return true;
}

bool setStatusRecord(tStatusRecord& record, int32_t code, tOrigin origin)
{
    return setStatusRecord(record, code, kComponent, origin.file, origin.line);
}

void setStatusRecordOutOfMemory(tStatusRecord& record)
{
    setStatusRecord(record, kErrorOutOfMemory, {"nVNInternalUtils", 47});
}

bool mergeStatusRecord(tStatusRecord& target, const tStatusRecord& source)
{
    if (!hasTexts(source))
        return setStatusRecord(target, source.code, "", "", 0);
    // This empties the extra words of the target, so they can be copied only afterwards, and only
    // if the code was taken.
    if (!setStatusRecord(target, source.code, source.component, source.file, source.line))
        return false;
    if (hasTexts(target)) {
        // The zero is copied too: from 7, 9, 0, 4 the target gets 7, 9, 0 and keeps its own fourth
        // word.
        for (size_t i = 0; i < std::size(source.extraWords); ++i) {
            target.extraWords[i] = source.extraWords[i];
            if (source.extraWords[i] == 0)
                break;
        }
    }
    return true;
}

void copyStatus2ToStatusRecord(const tStatus2& status, tStatusRecord& record)
{
    if (const tStatus2Description* origin = status.getDescription())
        setStatusRecord(record, status.getCode(), origin->getComponent(), origin->getFile(), origin->getLine());
    else
        setStatusRecord(record, status.getCode(), "", "", 0);
}

void mergeStatusRecordIntoStatus2(const tStatusRecord& record, tStatus2& status)
{
    if (!supersedes(record.code, status.getCode()))
        return;
    if (hasTexts(record))
        status._allocateImplementationObject(record.code, record.component, record.file, record.line);
    else
        status._allocateImplementationObject(record.code, "", "", 0);
}

} // namespace nQOVNAI100
