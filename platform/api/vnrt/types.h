// The host's data as it lies in memory. A handle is a pointer to a master pointer, which points to the block; the
// host's memory manager may move the block whenever the handle is resized.
#pragma once

#include <cstddef>
#include <cstdint>

/// The result of a host function: 0 is success.
using tHostError = int32_t;
inline constexpr tHostError kHostNoError = 0;
inline constexpr tHostError kHostMemoryFull = 2;
inline constexpr tHostError kHostSettingNotFound = 20;
inline constexpr tHostError kHostAttributeNotFound = 90;
inline constexpr tHostError kHostNoApplication = 1424;

/// A host refnum: passed on whole, never looked into.
enum class tRefnum : uint64_t {};

/// A counted string: `length` bytes of text follow the count, without a terminator.
struct LStr {
    int32_t length;

    char* text() { return reinterpret_cast<char*>(this + 1); }
};
using LStrHandle = LStr**;

/// A one-dimensional array. Elements of eight bytes begin at byte 8, all others right behind the size.
template <class T>
struct alignas(alignof(T) > alignof(int32_t) ? alignof(T) : alignof(int32_t)) array1D {
    int32_t size;

    T* elements() { return reinterpret_cast<T*>(this + 1); }
};

/// A two-dimensional array, stored row after row.
template <class T>
struct array2D {
    int32_t rows;
    int32_t columns;

    T* elements() { return reinterpret_cast<T*>(this + 1); }
};

static_assert(sizeof(LStr) == 4);
static_assert(sizeof(array1D<uint8_t>) == 4 && sizeof(array1D<int32_t>) == 4);
static_assert(sizeof(array1D<double>) == 8 && sizeof(array1D<LStrHandle>) == 8);
static_assert(sizeof(array2D<double>) == 8 && offsetof(array2D<double>, columns) == 4);

/// A point in time.
struct tHostTimestamp {
    uint64_t fraction; ///< in units of 2^-64 s
    int64_t seconds;
};
static_assert(sizeof(tHostTimestamp) == 16 && offsetof(tHostTimestamp, seconds) == 8);

/// The outcome of an operation, as the host's programs pass it on.
struct tHostErrorCluster {
    uint8_t isError;
    int32_t code;
    LStrHandle source;
};
static_assert(sizeof(tHostErrorCluster) == 16 && offsetof(tHostErrorCluster, code) == 4);

/// A short string: one byte of length, then the text.
using tPStr = const uint8_t*;

struct tHostPathBlock;
using tHostPath = tHostPathBlock*;

struct VnVariant;
