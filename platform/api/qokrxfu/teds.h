// The electronic data sheets of sensors, reached through their physical channels.
#pragma once

#include "qokrxfu/enumerations.h"
#include "qoyotrau/tYOTConfiguration.h"

namespace nQOVOTA100 {

/// An empty path means the data sheet in the sensor itself.
KYREX_API void MAPIConfigureTeds(const tWideString& physicalChannel, const tString& path, tStatus2& status);
KYREX_API void MAPIConfigureTeds(nQOYOTRA100::tYOTConfiguration* configuration, const tWideString& physicalChannel,
                                 const tString& path, tStatus2& status);
/// From the file or, when the path is empty, from the bitstream.
KYREX_API void MAPIWriteToTeds(const tWideString& physicalChannel, const tString& path,
                               const tVector<uint8_t>& bitstream, tWriteBasicTEDSOptions options, tStatus2& status);
KYREX_API void MAPIScanForHardwareTeds(const tWideString& hostname, const tWideString& physicalChannel,
                                       tStatus2& status);
KYREX_API void MAPIClearTeds(const tWideString& physicalChannel, tStatus2& status);
KYREX_API void MAPIClearTeds(const tWideString& hostname, const tWideString& physicalChannel, tStatus2& status);
KYREX_API uint32_t MAPIIsTedsConfigured(const tWideString& hostname, const tWideString& physicalChannel,
                                        uint32_t& templateID, tStatus2& status);
KYREX_API void MAPIRevertTedsChanges(const tWideString& hostname, tStatus2& status);
KYREX_API void MAPISaveTeds(const tWideString& hostname, const tWideString& physicalChannel, tStatus2& status);

} // namespace nQOVOTA100
