#pragma once

#include "qorusk/status.h"

namespace nQOVNAI100 {

/// The attribute that holds the measurement or output type of such a channel; 0 for a digital one, which has none.
/// A value that is no channel type is an error.
tAttributeID getUsageAttributeForChannelType(tEnumValue channelType, tStatus2& status);

} // namespace nQOVNAI100
