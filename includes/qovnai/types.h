// The parameter types of the exports. Each has the layout of a host handle and says which way its data goes.
//
// A handle that is passed by value is resized in place and must exist: a null text or error output receives nothing,
// and a null result array is an error. Through a pointer to a handle, a null handle is created. Every input may be
// null, or have no block, and is empty then.
#pragma once

#include <span>
#include <string_view>
#include <type_traits>

#include "moduleLinkage.h"
#include "vnrt/types.h"

#ifdef BUILDING_QOVNAI
#define QOVNAI_LINKAGE MODULE_EXPORT
#else
#define QOVNAI_LINKAGE MODULE_IMPORT
#endif

/// Marks an export with an unmangled name.
#define QOVNAI_API extern "C" QOVNAI_LINKAGE

namespace nQOVOTA100 {
class tTask;
}
/// The session value of a task refnum.
using nQOVOTA100::tTask;

/// The wide character of the C++ prototypes, where it is part of the exported name: `wchar_t` on Windows. Where
/// `wchar_t` has 32 bits, the same UTF-16 units as `char16_t`.
using tWChar = std::conditional_t<sizeof(wchar_t) == sizeof(char16_t), wchar_t, char16_t>;

/// The library's wide text as those prototypes take it, and back; both have the same units.
inline const tWChar* asWChars(const char16_t* text)
{
    return reinterpret_cast<const tWChar*>(text);
}
inline const char16_t* asUtf16(const tWChar* text)
{
    return reinterpret_cast<const char16_t*>(text);
}

/// Text in the system's ANSI code page.
struct tTextIn {
    LStrHandle handle;

    std::string_view view() const
    {
        if (!handle || !*handle || (*handle)->length <= 0)
            return {};
        return {(*handle)->text(), static_cast<size_t>((*handle)->length)};
    }
};

/// Receives text; some exports read it first.
struct tTextOut {
    LStrHandle handle;

    /// What it holds now.
    tTextIn current() const { return {handle}; }
};

/// Receives the extended error text when the call fails; otherwise it is left alone.
struct tErrorOut {
    LStrHandle handle;
};

template <class T>
struct tArrayIn {
    array1D<T>** handle;

    bool exists() const { return handle && *handle; }
    std::span<const T> view() const
    {
        if (!exists() || (*handle)->size <= 0)
            return {};
        return {(*handle)->elements(), static_cast<size_t>((*handle)->size)};
    }
};

template <class T>
struct tArrayOut {
    array1D<T>** handle;

    bool exists() const { return handle && *handle; }
    /// What it holds now.
    tArrayIn<T> current() const { return {handle}; }
};

template <class T>
struct tArray2DIn {
    array2D<T>** handle;

    bool exists() const { return handle && *handle; }
    size_t rows() const { return exists() && (*handle)->rows > 0 ? static_cast<size_t>((*handle)->rows) : 0; }
    size_t columns() const { return exists() && (*handle)->columns > 0 ? static_cast<size_t>((*handle)->columns) : 0; }
    std::span<const T> view() const { return {exists() ? (*handle)->elements() : nullptr, rows() * columns()}; }
};

template <class T>
struct tArray2DOut {
    array2D<T>** handle;

    bool exists() const { return handle && *handle; }
    /// What it holds now.
    tArray2DIn<T> current() const { return {handle}; }
};

using tTextArrayIn = tArrayIn<tTextIn>;
/// Always passed by pointer: the array and its elements are disposed of and made anew.
using tTextArrayOut = tArrayOut<tTextOut>;

static_assert(sizeof(tTextIn) == sizeof(void*) && sizeof(tTextOut) == sizeof(void*));
static_assert(sizeof(tErrorOut) == sizeof(void*) && sizeof(tArrayIn<double>) == sizeof(void*));
