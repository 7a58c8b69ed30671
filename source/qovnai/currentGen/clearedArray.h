#pragma once

#include <algorithm>

#include "qovnai/bridge/hostBinding.h"
#include "qovnai/types.h"

namespace nQOVNAI100 {

/// Creates or resizes the array; the elements that it gains are zero. When the host refuses, false and no change.
template <class T>
[[nodiscard]] bool resizeClearedArray(tArrayOut<T>& array, size_t count)
{
    if (count > INT32_MAX)
        return false;
    const size_t kept = std::min(count, array.current().view().size());
    const size_t size =
        sizeof(array1D<T>) + count * sizeof(T); // NOLINT(bugprone-sizeof-expression): T may be a pointer
    if (!array.handle)
        array.handle = reinterpret_cast<array1D<T>**>(DSNewHClr(size));
    else if (DSSetHandleSize(array.handle, size) != kHostNoError)
        return false;
    if (!array.exists())
        return false;

    array1D<T>& block = **array.handle;
    std::fill(block.elements() + kept, block.elements() + count, T{});
    block.size = static_cast<int32_t>(count);
    return true;
}

} // namespace nQOVNAI100
