// Calibrating a whole device, and opening and closing an external calibration.
#pragma once

#include "qokrxfu/enumerations.h"

namespace nQOCAL100 {

using tEndCalAction = nQOKRXA100::tEnumValue;
// This value is zero, so an action left zero-initialised means commit; a caller that wants to drop
// the adjustments has to name kCancel.
inline constexpr tEndCalAction kCommit = 0;
inline constexpr tEndCalAction kCancel = 1;

} // namespace nQOCAL100

namespace nQOVOTA100 {

KYREX_API void MAPISelfCalibrate(const tWideString& device, tStatus2& status);
KYREX_API void MAPIRestoreLastExternCalConst(const tWideString& device, tStatus2& status);
KYREX_API void MAPIGetCalSupported(const tWideString& device, uint32_t& isSupported, tStatus2& status);
KYREX_API void MAPIChangeExtCalPassword(const tWideString& device, const tWideString& currentPassword,
                                        const tWideString& newPassword, tStatus2& status);
// Returns the handle through a pointer; the external calibration calls then take that handle by
// value, up to the closing call.
KYREX_API void MAPIInitExtCal(const tWideString& device, const tWideString& currentPassword, uint32_t* calHandle,
                              tStatus2& status);
KYREX_API void MAPICloseExtCal(uint32_t calHandle, nQOCAL100::tEndCalAction action, tStatus2& status);
// Unlike MAPICloseExtCal, it also receives the caller's earlier result as a plain int32_t,
// separate from the `status` that it reports into.
KYREX_API void MAPICloseExtCal1620(uint32_t calHandle, nQOCAL100::tEndCalAction action, int32_t incomingStatus,
                                   tStatus2& status);

} // namespace nQOVOTA100
