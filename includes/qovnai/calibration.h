// Calibrating a whole device, and opening and closing an external calibration.
// Passwords lose the white space at their ends and go to the framework only, never to the log.
#pragma once

#include "qovnai/types.h"

/// Has the device calibrate itself against its own references.
QOVNAI_API int32_t DAQSelfCalibrate(tTextIn device, tErrorOut errorInfo) noexcept;

/// Returns to the constants of the last external calibration.
QOVNAI_API int32_t DAQRestoreLastExternCalConst(tTextIn device, tErrorOut errorInfo) noexcept;

/// Whether the device can be calibrated. `isSupported` is required, and written even when the call fails.
QOVNAI_API int32_t DAQGetCalSupported(tTextIn device, uint8_t* isSupported, tErrorOut errorInfo) noexcept;

/// Replaces the password that opens an external calibration.
QOVNAI_API int32_t DAQChangeExtCalPassword(tTextIn device, tTextIn currentPassword, tTextIn newPassword,
                                           tErrorOut errorInfo) noexcept;

/// Opens an external calibration. The steps of the device's family take `calHandle`; the caller must close it.
QOVNAI_API int32_t DAQInitExtCal(tTextIn device, tTextIn currentPassword, uint32_t* calHandle,
                                 tErrorOut errorInfo) noexcept;

/// Ends an external calibration: action 0 commits the new constants, 1 discards them.
QOVNAI_API int32_t DAQCloseExtCal(uint32_t calHandle, uint32_t action, tErrorOut errorInfo) noexcept;

/// The same, telling the framework the status that the calling program has so far. Logged as "DAQCloseExtCal".
QOVNAI_API int32_t DAQCloseExtCal1620(uint32_t calHandle, uint32_t action, int32_t incomingStatus,
                                      tErrorOut errorInfo) noexcept;
