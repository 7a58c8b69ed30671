// The record of one call in the API call logger.
#pragma once

#include <algorithm>

#include "QuillonLog/QuillonLog.h"
#include "qorusk/status.h"
#include "qovnai/types.h"

namespace nQOVNAI100 {

enum class tLogType : uint32_t {
    unsignedInteger = 1,
    i32 = 3,
    u16 = 5,
    u8 = 9,
    pointer = 15,
    f64 = 19,
    boolean = 21,
    booleanArray = 22,
    functionStatus = 23,
    u32Array = 65,
    i32Array = 66,
    u16Array = 67,
    i16Array = 68,
    u8Array = 69,
    i8Array = 70,
    text = 79,
    /// The few doubles that the logger shows in a form of their own: some time-outs, a shunt resistor, a waveform's dt.
    specialF64 = 81,
    f64Array = 92,
    u64 = 95,
    attributeOfSet = 99,
    attributeOfGet = 100,
    enumValue = 101,
    enumArray = 102,
    /// The pair of attribute identifier and value.
    enumParameter = 103,
};

/// The usual type codes of a `T` and of an array of them.
template <class T>
struct tLogTypeOf;

template <tLogType kOne, tLogType kMany>
struct tLogTypes {
    static constexpr tLogType kScalar = kOne;
    static constexpr tLogType kArray = kMany;
};

// clang-format off
template <> struct tLogTypeOf<uint8_t> : tLogTypes<tLogType::u8, tLogType::u8Array> {};
template <> struct tLogTypeOf<uint16_t> : tLogTypes<tLogType::u16, tLogType::u16Array> {};
template <> struct tLogTypeOf<uint32_t> : tLogTypes<tLogType::unsignedInteger, tLogType::u32Array> {};
template <> struct tLogTypeOf<int32_t> : tLogTypes<tLogType::i32, tLogType::i32Array> {};
template <> struct tLogTypeOf<double> : tLogTypes<tLogType::f64, tLogType::f64Array> {};
template <> struct tLogTypeOf<uint64_t> { static constexpr tLogType kScalar = tLogType::u64; };
template <> struct tLogTypeOf<int8_t> { static constexpr tLogType kArray = tLogType::i8Array; };
template <> struct tLogTypeOf<int16_t> { static constexpr tLogType kArray = tLogType::i16Array; };
// clang-format on

/// Only the beginning of an array is logged.
inline constexpr size_t kLoggedElements = 8;
inline constexpr size_t kLoggedStrings = 5;

/// The name of an entry that is made of two pieces, cut at 31 characters.
class tLogLabel {
public:
    tLogLabel(const char* name, const char* suffix);
    /// "name[index]", for an index below `kLoggedStrings`.
    static tLogLabel ofElement(const char* name, size_t index);

    operator const char*() const { return _text; }

private:
    char _text[32];
};

/// Logging is on for a call when the word that this points to is not zero at its start.
extern MODULE_LOCAL std::atomic<const std::atomic<uint32_t>*> callLoggerMode;

/// Whether the logger's word is not zero. Every export asks, so on x86 the word is compared where it lies: the
/// compiler would load an atomic word into a register first. An aligned word is read whole either way.
inline bool isLoggerOn(const std::atomic<uint32_t>& word)
{
#if defined(__x86_64__) && defined(__GCC_ASM_FLAG_OUTPUTS__)
    static_assert(sizeof(word) == sizeof(uint32_t) && alignof(std::atomic<uint32_t>) == alignof(uint32_t));
    bool isOn = false;
    asm("cmpl $0, %1" : "=@ccne"(isOn) : "m"(word));
    return isOn;
#else
    return word.load(std::memory_order_relaxed) != 0;
#endif
}

/// Looks for the logger, once in the life of the process, and aims `callLoggerMode`. Reports nothing.
void initCallLogger(const tStatusRecord& callerRecord);

/// Numbers and counts the entries: those before `endParameters` are parameters, those after it results. Write entries
/// only to a record that is open. An entry without a name is left out.
class tLogRecord {
public:
    /// Without an API name the record is never open.
    explicit tLogRecord(const char* apiName)
    {
        if (opensFor(apiName)) [[unlikely]]
            start(apiName);
    }
    tLogRecord(const tLogRecord&) = delete;
    tLogRecord& operator=(const tLogRecord&) = delete;

    bool isOpen() const { return _cookie != 0; }

    /// Whether a record of that name, made now, would open.
    static bool opensFor(const char* apiName)
    {
        return apiName && isLoggerOn(*callLoggerMode.load(std::memory_order_acquire));
    }
    /// Opens a record that was made closed, when the logger still takes one.
    void start(const char* apiName)
    {
        _count = 0;
        _atResults = false;
        _cookie = open(apiName);
    }

    void entry(const char* name, tLogType type, const void* data, size_t elementSize, size_t totalSize);
    void text(const char* name, std::string_view text);

    template <class T>
    void value(const char* name, const T& value, tLogType type = tLogTypeOf<T>::kScalar)
    {
        entry(name, type, &value, sizeof(T), sizeof(T)); // NOLINT(bugprone-sizeof-expression): pointers are logged too
    }

    /// "name.size"
    void size(const char* name, int32_t size);

    /// The first elements.
    template <class T>
    void elements(const char* name, std::span<const T> elements, tLogType type = tLogTypeOf<T>::kArray)
    {
        entry(name, type, elements.data(), sizeof(T), sizeof(T) * std::min(elements.size(), kLoggedElements));
    }

    // The sizes, then the first elements. A missing array has no entries.

    template <class T>
    void array(const char* name, tArrayIn<T> array, tLogType type = tLogTypeOf<T>::kArray)
    {
        if (array.exists()) {
            size(name, (*array.handle)->size);
            elements(name, array.view(), type);
        }
    }

    template <class T>
    void array(const char* name, tArray2DIn<T> array, tLogType type = tLogTypeOf<T>::kArray)
    {
        if (array.exists()) {
            value(tLogLabel(name, ".size[0]"), (*array.handle)->rows);
            value(tLogLabel(name, ".size[1]"), (*array.handle)->columns);
            elements(name, array.view(), type);
        }
    }

    /// Here the size comes last.
    void enumArray(const char* name, tArrayIn<int32_t> array);

    void array(const char* name, tTextArrayIn array);
    void array(const char* name, tArrayIn<tTextOut> array);

    void endParameters();
    /// Logs the status and closes the record.
    void endResults(int32_t code);

private:
    /// The cookie of a new record, or 0. Takes no `this`, so that the caller knows the cookie without reading it back.
    static tQuillonCookie open(const char* apiName);

    tQuillonCookie _cookie = 0;
    // Set when the record opens: a record that is not open costs one word.
    uint32_t _count;
    bool _atResults;
};

} // namespace nQOVNAI100
