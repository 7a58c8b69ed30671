/*
 * Converts property values between the host's forms (texts, paths, timestamps, arrays, narrower
 * integers) and the forms the attributes hold, and writes the values to the call's log. On a get,
 * the kind fetches from the objects and a `write` or `narrow` here fills the host's output; on a
 * set, a `read` here makes the value that is then stored. The steps share the status in `tAccess`:
 * an error from one step is what the next one finds there. Most functions therefore return a value
 * even after a failure, and the status alone tells whether it counts.
 */
#include "qovnai/properties/valueKinds.h"

#include "qokrxfu/numberConversions.h"
#include "qorusk/reportItems.h"
#include "qovnai/bridge/hostBinding.h"
#include "qovnai/tasks/singleTerminal.h"

namespace nQOVNAI100::nProperties {

namespace {

// Origin for the out-of-memory error that `tVtrOf::read` raises itself when it widens booleans.
constexpr tOrigin kReadBooleans{"nVNConvert", 932};

/// The name of the entry of a value that is in a handle.
const char* handleEntry(const tAccess& call)
{
    // Scalars fall back to "*paramValue" instead, in `logScalar`.
    return call.accessor.valueName ? call.accessor.valueName : "paramValue";
}

/// Converts the result of a get or, after an error, empties the output.
void deliver(tAccess& call, auto convert, auto makeEmpty)
{
    // Taken before `convert`, which can add an error of its own. That keeps a failed get, which
    // always empties the output, apart from a failed conversion, which empties it only if the
    // family asks for that.
    const bool wasRead = call.isClean();
    if (wasRead)
        convert();
    // The `makeEmpty` functions passed in this file are not given the status, so the error that
    // led here stays the one reported.
    if (!wasRead || (!call.isClean() && call.accessor.family.emptiesUnconvertedOutput))
        makeEmpty();
}

template <class tNames, class tCopy>
void writeNames(tAccess& call, const tNames& names, tTextArrayOut* value, tCopy copy)
{
    // The `tScopedRecord` is a temporary that ends with the copy statement, so its work on the
    // status is over before `deliver` checks again.
    deliver(
        call, [&] { copy(names, value, tScopedRecord(call.status)); }, [&] { resizeHostHandleArray(value, 0); });
}

} // namespace

void logScalar(tAccess& call, tLogType type, const void* value, size_t size)
{
    // The size is passed twice because a scalar is one element: element size and total bytes are
    // equal.
    if (value)
        call.log.entry(call.accessor.valueName ? call.accessor.valueName : "*paramValue", type, value, size, size);
}

int32_t narrow(tAccess& call, int64_t value)
{
    // 2147483648 is refused, yet the cast still returns -2147483648, and the getter writes that to
    // the output beside the error.
    if (value > INT32_MAX || value < -INT32_MAX)
        call.fail(kErrorValueDoesNotFit, call.accessor.lines.refusedValue);
    return static_cast<int32_t>(value);
}

uint32_t narrow(tAccess& call, uint64_t value)
{
    if (value > UINT32_MAX)
        call.status.setCode(kErrorValueDoesNotFit);
    return static_cast<uint32_t>(value);
}

uint32_t narrowKeepingWarning(tAccess& call, uint64_t value)
{
    // Only the code changes: the description of a warning stays.
    if (value > UINT32_MAX && call.isClean())
        *call.status.getCodePointer() = kErrorValueDoesNotFit;
    // 4294967297 comes back as 1. The check for a clean status above keeps an earlier error's code
    // from being replaced.
    return static_cast<uint32_t>(value);
}

bool shouldRetry(tStatus2& status)
{
    if (status.getCode() != kErrorWrongClass)
        return false;
    // Without this the second attempt of `tRetried` would start with the first one's error and
    // steps that check for a clean status would be skipped. Other errors stay and end the attempt.
    status.clear();
    return true;
}

void tF64U64::write(tAccess& call, uint64_t count, double* value)
{
    u64_convertToF64(count, value, call.status);
}

uint64_t tF64U64::read(tAccess& call, double value)
{
    // Stays the result if the conversion writes nothing. `set` hands it to the objects without a
    // check, so they must look at the status.
    uint64_t count = 0;
    f64_convertToU64(value, &count, call.status);
    if (call.status.getCode() == kErrorNotAnUnsignedCount) {
        // A status of its own, so that trouble in building the description cannot replace the
        // conversion's error; that error then goes without a description.
        tStatus2 describing;
        tStatus2Description description;
        addPropertyIDReportItem(kReportAttributeID, call.id, description, describing);
        addValueReportItem(kReportRequestedValue, value, description, describing);
        if (describing.isNotFatal())
            call.status.setDescription(description);
    }
    return count;
}

void tTime::logPointer(tAccess& call, const void* value)
{
    call.log.value(call.accessor.valueName, value, tLogType::pointer);
}

void tTime::log(tAccess& call, const tHostTimestamp* value)
{
    timestampWords(value).logResult(call);
}

void logText(tAccess& call, tTextIn text)
{
    call.log.text(handleEntry(call), text.view());
}

void writeText(tAccess& call, const tWideString& text, tTextOut* value)
{
    deliver(
        call, [&] { scopedWstringToLStr(text, value, call.status); }, [&] { setLStrFromCString(value, ""); });
}

tWideString readText(tAccess& call, tTextIn value)
{
    tWideString text;
    convertLStrToWideStringStoredBare(value, text, call.status);
    filterWhiteSpaceW(text, call.status);
    return text;
}

bool namesAtMostOne(tAccess& call, const tWideString& text)
{
    // The origin carries the accessor's own line. On false, `tSingleName::set` stores nothing.
    return checkSingleTerminal(call.id, text, call.origin(call.accessor.lines.refusedValue), call.status);
}

void tJoinedNames::write(tAccess& call, const tNameVector& names, tTextOut* value)
{
    tWideString text;
    // A failure to join is in the status before `writeText` looks, so it empties the output like a
    // failed get, whatever the family says.
    cpVectorToStringWc(names, text, call.status);
    writeText(call, text, value);
}

tNameVector tJoinedNames::read(tAccess& call, tTextIn value)
{
    tNameVector names;
    // `readText` runs before the parser is entered, so the parser gets a status that already holds
    // any conversion error.
    parseColonSyntaxStringToVectorW(readText(call, value), names, call.status);
    return names;
}

void tPath::log(tAccess& call, const tHostPath* value)
{
    tOwnedLStr text;
    // A null pointer is logged as an empty text. A path that cannot be turned into text is not
    // logged, and the status is left alone, so logging cannot fail the call.
    if (!value)
        logText(call, {});
    else if (FPathToFileSystemDSString(*value, text.variable()) == kHostNoError)
        call.log.text("pathStrTemp", tTextIn(text).view());
}

void tPath::write(tAccess& call, const tWideString& text, tHostPath* value)
{
    // After an error the host makes a path of no text. Its own errors become the status as they are.
    tOwnedLStr hostText;
    scopedWstringToLStr(text, hostText, call.status);
    if (const tHostError error = FStringToPath(hostText.handle(), value))
        call.fail(error, call.accessor.lines.refusedValue);
}

// False only when the host cannot give the path's text. A failed conversion of that text returns
// true with the error in the status, and `set` still goes on to store.
bool tPath::read(tAccess& call, tHostPath value, tWideString& text)
{
    tOwnedLStr hostText;
    if (FPathToFileSystemDSString(value, hostText.variable()) != kHostNoError) {
        call.fail(kErrorOperationNotPossible, call.accessor.lines.refusedValue);
        return false;
    }
    convertLStrToWideStringStoredBare(hostText, text, call.status);
    return true;
}

void logNumbers(tAccess& call, tLogType type, int32_t count, std::span<const std::byte> elements, size_t elementSize)
{
    const char* name = handleEntry(call);
    const size_t mostBytes = kLoggedElements * elementSize;
    // The generic accessors log the elements of a long array under the name of its size.
    const bool isRenamed = !call.accessor.valueName && elements.size() >= mostBytes;

    // Enum arrays log their size after the elements, other arrays before. The size entry keeps the
    // plain name in both cases.
    if (type != tLogType::enumArray)
        call.log.size(name, count);
    call.log.entry(isRenamed ? "paramValue.size" : name, type, elements.data(), elementSize,
                   std::min(elements.size(), mostBytes));
    if (type == tLogType::enumArray)
        call.log.size(name, count);
}

template <class T, tLogType kType, class tHost>
void tVtrOf<T, kType, tHost>::write(tAccess& call, const tVector<T>& numbers, tArrayOut<tHost>* value)
{
    const auto convert = [&] {
        if constexpr (kType == tLogType::booleanArray)
            copyVectorBoolToHostArray(numbers, value, tScopedRecord(call.status));
        else
            convertVectorToHostArray(numbers, value, call.status);
    };
    deliver(call, convert, [&] { emptyHostArray(value); });
}

template <class T, tLogType kType, class tHost>
tVector<T> tVtrOf<T, kType, tHost>::read(tAccess& call, tArrayIn<tHost> value)
{
    tVector<T> numbers;
    if constexpr (kType != tLogType::booleanArray)
        convertHostArrayToVector(value, numbers, call.status);
    else if (call.isClean() && !numbers.assign(value.view().begin(), value.view().end()))
        setStatus(call.status, kErrorOutOfMemory, kReadBooleans);
    return numbers;
}

// The definitions above are visible only here, so a new combination of element, log type and host
// type needs its own line or it will not link.
template struct tVtrOf<double>;
template struct tVtrOf<int32_t>;
template struct tVtrOf<uint32_t>;
template struct tVtrOf<uint8_t>;
template struct tVtrOf<int32_t, tLogType::enumArray>;
template struct tVtrOf<uint32_t, tLogType::booleanArray, uint8_t>;

void tWstringVtr::log(tAccess& call, const tTextArrayOut* value)
{
    // The entry is made even for a null pointer, whereas number arrays that do not exist are not
    // logged.
    call.log.array(handleEntry(call), orEmpty(value).current());
}

void tWstringVtr::log(tAccess& call, const tTextArrayIn* value)
{
    call.log.array(handleEntry(call), orEmpty(value));
}

void tWstringVtr::write(tAccess& call, const tNameVector& names, tTextArrayOut* value)
{
    writeNames(call, names, value, copyWideStringVectorToLStrArray);
}

void tWstringVtr::write(tAccess& call, const tNameList& names, tTextArrayOut* value)
{
    writeNames(call, names, value, copyWideStringListToLStrArray);
}

tNameVector tWstringVtr::read(tAccess& call, tTextArrayIn value)
{
    tNameVector names;
    convertLStrArrayToWideStringVector(value, names, call.status);
    return names;
}

} // namespace nQOVNAI100::nProperties
