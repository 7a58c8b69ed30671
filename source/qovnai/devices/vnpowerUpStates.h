// What the exports for digital and analog power-up states share.
#pragma once

#include "qovnai/bridge/descriptors.h"

namespace nQOVNAI100 {

inline constexpr char kPowerUpSource[] = "vnpowerUpStates";
inline constexpr char kChannelsEntry[] = "commaDelimitedPhysChanArray";
inline constexpr char kChannelsOutEntry[] = "physChanNamesArrayOut";

inline tText targetMachine(tTextIn target, tLine line)
{
    return trimmedText("targetMachine", target, line);
}

inline tText deviceID(tTextIn device, tLine line)
{
    return trimmedText("deviceID", device, line);
}

/// A handle without a block counts as given, and empty.
inline bool isGiven(const tTextArrayIn* channels)
{
    return orEmpty(channels).handle != nullptr;
}

/// Neither split nor trimmed.
inline tTextArray channelNames(const char* name, const tTextArrayIn* channels)
{
    return textArray(name, orEmpty(channels), nHostArray::kReadNamesInline);
}

/// One value for each channel; without the channels they are not read.
template <class T>
auto valuesFor(const tTextArrayIn* channels, const char* name, const tArrayIn<T>* values)
{
    return onlyIf(isGiven(channels), array(name, orEmpty(values)));
}

/// Like `forwardCall`, but the subject (a device or its channels) is converted before the target that precedes it.
template <class tOperation, class tTarget, class... tParameters>
int32_t onTarget(const char* apiName, tOperation operation, tTextTarget errorOutput, tTarget&& target, auto&& subject,
                 tParameters&&... parameters)
{
    tCall call({apiName, kPowerUpSource}, errorOutput);
    call.logParameters(target, subject, parameters...);
    if (call.prepare(subject, target, parameters...))
        call.invoke(operation, target, subject, parameters...);
    return call.finish(parameters...);
}

} // namespace nQOVNAI100
