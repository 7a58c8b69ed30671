// The tasks, channels and scales of a store, to and from files.
#pragma once

#include "qokrxfu/tURL.h"

namespace nQOVOTA100 {

KYREX_API void exportTasksChannelsScalesToFile(const tWideString& firstText, const tWideString& secondText,
                                               tURL::tFileFormat format, uint32_t flag, tStatus2& status);
KYREX_API void importTasksChannelsScalesFromFile(const tWideString& firstText, tURL::tFileFormat format,
                                                 const tWideString& secondText, uint32_t flag, tStatus2& status);

} // namespace nQOVOTA100
