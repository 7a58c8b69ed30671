// The descriptors that all areas share. An export names each of its parameters with one of the functions below; the
// first argument is the name of the log entry, or `kUnlogged`.
//
// A descriptor that can fail takes, last, the line that its status carries: `trimmedText("deviceID", device,
// 386_line)`.
#pragma once

#include "qokrxfu/channelStrings.h"
#include "qomarlock/nParseUtilities.h"
#include "qovnai/bridge/tCall.h"
#include "qowexutils/hostArrays.h"
#include "qowexutils/timestamps.h"

namespace nQOVNAI100 {

/// A line of the call's source (see `tOrigin`).
struct tLine {
    uint32_t number = 0;
};

consteval tLine operator""_line(unsigned long long number)
{
    return {static_cast<uint32_t>(number)};
}

// ---- Numbers: they reach the framework unchanged and unchecked.

template <class T>
struct tNumber : tDescriptor {
    const char* name;
    T value;
    tLogType type;

    void logParameter(tCall& call) const { call.log.value(name, value, type); }
    T argument() const { return value; }
};

template <class T>
tNumber<T> number(const char* name, T value, tLogType type = tLogTypeOf<T>::kScalar)
{
    return {{}, name, value, type};
}

/// One byte or four, as it comes.
template <class T>
tNumber<T> boolean(const char* name, T value)
{
    return {{}, name, value, tLogType::boolean};
}

/// A pointer or refnum of which the log shows the value itself.
template <class T>
tNumber<T> address(const char* name, T value)
{
    return {{}, name, value, tLogType::pointer};
}

struct tEnumeration : tDescriptor {
    const char* name;
    tAttributeID attribute;
    tEnumValue value;

    void logParameter(tCall& call) const;
    tEnumValue argument() const { return value; }
};

/// Logged together with the attribute that it configures, by which the logger knows the value's name.
inline tEnumeration enumeration(const char* name, tAttributeID attribute, std::integral auto value)
{
    return {{}, name, attribute, static_cast<tEnumValue>(value)};
}

struct tValueName {
    tEnumValue value;
    const char* name;
};

/// The value's name in the table.
const char* nameOfValue(tEnumValue value, std::span<const tValueName> names, const char* otherwise = "");

struct tNamedValue : tDescriptor {
    const char* name;
    std::span<const tValueName> names;
    const char* otherwise;
    tEnumValue value;

    void logParameter(tCall& call) const;
    tEnumValue argument() const { return value; }
};

/// Logged as text: its name in the table.
inline tNamedValue namedValue(const char* name, std::span<const tValueName> names, std::integral auto value,
                              const char* otherwise = "")
{
    return {{}, name, names, otherwise, static_cast<tEnumValue>(value)};
}

// ---- Text in: the framework receives a wide string, and the log the text as it came.

struct tText : tDescriptor {
    using tTreatment = void (*)(tWideString&, tStatus2&);

    const char* name;
    tTextIn text;
    /// Applied after the conversion; may be null.
    tTreatment treatment;
    tLine line;
    /// What a failure to store the wide text names when it has no line, the converter's origin; null for the line of
    /// the call's own source.
    const tOrigin* unlinedStorage;
    tWideString wide{};

    void logParameter(tCall& call) const;
    void convert(tCall& call);
    const tWideString& argument() const { return wide; }

    tOrigin storageOrigin(const tCall& call) const
    {
        return unlinedStorage ? *unlinedStorage : call.origin(line.number);
    }
};

/// A text with a line fails at that line of the call's source, one without at the converter's.
constexpr const tOrigin* unlinedStorageOf(tLine line)
{
    return line.number ? nullptr : &kWideStringStorage;
}

inline tText text(const char* name, tTextIn text, tLine line = {})
{
    return {{}, name, text, nullptr, line, unlinedStorageOf(line)};
}

/// Through the library's `trimWhitespace`.
inline tText trimmedText(const char* name, tTextIn text, tLine line = {})
{
    return {{}, name, text, trimWhitespace, line, unlinedStorageOf(line)};
}

/// Through the framework's `filterWhiteSpaceW`.
inline tText filteredText(const char* name, tTextIn text, tLine line = {})
{
    return {{}, name, text, filterWhiteSpaceW, line, unlinedStorageOf(line)};
}

struct tBareStoredText : tText {
    void convert(tCall& call);
};

/// A text that, when it cannot be stored, is reported by the bare code alone.
inline tBareStoredText storedBare(tText text)
{
    return {std::move(text)};
}

struct tPassword : tText {
    void logParameter(tCall& call) const { call.log.text(name, {}); }
};

/// Trimmed. Its log entry has the name and no text.
inline tPassword password(const char* name, tTextIn text, tLine line = {})
{
    return {trimmedText(name, text, line)};
}

struct tSplitText : tText {
    tNameVector names{};

    void convert(tCall& call);
    const tNameVector& argument() const { return names; }
};

/// The text, split by the framework into single names.
inline tSplitText split(tText text)
{
    return {std::move(text)};
}

struct tNarrowText : tDescriptor {
    using tTreatment = void (*)(tString&, tStatus2&);

    const char* name;
    tTextIn text;
    tTreatment treatment;
    /// As for `tText`.
    const tOrigin* unlinedStorage = &kNarrowStringStorage;
    tString narrow{};

    void logParameter(tCall& call) const { call.log.text(name, text.view()); }
    void convert(tCall& call);
    const tString& argument() const { return narrow; }
};

/// The framework receives the bytes as they are, after the treatment if there is one.
inline tNarrowText narrowText(const char* name, tTextIn text, tNarrowText::tTreatment treatment = nullptr)
{
    return {{}, name, text, treatment};
}

/// For the families whose own source names a text that cannot be stored: a text that would name the converter names
/// the call's source instead. Any other parameter passes as it is.
template <class tParameter>
tParameter&& storedAsOwn(tParameter&& parameter)
{
    if constexpr (std::is_base_of_v<tText, std::remove_cvref_t<tParameter>> ||
                  std::is_base_of_v<tNarrowText, std::remove_cvref_t<tParameter>>)
        parameter.unlinedStorage = nullptr;
    return std::forward<tParameter>(parameter);
}

// ---- Arrays in: the framework receives a vector.

template <class T>
struct tArray : tDescriptor {
    const char* name;
    tArrayIn<T> array;
    tVector<T> values{};

    void logParameter(tCall& call) const { call.log.array(name, array); }
    void convert(tCall& call) { convertHostArrayToVector(array, values, call.status); }
    const tVector<T>& argument() const { return values; }
};

template <class T>
tArray<T> array(const char* name, tArrayIn<T> array)
{
    return {{}, name, array};
}

struct tTextArray : tDescriptor {
    const char* name;
    tTextArrayIn array;
    tOrigin storage;
    tNameVector texts{};

    void logParameter(tCall& call) const { call.log.array(name, array); }
    void convert(tCall& call) { convertLStrArrayToWideStringVector(array, texts, call.status, storage); }
    const tNameVector& argument() const { return texts; }
};

inline tTextArray textArray(const char* name, tTextArrayIn array, tOrigin storage = nHostArray::kReadNames)
{
    return {{}, name, array, storage};
}

template <class tArrayDescriptor>
struct tParallelArray : tArrayDescriptor {
    bool allArePresent;

    void convert(tCall& call)
    {
        if (allArePresent)
            tArrayDescriptor::convert(call);
    }
};

/// An array that means nothing without others: it is always logged, but the framework may receive it empty.
template <class tArrayDescriptor>
tParallelArray<tArrayDescriptor> onlyIf(bool allArePresent, tArrayDescriptor array)
{
    return {std::move(array), allArePresent};
}

// ---- Scalar results. A null pointer has no log entry.

template <class T>
struct tHandedThrough : tDescriptor {
    const char* name;
    T* pointer;
    tLogType type;

    T* argument() const { return pointer; }
    void logResult(tCall& call) const
    {
        if (pointer)
            call.log.value(name, *pointer, type);
    }
};

/// The framework receives the caller's pointer, null or not.
template <class T>
tHandedThrough<T> handedThrough(const char* name, T* pointer, tLogType type = tLogTypeOf<T>::kScalar)
{
    return {{}, name, pointer, type};
}

template <class T>
struct tResult : tHandedThrough<T> {
    tLine line;

    bool check(tCall& call) { return call.checkPointer(this->pointer, line.number); }
    T& argument() const { return *this->pointer; }
};

/// The framework writes into the caller's variable, which must exist.
template <class T>
tResult<T> result(const char* name, T* pointer, tLine line = {}, tLogType type = tLogTypeOf<T>::kScalar)
{
    return {handedThrough(name, pointer, type), line};
}

struct tOptionalFlag : tHandedThrough<uint8_t> {
    uint32_t flag = 0;

    uint32_t& argument() { return flag; }
    void writeBack(tCall&)
    {
        if (pointer)
            *pointer = flag != 0;
    }
};

/// The framework answers in 32 bits and the caller, if it asked, gets 0 or 1 in a byte, whatever the status.
inline tOptionalFlag optionalFlag(const char* name, uint8_t* pointer)
{
    return {handedThrough(name, pointer)};
}

// ---- Results in handles: the framework fills a string or vector, which is written back unless the call failed.

struct tTextResult : tDescriptor {
    const char* name;
    tTextTarget target;
    bool lacksPointer;
    tWideString wide{};

    bool check(tCall& call) { return !lacksPointer || call.checkPointer(nullptr); }
    tWideString& argument() { return wide; }
    void writeBack(tCall& call) { scopedWstringToLStr(wide, target, call.status); }
    void logResult(tCall& call) const { call.log.text(name, target.current().view()); }
};

inline tTextResult textResult(const char* name, tTextOut text)
{
    return {{}, name, text, false};
}

inline tTextResult textResult(const char* name, tTextOut* text)
{
    return {{}, text ? name : kUnlogged, text, !text};
}

/// `tTarget` is a `tArrayOut<T>` or a pointer to one.
template <class T, class tTarget>
struct tArrayResult : tDescriptor {
    const char* name;
    tTarget target;
    tVector<T> values{};

    bool check(tCall& call)
    {
        if constexpr (std::is_pointer_v<tTarget>)
            return call.checkPointer(target);
        return true;
    }
    tVector<T>& argument() { return values; }
    void writeBack(tCall& call) { convertVectorToHostArray(values, target, call.status); }
    void logResult(tCall& call) const
    {
        if constexpr (std::is_pointer_v<tTarget>)
            call.log.array(name, orEmpty(target).current());
        else
            call.log.array(name, target.current());
    }
};

/// A null handle is noticed when the results are written back.
template <class T>
tArrayResult<T, tArrayOut<T>> arrayResult(const char* name, tArrayOut<T> array)
{
    return {{}, name, array};
}

template <class T>
tArrayResult<T, tArrayOut<T>*> arrayResult(const char* name, tArrayOut<T>* array)
{
    return {{}, name, array};
}

struct tTextArrayResult : tDescriptor {
    const char* name;
    tTextArrayOut* target;
    tNameVector texts{};

    // A null pointer is the converter's to report.
    tNameVector& argument() { return texts; }
    void writeBack(tCall& call) { convertWideStringVectorToLStrArray(texts, target, call.status); }
    void logResult(tCall& call) const { call.log.array(name, orEmpty(target).current()); }
};

inline tTextArrayResult textArrayResult(const char* name, tTextArrayOut* array)
{
    return {{}, name, array};
}

// ---- Entries that are only logged.

/// The task's name, read under a short hold of its lock; "_invalidTask" for none, empty when it cannot be read.
void getTaskNameForLog(const tTask* task, tString& name);

struct tTaskName : tDescriptor {
    const tTask* task;
    bool mayLock;

    void logParameter(tCall& call) const;
};

/// "taskName", left out when it is empty. Log it before taking the task's lock.
inline tTaskName taskName(const tTask* task)
{
    return {{}, task, true};
}

/// For an export that does not take the lock for its work, and so must not wait for it to log.
inline tTaskName taskNameWithoutLock(const tTask* task)
{
    return {{}, task, false};
}

struct tTimestampIn : tDescriptor {
    const char* name;
    const tHostTimestamp* pointer;

    void logParameter(tCall& call) const { address(pointer ? name : kUnlogged, pointer).logParameter(call); }
    bool check(tCall& call) const { return call.checkPointer(pointer); }
    tZJTimeAbsolute argument() const { return toAbsoluteTime(*pointer); }
};

/// It must exist. The log shows its address.
inline tTimestampIn timestampIn(const char* name, const tHostTimestamp* pointer)
{
    return {{}, name, pointer};
}

struct tTimestampWords : tDescriptor {
    const tHostTimestamp* timestamp;

    void logResult(tCall& call) const;
};

/// Among the results: the four 32-bit words of the timestamp, if there is one.
inline tTimestampWords timestampWords(const tHostTimestamp* timestamp)
{
    return {{}, timestamp};
}

/// "extendedErrorInfoForQuillon": an error report made for the logger; empty when there is nothing to report.
struct errorReport : tDescriptor {
    static constexpr char kName[] = "extendedErrorInfoForQuillon";

    void logResult(tCall& call) const;
};

/// What the caller's error output holds when the results are logged, which is before the frame fills it.
struct errorTextAsGiven : tDescriptor {
    explicit errorTextAsGiven(const char* entryName) : name(entryName) {}
    void logResult(tCall& call) const { call.log.text(name, call.errorText().view()); }

    const char* name;
};

template <class tInner>
struct tLoggedParameter : tDescriptor {
    tInner inner;

    void logParameter(tCall& call) const { inner.logParameter(call); }
};

/// An input that is logged here and does not reach the framework, or reaches it from another place in the list.
template <class tInner>
tLoggedParameter<tInner> loggedOnly(tInner inner)
{
    return {{}, std::move(inner)};
}

template <class tInner>
struct tLoggedResult : tDescriptor {
    tInner inner;

    void logResult(tCall& call) const { inner.logParameter(call); }
};

/// The entry of an input, among the results. A text shows what its handle holds by then.
template <class tInner>
tLoggedResult<tInner> loggedAsResult(tInner inner)
{
    return {{}, std::move(inner)};
}

} // namespace nQOVNAI100
