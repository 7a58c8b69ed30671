/*
 * Keeps what the logger's C functions are given as text, one record for each cookie, and checks on
 * the way that the calls come in order. QuillonGetCookie opens a record; parameters follow until
 * QuillonEndParams, then results and one status until QuillonEndReturns. The functions that fill
 * or close a record go through change(), which finds it by its cookie under the mutex, compares
 * stage and position, and reports a fault on a mismatch. Tests read copies of the records through
 * the nLogger functions.
 */
#include "standin/QuillonLog/logger.h"

#include <cstdio>
#include <cstring>
#include <mutex>

#include "QuillonLog/QuillonLog.h"
#include "standin/journal/journal.h"

using namespace nStandIn;

namespace {

// The stage only moves forward. It decides which list an entry goes to and which calls are still
// allowed.
struct tOpenRecord : nLogger::tRecord {
    enum { kParameters, kResults, kClosed } stage = kParameters;
};

std::atomic<uint32_t> mode = 0;
std::pair<uint32_t, uint32_t> version{2, 7};
std::mutex mutex;
/// The cookie of a record is its position plus one.
std::vector<tOpenRecord> allRecords;

// Clearing the records also makes the cookies start at 1 again, since a cookie is a position.
const tResettable resettable([] {
    mode = 0;
    allRecords.clear();
});

// Copies the bytes instead of casting the pointer, so the data need not be aligned for T.
template <class T>
tValue read(const char* data)
{
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

struct tTypeCode {
    uint32_t code;
    uint32_t elementSize;
    tValue (*read)(const char*);
    enum { kScalar, kArray } shape = kScalar;
};

constexpr uint32_t kBoolean = 21;
constexpr uint32_t kText = 79;
constexpr uint32_t kEnumParameter = 103;
constexpr uint32_t kStatus = 23;

// A code may stand here with several element sizes, and both must match. Eight bytes under code 65
// are one number with element size 8, but a list of two with element size 4.
constexpr tTypeCode kTypeCodes[] = {
    {1, 4, read<uint32_t>},
    {1, 8, read<uint64_t>},
    {3, 4, read<int32_t>},
    {5, 2, read<uint16_t>},
    {9, 1, read<uint8_t>},
    {15, 8, read<uint64_t>},
    {19, 8, read<double>},
    {kBoolean, 1, read<uint8_t>},
    {kBoolean, 4, read<uint32_t>},
    {22, 1, read<uint8_t>, tTypeCode::kArray},
    {65, 4, read<uint32_t>, tTypeCode::kArray},
    {65, 8, read<uint64_t>},
    {66, 4, read<int32_t>, tTypeCode::kArray},
    {67, 2, read<uint16_t>, tTypeCode::kArray},
    {68, 2, read<int16_t>, tTypeCode::kArray},
    {69, 1, read<uint8_t>, tTypeCode::kArray},
    {70, 1, read<int8_t>, tTypeCode::kArray},
    {81, 8, read<double>},
    {92, 8, read<double>, tTypeCode::kArray},
    {95, 8, read<uint64_t>},
    {99, 4, read<uint32_t>},
    {100, 4, read<uint32_t>},
    {101, 4, read<int32_t>},
    {102, 4, read<int32_t>, tTypeCode::kArray},
};

/// None when the sizes do not suit the type code.
std::optional<std::string> showValue(const char* data, uint32_t elementSize, uint32_t totalSize, uint32_t typeCode)
{
    if (typeCode == kText && elementSize == 1)
        return std::string(data, totalSize);
    // The first four bytes are shown in hexadecimal and the next four as a signed number: 4244 and
    // 10348 give 0x1094 and 10348.
    if (typeCode == kEnumParameter && elementSize == 4 && totalSize == 8) {
        char attribute[16];
        std::snprintf(attribute, sizeof attribute, "0x%X", read<uint32_t>(data).as<unsigned>());
        return listOf({attribute, read<int32_t>(data + 4)}).text;
    }
    for (const tTypeCode& type : kTypeCodes) {
        if (type.code != typeCode || type.elementSize != elementSize)
            continue;
        if (type.shape == tTypeCode::kScalar && totalSize == elementSize)
            return type.read(data).text;
        // A total of 0 passes as an empty array; 10 bytes in elements of 4 do not divide evenly
        // and end as none.
        if (type.shape == tTypeCode::kArray && totalSize % elementSize == 0) {
            std::vector<tValue> items;
            for (uint32_t at = 0; at < totalSize; at += elementSize)
                items.push_back(type.read(data + at));
            return listOf(std::move(items)).text;
        }
    }
    return std::nullopt;
}

/// Applies one logger call to its record, which must be at that stage and have `position` entries in it.
template <class tChange>
void change(const char* function, tQuillonCookie cookie, int stage, uint32_t position, tChange apply)
{
    const std::lock_guard lock(mutex);
    // Cookie 0 is what a refused record gets, so filling one in is a fault.
    if (cookie == 0 || cookie > allRecords.size())
        return reportFault(std::string(function) + ": unknown cookie");
    tOpenRecord& record = allRecords[cookie - 1];
    auto& entries = stage == tOpenRecord::kParameters ? record.parameters : record.results;
    // The status takes a position behind the results: after two results and a status, the closing
    // count must be 3. apply comes last in the test, so a call at the wrong stage or position
    // leaves the record unchanged.
    if (record.stage != stage || position != entries.size() + record.status.has_value() || !apply(record, entries))
        reportFault(std::string(function) + ": malformed at entry " + std::to_string(position) + " of " +
                    record.apiName);
}

void addEntry(const char* function, tQuillonCookie cookie, int stage, uint32_t index, const void* data,
              uint32_t elementSize, uint32_t totalSize, const char* name, uint32_t typeCode)
{
    // Journalled before change() takes the mutex, because a script may block inside this call.
    recordCall(tCallKind::logger, function, name ? name : "");
    change(function, cookie, stage, index, [&](tOpenRecord& record, std::vector<std::string>& entries) {
        // Once the status is set, no further result is accepted.
        if (!name || !data || record.status)
            return false;
        const auto value = showValue(static_cast<const char*>(data), elementSize, totalSize, typeCode);
        std::string entry = std::string(name) + ":" + std::to_string(typeCode);
        if (typeCode == kBoolean)
            entry.append("/").append(std::to_string(elementSize));
        // An entry whose value cannot be shown is still kept, with a question mark, so that the
        // positions of later entries fit and one bad entry gives one fault.
        entries.push_back(entry + "=" + value.value_or("?"));
        return value.has_value();
    });
}

} // namespace

void nLogger::switchOn(bool on)
{
    mode = on;
}

void nLogger::setVersion(uint32_t major, uint32_t minor)
{
    version = {major, minor};
}

std::vector<nLogger::tRecord> nLogger::records()
{
    const std::lock_guard lock(mutex);
    // Copies only the tRecord part of each element, so the stage stays behind and later calls do
    // not change the caller's list.
    return {allRecords.begin(), allRecords.end()};
}

nLogger::tRecord nLogger::lastRecord()
{
    const std::lock_guard lock(mutex);
    return allRecords.empty() ? tRecord{} : allRecords.back();
}

extern "C" {

LOGGER_API tQuillonGetVersion QuillonGetVersion;
LOGGER_API tQuillonModeLocation QuillonModeLocation;
LOGGER_API tQuillonGetCookie QuillonGetCookie;
LOGGER_API tQuillonSetEntry QuillonSetParamElementSize_generic;
LOGGER_API tQuillonEndParams QuillonEndParams;
LOGGER_API tQuillonSetEntry QuillonSetReturnElementSize_generic;
LOGGER_API tQuillonSetFuncReturn QuillonSetFuncReturnElementSize_generic;
LOGGER_API tQuillonEndReturns QuillonEndReturns;

void QuillonGetVersion(uint32_t* major, uint32_t* minor)
{
    recordCall(tCallKind::logger, __func__);
    std::tie(*major, *minor) = version;
}

// Gives the address rather than the value, so a caller that keeps the pointer sees a later
// switchOn without asking again.
const std::atomic<uint32_t>* QuillonModeLocation()
{
    return &mode;
}

// With the journal off, recordCall gives 0 and the record is still made. The size after the append
// is the new cookie: the first record gets 1, which leaves 0 free for a refusal.
tQuillonCookie QuillonGetCookie(uint32_t product, uint32_t api, uint32_t level, const char* apiName)
{
    // Any scripted code refuses the record.
    if (recordCall(tCallKind::logger, __func__, product, api, level, apiName) != 0)
        return 0;
    const std::lock_guard lock(mutex);
    allRecords.push_back({{apiName}});
    return allRecords.size();
}

void QuillonSetParamElementSize_generic(tQuillonCookie cookie, uint32_t index, const void* data, uint32_t elementSize,
                                        uint32_t totalSize, const char* name, uint32_t typeCode)
{
    addEntry(__func__, cookie, tOpenRecord::kParameters, index, data, elementSize, totalSize, name, typeCode);
}

void QuillonEndParams(tQuillonCookie cookie, uint32_t count)
{
    recordCall(tCallKind::logger, __func__, count);
    // A wrong count leaves the record in the parameter stage, so the results that follow are
    // reported as faults too.
    change(__func__, cookie, tOpenRecord::kParameters, count, [](tOpenRecord& record, auto&) {
        record.stage = tOpenRecord::kResults;
        return true;
    });
}

void QuillonSetReturnElementSize_generic(tQuillonCookie cookie, uint32_t index, const void* data, uint32_t elementSize,
                                         uint32_t totalSize, const char* name, uint32_t typeCode)
{
    addEntry(__func__, cookie, tOpenRecord::kResults, index, data, elementSize, totalSize, name, typeCode);
}

void QuillonSetFuncReturnElementSize_generic(tQuillonCookie cookie, uint32_t index, const void* data,
                                             uint32_t elementSize, uint32_t totalSize, const char* name,
                                             uint32_t typeCode, int32_t succeeded)
{
    recordCall(tCallKind::logger, __func__);
    change(__func__, cookie, tOpenRecord::kResults, index, [&](tOpenRecord& record, auto&) {
        if (!data || name || elementSize != 4 || totalSize != 4 || typeCode != kStatus || record.status)
            return false;
        record.status = *static_cast<const int32_t*>(data);
        // Zero and warnings count as success: a status of 50 needs a nonzero flag, -50 needs 0.
        // The status stays stored even when the two disagree.
        return (succeeded != 0) == (*record.status >= 0);
    });
}

void QuillonEndReturns(tQuillonCookie* cookie, uint32_t count)
{
    recordCall(tCallKind::logger, __func__, count);
    change(__func__, *cookie, tOpenRecord::kResults, count, [](tOpenRecord& record, auto&) {
        record.stage = tOpenRecord::kClosed;
        // With one result and no status, a count of 1 passes the position test, so the missing
        // status is caught here. The record is closed all the same.
        return record.status.has_value();
    });
}
}
