// Arguments and scripted results in a form that tests can write down and compare: as text.
#pragma once

#include <charconv>
#include <concepts>
#include <ostream>
#include <string>
#include <vector>

#include "qozubu/containers.h"
#include "qozubu/tZJTimeAbsolute.h"
#include "standin/journal/linkage.h"
#include "vnrt/types.h"

namespace nStandIn {

JOURNAL_API std::string toUTF8(std::u16string_view text);
JOURNAL_API std::u16string fromUTF8(std::string_view text);

template <class T>
concept tScalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// A number, a text or a list of values. Numbers read as their shortest decimal, lists as "[a, b]".
struct tValue {
    tValue() = default;
    // The constructors are implicit so that literals and numbers can stand directly in a braced
    // list, as in the call of listOf for a time. A null pointer is not allowed here.
    tValue(const char* value) : text(value) {}
    tValue(std::string value) : text(std::move(value)) {}
    template <tScalar T>
    tValue(T value)
    {
        // Unary plus promotes bool and the character types to int, so true reads as 1 and 'A' as
        // 65. Enumerations read as their underlying number.
        char digits[32];
        if constexpr (std::is_enum_v<T>)
            text.assign(digits, std::to_chars(digits, std::end(digits), std::underlying_type_t<T>(value)).ptr);
        else
            text.assign(digits, std::to_chars(digits, std::end(digits), +value).ptr);
    }

    // The sign picks the parser so that both 64-bit ranges fit: "-5" goes through stoll,
    // "18446744073709551615" through stoull. Text that does not begin with a number throws
    // std::invalid_argument, and a narrower T is reached by a plain cast.
    template <tScalar T>
    T as() const
    {
        if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(std::stod(text));
        else
            return text.starts_with('-') ? static_cast<T>(std::stoll(text)) : static_cast<T>(std::stoull(text));
    }

    // Only the text counts, so the number 1 equals "1" and a list equals its written form "[1,
    // 2]".
    bool operator==(const tValue& other) const { return text == other.text; }
    friend std::ostream& operator<<(std::ostream& out, const tValue& value) { return out << value.text; }

    std::string text;
    /// The elements of a list.
    std::vector<tValue> items;
};

JOURNAL_API tValue listOf(std::vector<tValue> items);

/// How a `T` becomes a value (`toValue`) and, if it can be a result, takes one (`fromValue`). Specialise it for a type
/// of your own; one without a specialisation reads as "object".
template <class T>
struct tValueTraits {
    static tValue toValue(const T&) { return "object"; }
};

// Whatever tValue can be constructed from bypasses the traits, which is why the scalar
// specialisation needs no toValue.
template <class T>
tValue toValue(const T& value)
{
    if constexpr (std::is_constructible_v<tValue, const T&>)
        return tValue(value);
    else
        return tValueTraits<T>::toValue(value);
}

// Holds only for types whose traits have a fromValue, so plain pointers and unspecialised types
// cannot be scripted results.
template <class T>
concept tScriptable = requires(const tValue& value, T& result)
{
    tValueTraits<T>::fromValue(value, result);
};

template <tScalar T>
struct tValueTraits<T> {
    static void fromValue(const tValue& value, T& result) { result = value.as<T>(); }
};

template <class T>
struct tValueTraits<T*> {
    // The address is left out, which keeps the text equal from one run to the next.
    static tValue toValue(const T* pointer) { return pointer ? "object" : "null"; }
};

template <>
struct tValueTraits<LStrHandle> {
    static tValue toValue(LStrHandle text)
    {
        // The handle and the pointer behind it may each be null. The stored length bounds the
        // text, not a terminating zero.
        return text && *text ? tValue(std::string((*text)->text(), static_cast<size_t>((*text)->length))) : "null";
    }
};

template <>
struct tValueTraits<nQOKRXS100::tString> {
    static tValue toValue(const nQOKRXS100::tString& text) { return std::string(text.view()); }
    static void fromValue(const tValue& value, nQOKRXS100::tString& text) { text.assign(value.text); }
};

template <>
struct tValueTraits<nQOKRXS100::tWideString> {
    static tValue toValue(const nQOKRXS100::tWideString& text) { return toUTF8(text); }
    static void fromValue(const tValue& value, nQOKRXS100::tWideString& text) { text.assign(fromUTF8(value.text)); }
};

/// Reads as [seconds, fraction].
template <>
struct tValueTraits<tZJTimeAbsolute> {
    static tValue toValue(const tZJTimeAbsolute& time) { return listOf({time.seconds, time.fraction}); }
    static void fromValue(const tValue& value, tZJTimeAbsolute& time)
    {
        // The initialiser takes the fraction first, the reverse of the list's order. A value with
        // fewer than two elements makes at() throw std::out_of_range.
        time = {value.items.at(1).as<uint64_t>(), value.items.at(0).as<int64_t>()};
    }
};

template <class tStandard>
struct tValueTraits<nQOKRXS100::tSequence<tStandard>> {
    using tItem = typename tStandard::value_type;

    static tValue toValue(const nQOKRXS100::tSequence<tStandard>& sequence)
    {
        std::vector<tValue> items;
        for (const tItem& item : sequence)
            items.push_back(nStandIn::toValue(item));
        return listOf(std::move(items));
    }
    // Reads the elements, not the text: a value made from the string "[1, 2]" has no items and
    // leaves the sequence empty.
    static void fromValue(const tValue& value, nQOKRXS100::tSequence<tStandard>& sequence) requires tScriptable<tItem>
    {
        sequence.clear();
        for (const tValue& source : value.items) {
            tItem item{};
            tValueTraits<tItem>::fromValue(source, item);
            sequence.push_back(std::move(item));
        }
    }
};

} // namespace nStandIn
