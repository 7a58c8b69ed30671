#include "qowexutils/hostArrays.h"

#include "qovnai/bridge/hostBinding.h"

namespace nQOVNAI100 {

namespace {

constexpr tOrigin kRebuildStrings{"nVNConvert", 516};

/// The handle in a variable of any array type.
tHostHandle handleIn(const void* variable)
{
    tHostHandle handle = nullptr;
    std::copy_n(static_cast<const std::byte*>(variable), sizeof handle, reinterpret_cast<std::byte*>(&handle));
    return handle;
}

void storeHandle(void* variable, tHostHandle handle)
{
    std::copy_n(reinterpret_cast<const std::byte*>(&handle), sizeof handle, static_cast<std::byte*>(variable));
}

void disposeOfStrings(tTextArrayOut& array)
{
    for (size_t i = 0; array.exists() && i < array.current().view().size(); ++i)
        if (const LStrHandle element = std::exchange((*array.handle)->elements()[i].handle, nullptr))
            DSDisposeHandle(element);
    if (array.handle)
        DSDisposeHandle(std::exchange(array.handle, nullptr));
}

template <class tTexts, class tCopy>
void writeStrings(const tTexts& texts, tTextArrayOut* array, tCopy copy, tStatusRecord& record)
{
    if (record.isFatal())
        return;
    if (texts.allocationFailed() || texts.size() > INT32_MAX ||
        resizeHostHandleArray(array, static_cast<int32_t>(texts.size())) != kHostNoError) {
        setStatusRecord(record, kErrorOutOfMemory, kRebuildStrings);
        return;
    }
    size_t index = 0;
    for (const auto& text : texts)
        copy(text, (*array->handle)->elements()[index++], record);
}

} // namespace

bool nHostArray::makeRoom(void* handleVariable, tHostTypeCode type, size_t count, size_t blockSize, tOrigin refusal,
                          tStatusRecord& record)
{
    if (!handleVariable)
        setStatusRecord(record, kErrorNullPointer, refusal);
    if (count > INT32_MAX)
        setStatusRecordOutOfMemory(record);
    if (!handleVariable || record.isFatal())
        return false;

    tHostError error = kHostNoError;
    if (handleIn(handleVariable))
        error = NumericArrayResize(type, 1, handleVariable, count);
    else
        storeHandle(handleVariable, DSNewHandle(blockSize));

    const tHostHandle handle = handleIn(handleVariable);
    if (error != kHostNoError || !handle || !*handle)
        setStatusRecord(record, kErrorOutOfMemory, refusal);
    return record.isNotFatal();
}

void copyHostArrayToVectorU32(tArrayIn<int32_t> array, tVector<uint32_t>& values, tStatusRecord& record)
{
    if (record.isNotFatal() && !values.assign(array.view().begin(), array.view().end()))
        setStatusRecord(record, kErrorOutOfMemory, nHostArray::kReadAsUnsigned);
}

void convertHostArrayToVectorU32(tArrayIn<int32_t> array, tVector<uint32_t>& values, tStatus2& status)
{
    copyHostArrayToVectorU32(array, values, tScopedRecord(status));
}

void copyVectorBoolToHostArray(const tVector<uint32_t>& values, tArrayOut<uint8_t>* array, tStatusRecord& record)
{
    nHostArray::write(values, array, nHostArray::kWriteBooleans, record);
}

void emptyHostArray(void* handleVariable, tHostTypeCode type)
{
    if (!handleVariable)
        return;
    // A block that could not be shrunk is empty all the same once its size says so.
    NumericArrayResize(type, 1, handleVariable, 0);
    if (const tHostHandle handle = handleIn(handleVariable); handle && *handle)
        *static_cast<int32_t*>(*handle) = 0;
}

void copyLStrArrayToWideStringVector(tTextArrayIn array, tNameVector& texts, tStatusRecord& record, tOrigin storage)
{
    if (record.isFatal())
        return;
    const auto elements = array.view();
    if (!texts.resize(elements.size()))
        setStatusRecord(record, kErrorOutOfMemory, storage);
    for (size_t i = 0; i < elements.size() && record.isNotFatal(); ++i)
        copyLStrToWideString(elements[i], texts[i], record);
}

void convertLStrArrayToWideStringVector(tTextArrayIn array, tNameVector& texts, tStatus2& status, tOrigin storage)
{
    copyLStrArrayToWideStringVector(array, texts, tScopedRecord(status), storage);
}

tHostError resizeHostHandleArray(tTextArrayOut* array, int32_t count)
{
    // Room for the count and a short text.
    constexpr size_t kNewElementSize = 8;

    if (!array)
        return kHostMemoryFull;
    disposeOfStrings(*array);

    using tBlock = array1D<tTextOut>;
    array->handle = reinterpret_cast<tBlock**>(DSNewHandle(sizeof(tBlock) + sizeof(tTextOut) * count));
    if (!array->exists())
        return kHostMemoryFull;
    (*array->handle)->size = count;
    std::fill_n((*array->handle)->elements(), count, tTextOut{});

    for (int32_t i = 0; i < count; ++i) {
        const auto element = reinterpret_cast<LStrHandle>(DSNewHandle(kNewElementSize));
        if (!element)
            return kHostMemoryFull;
        (*element)->length = 0;
        (*array->handle)->elements()[i].handle = element;
    }
    return kHostNoError;
}

void copyWideStringVectorToLStrArray(const tNameVector& texts, tTextArrayOut* array, tStatusRecord& record)
{
    writeStrings(texts, array, copyWideStringToLStr, record);
}

void copyWideStringListToLStrArray(const tNameList& texts, tTextArrayOut* array, tStatusRecord& record)
{
    writeStrings(texts, array, copyWideStringToLStr, record);
}

void copyStringVectorToLStrArray(const tVector<tString>& texts, tTextArrayOut* array, tStatusRecord& record)
{
    writeStrings(texts, array, copyStringToLStr, record);
}

void convertWideStringVectorToLStrArray(const tNameVector& texts, tTextArrayOut* array, tStatus2& status)
{
    copyWideStringVectorToLStrArray(texts, array, tScopedRecord(status));
}

} // namespace nQOVNAI100
