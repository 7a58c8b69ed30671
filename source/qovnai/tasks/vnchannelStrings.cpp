// Channel strings: between lists of single names and the range syntax, which is the framework's.
#include "qovnai/bridge/forward.h"
#include "qovnai/tasks/sources.h"
#include "qovnai/utilities.h"

using namespace nQOVNAI100;

int32_t DAQFlattenChannelString(tTextArrayIn names, tTextOut channels, tErrorOut errorInfo) noexcept
{
    const auto flatten = [](const tNameVector& list, tWideString& joined, tStatus2& status) {
        cpVectorToStringWc(list, joined, status);
        combineChannelListUsingRangeSyntaxW(joined, status);
        checkAllocation(joined, {kUtilitySource, 221}, status);
    };
    return forwardCall({"DAQFlattenChannelString", kUtilitySource}, errorInfo, flatten,
                       textArray("channelsValue", names), textResult("channels", channels),
                       errorTextAsGiven("extendedErrorInfo"));
}

int32_t DAQUnflattenChannelString(tTextIn channels, tTextArrayOut* names, tErrorOut errorInfo) noexcept
{
    // A missing array is the converter's to report, as a rebuild that failed.
    const auto unflatten = [names](const tWideString& joined, tStatus2& status) {
        tNameList list;
        parseStringToChannelListW(joined, list, status);
        checkAllocation(list, {kUtilitySource, 258}, status);
        copyWideStringListToLStrArray(list, names, tScopedRecord(status));
    };
    tCall call({"DAQUnflattenChannelString", kUtilitySource}, errorInfo);
    tText input = text("channels", channels, 256_line);
    call.logParameters(input);
    call.forward(unflatten, input);
    return call.finish(textArrayResult("channelsValue", names), errorTextAsGiven("extendedErrorInfo"));
}

int32_t DAQExpandChannelVector(tTextOut channels) noexcept
{
    const auto expand = [](const tWideString& ranges, tWideString& expanded, tStatus2& status) {
        tNameList list;
        parseStringToChannelListW(ranges, list, status);
        checkAllocation(list, {kUtilitySource, 297}, status);
        cpListToStringW(list, expanded, status);
    };
    return forwardCall({"DAQExpandChannelVector", kUtilitySource}, {}, expand,
                       text("channels", channels.current(), 295_line), textResult(kUnlogged, channels));
}

int32_t DAQCollapseChannelVector(tTextOut channels) noexcept
{
    const auto collapse = [](const tWideString& names, tWideString& ranges, tStatus2& status) {
        ranges = names;
        checkAllocation(ranges, {kUtilitySource, 339}, status);
        combineChannelListUsingRangeSyntaxW(ranges, status);
    };
    return forwardCall({"DAQCollapseChannelVector", kUtilitySource}, {}, collapse,
                       text("channels", channels.current(), 337_line), textResult(kUnlogged, channels));
}
