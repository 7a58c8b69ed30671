// The kinds of value that a property can have. A kind names what the host passes (`tOutput`, `tInput`) and the class
// of the attribute (`tClass`), and carries a value between the two.
#pragma once

#include "qotov/tAttribute.h"
#include "qovnai/properties/tAccess.h"
#include "qowexutils/hostArrays.h"

namespace nQOVNAI100::nProperties {

/// What a kind does unless it says otherwise.
template <class tAttributeClass, class tHostOutput, class tHostInput = tHostOutput>
struct tKind {
    using tClass = tAttributeClass;
    using tOutput = tHostOutput;
    using tInput = tHostInput;

    static constexpr bool kChecksOutput = true;

    static void logPointer(tAccess&, const void*) {}
    /// Happens even when the task cannot be locked.
    static void preset(tOutput&) {}

    static void reset(tAccess&, const auto& objects) { objects.template reset<tClass>(); }

protected:
    /// Zero or empty when the objects give nothing.
    static auto fetch(const auto& objects)
    {
        tValueOf<tClass> value{};
        objects.template get<tClass>(value);
        return value;
    }
    static void store(const auto& objects, const auto& value) { objects.template set<tClass>(value); }
};

/// For the resets that do not depend on a class.
using tNoValue = tKind<void, char>;

// ---- Numbers.

void logScalar(tAccess& call, tLogType type, const void* value, size_t size);

/// The objects work on the caller's variable, so it keeps what it held unless they write to it.
template <class tAttributeClass, tLogType kType, class tHost = tValueOf<tAttributeClass>>
struct tScalar : tKind<tAttributeClass, tHost> {
    static void log(tAccess& call, const tHost* value) { logScalar(call, kType, value, sizeof *value); }
    static void get(tAccess&, const auto& objects, tHost* value) { objects.template get<tAttributeClass>(*value); }
    static void set(tAccess&, const auto& objects, const tHost& value) { objects.template set<tAttributeClass>(value); }
};

template <class tBase, int kPreset>
struct tPreset : tBase {
    static void preset(typename tBase::tOutput& value) { value = kPreset; }
};

using tF64AsIs = tScalar<tF64Attribute, tLogType::f64>;
using tI32AsIs = tScalar<tI32Attribute, tLogType::i32>;
using tU32AsIs = tScalar<tU32Attribute, tLogType::unsignedInteger>;
using tU32LoggedAsSigned = tScalar<tU32Attribute, tLogType::i32>;
using tUnits = tI32AsIs;

using tF64 = tPreset<tF64AsIs, 0>;
using tU32 = tPreset<tU32AsIs, 0>;
using tU64 = tPreset<tScalar<tU64Attribute, tLogType::u64>, 0>;
using tEnum = tPreset<tScalar<tI32Attribute, tLogType::enumValue>, -1>;
using tF64Observable = tPreset<tScalar<tF64ObservableAttribute, tLogType::f64>, 0>;
using tEnumObservable = tPreset<tScalar<tI32ObservableAttribute, tLogType::enumValue>, -1>;

struct tBool : tScalar<tU32Attribute, tLogType::boolean, uint8_t> {
    static void get(tAccess&, const auto& objects, uint8_t* value) { *value = fetch(objects) != 0; }
    static void set(tAccess&, const auto& objects, uint8_t value) { store(objects, uint32_t{value != 0}); }
};

// The low 32 bits, with an error when they are not the whole value. -2147483648 counts as too small. The unsigned
// error is a bare code; the buffer sizes only change the code, so that a warning's description stays.
int32_t narrow(tAccess& call, int64_t value);
uint32_t narrow(tAccess& call, uint64_t value);
uint32_t narrowKeepingWarning(tAccess& call, uint64_t value);

/// 32 bits in the host and 64 in the attribute.
template <class tWideClass, tLogType kType, class tHost, tHost (*kNarrow)(tAccess&, tValueOf<tWideClass>) = narrow>
struct tNarrowed : tPreset<tScalar<tWideClass, kType, tHost>, 0> {
    static void get(tAccess& call, const auto& objects, tHost* value)
    {
        *value = kNarrow(call, tNarrowed::fetch(objects));
    }
    static void set(tAccess&, const auto& objects, tHost value)
    {
        tNarrowed::store(objects, tValueOf<tWideClass>{value});
    }
};

using tU32U64 = tNarrowed<tU64Attribute, tLogType::unsignedInteger, uint32_t>;
using tBufferSize = tNarrowed<tU64Attribute, tLogType::unsignedInteger, uint32_t, narrowKeepingWarning>;

/// Clears the status when it says that the attribute is of another class.
bool shouldRetry(tStatus2& status);

/// The host does not know which of its integers the driver holds in 64 bits.
template <class tFirst, class tSecond>
struct tRetried : tFirst {
    static void get(tAccess& call, const auto& objects, typename tFirst::tOutput* value)
    {
        tFirst::get(call, objects, value);
        if (shouldRetry(call.status))
            tSecond::get(call, objects, value);
    }
    static void set(tAccess& call, const auto& objects, typename tFirst::tInput value)
    {
        tFirst::set(call, objects, value);
        if (shouldRetry(call.status))
            tSecond::set(call, objects, value);
    }
    static void reset(tAccess& call, const auto& objects)
    {
        tFirst::reset(call, objects);
        if (shouldRetry(call.status))
            tSecond::reset(call, objects);
    }
};

using tI32OrI64 = tRetried<tPreset<tI32AsIs, 0>, tNarrowed<tI64Attribute, tLogType::i32, int32_t>>;
using tU32OrU64 = tRetried<tU32, tU32U64>;

/// A count that is too large for the host's integers.
struct tF64U64 : tPreset<tScalar<tU64Attribute, tLogType::f64, double>, 0> {
    static void get(tAccess& call, const auto& objects, double* value) { write(call, fetch(objects), value); }
    static void set(tAccess& call, const auto& objects, double value) { store(objects, read(call, value)); }

    static void write(tAccess& call, uint64_t count, double* value);
    static uint64_t read(tAccess& call, double value);
};

/// A failed get gives the time zero. The log shows the pointer, under the value's name, and the four 32-bit words.
struct tTime : tKind<tTimeAttribute, tHostTimestamp> {
    static void logPointer(tAccess& call, const void* value);
    static void log(tAccess& call, const tHostTimestamp* value);

    static void get(tAccess&, const auto& objects, tHostTimestamp* value)
    {
        const tZJTimeAbsolute time = fetch(objects);
        *value = toHostTimestamp(time);
    }
    static void set(tAccess&, const auto& objects, const tHostTimestamp& value)
    {
        store(objects, toAbsoluteTime(value));
    }
};

// ---- Values in handles. A get that fails leaves its output empty, unless it never came to ask the objects.

void logText(tAccess& call, tTextIn text);
void writeText(tAccess& call, const tWideString& text, tTextOut* value);
/// Without the white space at its ends. A value that cannot be stored is the bare code.
tWideString readText(tAccess& call, tTextIn value);

template <class tAttributeClass>
struct tTextOf : tKind<tAttributeClass, tTextOut, tTextIn> {
    static void log(tAccess& call, const auto* value)
    {
        if (value)
            logText(call, {value->handle});
    }
    static void get(tAccess& call, const auto& objects, tTextOut* value)
    {
        writeText(call, tTextOf::fetch(objects), value);
    }
    static void set(tAccess& call, const auto& objects, tTextIn value)
    {
        tTextOf::store(objects, readText(call, value));
    }
};

using tWstring = tTextOf<tWstringAttribute>;
using tWstringScale = tTextOf<tWstringScaleAttribute>;
using tWstringObservable = tTextOf<tWstringObservableAttribute>;
using tWstringObservableChan = tTextOf<tWstringObservableChanAttribute>;

/// False, with an error, when the text names more than one terminal or channel.
bool namesAtMostOne(tAccess& call, const tWideString& text);

template <class tBase>
struct tSingleName : tBase {
    static void set(tAccess& call, const auto& objects, tTextIn value)
    {
        if (const tWideString text = readText(call, value); namesAtMostOne(call, text))
            tBase::store(objects, text);
    }
};

using tTerminal = tSingleName<tWstring>;
using tTerminalObservable = tSingleName<tWstringObservable>;

/// A list of names that the host holds as one text.
struct tJoinedNames : tTextOf<tWstringVtrAttribute> {
    static void get(tAccess& call, const auto& objects, tTextOut* value) { write(call, fetch(objects), value); }
    static void set(tAccess& call, const auto& objects, tTextIn value) { store(objects, read(call, value)); }

    static void write(tAccess& call, const tNameVector& names, tTextOut* value);
    static tNameVector read(tAccess& call, tTextIn value);
};

/// The objects convert the text themselves, so a get that fails leaves its output alone.
struct tHostText : tTextOf<void> {
    static void get(tAccess&, const auto& objects, tTextOut* value) { objects.template get<void>(value); }
    static void set(tAccess&, const auto& objects, tTextIn value) { store(objects, value); }
};

/// The attribute holds the path's text as the file system knows it.
struct tPath : tKind<tWstringAttribute, tHostPath> {
    static void log(tAccess& call, const tHostPath* value);

    static void get(tAccess& call, const auto& objects, tHostPath* value) { write(call, fetch(objects), value); }
    static void set(tAccess& call, const auto& objects, tHostPath value)
    {
        if (tWideString text; read(call, value, text))
            store(objects, text);
    }

    static void write(tAccess& call, const tWideString& text, tHostPath* value);
    static bool read(tAccess& call, tHostPath value, tWideString& text);
};

/// `count` is the array's own; `elements` are the bytes of those that it has.
void logNumbers(tAccess& call, tLogType type, int32_t count, std::span<const std::byte> elements, size_t elementSize);

template <class T, tLogType kType = tLogTypeOf<T>::kArray, class tHost = T>
struct tVtrOf : tKind<tAttribute<tVector<T>>, tArrayOut<tHost>, tArrayIn<tHost>> {
    static void log(tAccess& call, const auto* value)
    {
        if (const tArrayIn<tHost> array{orEmpty(value).handle}; array.exists())
            logNumbers(call, kType, (*array.handle)->size, std::as_bytes(array.view()), sizeof(tHost));
    }
    static void get(tAccess& call, const auto& objects, tArrayOut<tHost>* value)
    {
        write(call, tVtrOf::fetch(objects), value);
    }
    static void set(tAccess& call, const auto& objects, tArrayIn<tHost> value)
    {
        tVtrOf::store(objects, read(call, value));
    }

    static void write(tAccess& call, const tVector<T>& numbers, tArrayOut<tHost>* value);
    static tVector<T> read(tAccess& call, tArrayIn<tHost> value);
};

// valueKinds.cpp compiles the conversions of these.
using tF64Vtr = tVtrOf<double>;
using tI32Vtr = tVtrOf<int32_t>;
using tU32Vtr = tVtrOf<uint32_t>;
using tU8Vtr = tVtrOf<uint8_t>;
using tEnumVtr = tVtrOf<int32_t, tLogType::enumArray>;
/// The bytes are widened and cut as they are, not made 0 or 1.
using tBoolVtr = tVtrOf<uint32_t, tLogType::booleanArray, uint8_t>;

/// The elements are not trimmed.
struct tWstringVtr : tKind<tWstringVtrAttribute, tTextArrayOut, tTextArrayIn> {
    static void log(tAccess& call, const tTextArrayOut* value);
    static void log(tAccess& call, const tTextArrayIn* value);

    static void get(tAccess& call, const auto& objects, tTextArrayOut* value) { write(call, fetch(objects), value); }
    static void set(tAccess& call, const auto& objects, tTextArrayIn value) { store(objects, read(call, value)); }

    static void write(tAccess& call, const tNameVector& names, tTextArrayOut* value);
    static void write(tAccess& call, const tNameList& names, tTextArrayOut* value);
    static tNameVector read(tAccess& call, tTextArrayIn value);
};

/// Names that the framework gives as `tNames`. It is asked even when there is no output, which then counts as an
/// array that cannot be made.
template <class tNames>
struct tUncheckedNames : tWstringVtr {
    static constexpr bool kChecksOutput = false;

    static void get(tAccess& call, const auto& objects, tTextArrayOut* value)
    {
        tNames names;
        objects.template get<void>(names);
        write(call, names, value);
    }
};

} // namespace nQOVNAI100::nProperties
