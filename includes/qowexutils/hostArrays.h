// Host arrays to the library's vectors and back. The `copy` forms report in a record, the `convert` forms in a status;
// none does anything once that holds an error. A missing input is empty, and an output that the host refuses to size
// stays as it was.
#pragma once

#include <algorithm>
#include <bit>

#include "qowexutils/nVNConvert.h"
#include "vnrt/managerFunctions.h"

namespace nQOVNAI100 {

template <class T>
consteval tHostTypeCode hostTypeCodeOf()
{
    if constexpr (std::is_same_v<T, double>) {
        return kHostF64;
    } else {
        static_assert(std::is_integral_v<T>);
        constexpr tHostTypeCode kSigned[] = {kHostI8, kHostI16, kHostI32, kHostI64};
        constexpr tHostTypeCode kUnsigned[] = {kHostU8, kHostU16, kHostU32, kHostU64};
        return (std::is_signed_v<T> ? kSigned : kUnsigned)[std::countr_zero(sizeof(T))];
    }
}

namespace nHostArray {

inline constexpr tOrigin kReadNamesInline{"nVNConvert", 539};
inline constexpr tOrigin kReadNames{"nVNConvert", 566};
inline constexpr tOrigin kReadNumbers{"nVNConvert", 600};
inline constexpr tOrigin kReadAsUnsigned{"nVNConvert", 618};
inline constexpr tOrigin kWriteInPlace{"nVNConvert", 694};
inline constexpr tOrigin kWriteNumbers{"nVNConvert", 733};
inline constexpr tOrigin kWriteBooleans{"nVNConvert", 1034};

/// Creates or resizes the one-dimensional array in the variable, to `count` elements in `blockSize` bytes.
bool makeRoom(void* handleVariable, tHostTypeCode type, size_t count, size_t blockSize, tOrigin refusal,
              tStatusRecord& record);

template <class tHostValue, class T>
void write(const tVector<T>& values, tArrayOut<tHostValue>* array, tOrigin refusal, tStatusRecord& record)
{
    if (values.allocationFailed())
        setStatusRecord(record, kErrorOutOfMemory, refusal);
    const size_t blockSize = sizeof(array1D<tHostValue>) + values.size() * sizeof(tHostValue);
    // `makeRoom` has reported a null pointer; testing it again is for static analysis, which cannot see that.
    if (!makeRoom(array, hostTypeCodeOf<tHostValue>(), values.size(), blockSize, refusal, record) || !array)
        return;
    array1D<tHostValue>& block = **array->handle;
    std::ranges::transform(values, block.elements(), [](T value) { return static_cast<tHostValue>(value); });
    block.size = static_cast<int32_t>(values.size());
}

} // namespace nHostArray

// Numbers in. One template serves every element type.

template <class T>
void copyHostArrayToVector(tArrayIn<T> array, tVector<T>& values, tStatusRecord& record)
{
    if (record.isNotFatal() && !values.assign(array.view().begin(), array.view().end()))
        setStatusRecord(record, kErrorOutOfMemory, nHostArray::kReadNumbers);
}

template <class T>
void convertHostArrayToVector(tArrayIn<T> array, tVector<T>& values, tStatus2& status)
{
    copyHostArrayToVector(array, values, tScopedRecord(status));
}

/// Takes each value's 32 bits as they stand.
void copyHostArrayToVectorU32(tArrayIn<int32_t> array, tVector<uint32_t>& values, tStatusRecord& record);
void convertHostArrayToVectorU32(tArrayIn<int32_t> array, tVector<uint32_t>& values, tStatus2& status);

// Numbers out. A null pointer, or a null handle passed by value, is an error: the results would be lost.

/// Through a pointer to a handle, which is created when it is null.
template <class T>
void copyVectorToHostArray(const tVector<T>& values, tArrayOut<T>* array, tStatusRecord& record)
{
    nHostArray::write(values, array, nHostArray::kWriteNumbers, record);
}

/// Into a handle that exists.
template <class T>
void copyVectorToHostArray(const tVector<T>& values, tArrayOut<T> array, tStatusRecord& record)
{
    nHostArray::write(values, array.handle ? &array : nullptr, nHostArray::kWriteInPlace, record);
}

template <class T, class tArray>
void convertVectorToHostArray(const tVector<T>& values, tArray array, tStatus2& status)
{
    copyVectorToHostArray(values, array, tScopedRecord(status));
}

/// Writes the low byte of each value.
void copyVectorBoolToHostArray(const tVector<uint32_t>& values, tArrayOut<uint8_t>* array, tStatusRecord& record);

/// For outputs after an error: leaves an array without elements, as far as the host allows.
void emptyHostArray(void* handleVariable, tHostTypeCode type);

template <class T>
void emptyHostArray(tArrayOut<T>* array)
{
    emptyHostArray(array, hostTypeCodeOf<T>());
}

// Strings.

/// `storage` is the origin of the status when the vector cannot be sized.
void copyLStrArrayToWideStringVector(tTextArrayIn array, tNameVector& texts, tStatusRecord& record,
                                     tOrigin storage = nHostArray::kReadNames);
void convertLStrArrayToWideStringVector(tTextArrayIn array, tNameVector& texts, tStatus2& status,
                                        tOrigin storage = nHostArray::kReadNames);

/// Disposes of the array and its elements and makes a new one of empty strings. After a failure the host can still
/// dispose of what is there.
tHostError resizeHostHandleArray(tTextArrayOut* array, int32_t count);

void copyWideStringVectorToLStrArray(const tNameVector& texts, tTextArrayOut* array, tStatusRecord& record);
void copyWideStringListToLStrArray(const tNameList& texts, tTextArrayOut* array, tStatusRecord& record);
void copyStringVectorToLStrArray(const tVector<tString>& texts, tTextArrayOut* array, tStatusRecord& record);
void convertWideStringVectorToLStrArray(const tNameVector& texts, tTextArrayOut* array, tStatus2& status);

} // namespace nQOVNAI100
