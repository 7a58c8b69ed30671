#include "qowexutils/nVNInternalUtils.h"

#include "qovnai/bridge/hostBinding.h"

namespace nQOVNAI100 {

tHostError resizeLStr(tTextTarget target, int32_t length)
{
    if (!target.exists())
        return kHostNoError;

    const size_t size = sizeof(LStr) + static_cast<size_t>(length);
    LStrHandle handle = target.current().handle;
    if (!handle)
        handle = *target.variable() = reinterpret_cast<LStrHandle>(DSNewHandle(size));
    else if (const tHostError error = DSSetHandleSize(handle, size))
        return error;

    if (!handle || !*handle)
        return kHostMemoryFull;
    (*handle)->length = length;
    return kHostNoError;
}

tHostError setLStrText(tTextTarget target, const char* text, int32_t length)
{
    const tHostError error = resizeLStr(target, length);
    if (error == kHostNoError && length > 0 && target.exists())
        MoveBlock(text, (*target.current().handle)->text(), static_cast<size_t>(length));
    return error;
}

tHostError setLStrFromCString(tTextTarget target, const char* text)
{
    return setLStrText(target, text, StrLen(text));
}

tHostError setLStrEmpty(tTextTarget target)
{
    return resizeLStr(target, 0);
}

tHostError copyLStrToLStr(tTextIn source, tTextTarget target)
{
    const std::string_view text = source.view();
    return setLStrText(target, text.data(), static_cast<int32_t>(text.size()));
}

void tOwnedLStr::dispose()
{
    DSDisposeHandle(_text.handle);
}

} // namespace nQOVNAI100
