// Calibrating a whole device, and opening and closing an external calibration.
#include "qovnai/calibration/vncalibration.h"
#include "qokrxfu/calibration.h"
#include "qovnai/calibration.h"

using namespace nQOVNAI100;

namespace {

tText deviceID(tTextIn device, tLine line)
{
    return trimmedText("deviceID", device, line);
}

tNamedValue closeAction(uint32_t action)
{
    static constexpr tValueName kActions[] = {{nQOCAL100::kCommit, "Commit"}, {nQOCAL100::kCancel, "Cancel"}};
    return namedValue("calAction", kActions, action);
}

struct tRequiredByte : tLowByte {
    tLine line;

    bool check(tCall& call) { return call.checkPointer(pointer, line.number); }
};

} // namespace

int32_t DAQSelfCalibrate(tTextIn device, tErrorOut errorInfo) noexcept
{
    return onDevice("DAQSelfCalibrate", MAPISelfCalibrate, errorInfo, deviceID(device, 386_line));
}

int32_t DAQRestoreLastExternCalConst(tTextIn device, tErrorOut errorInfo) noexcept
{
    return onDevice("DAQRestoreLastExternCalConst", MAPIRestoreLastExternCalConst, errorInfo,
                    deviceID(device, 2087_line));
}

int32_t DAQGetCalSupported(tTextIn device, uint8_t* isSupported, tErrorOut errorInfo) noexcept
{
    return onDevice("DAQGetCalSupported", MAPIGetCalSupported, errorInfo, deviceID(device, 2163_line),
                    tRequiredByte{lowByte("*calSupportedValue", isSupported), 2173_line});
}

int32_t DAQChangeExtCalPassword(tTextIn device, tTextIn currentPassword, tTextIn newPassword,
                                tErrorOut errorInfo) noexcept
{
    return onDevice("DAQChangeExtCalPassword", MAPIChangeExtCalPassword, errorInfo, deviceID(device, 2120_line),
                    password("password", currentPassword, 2123_line), password("newPassword", newPassword, 2126_line));
}

int32_t DAQInitExtCal(tTextIn device, tTextIn currentPassword, uint32_t* calHandle, tErrorOut errorInfo) noexcept
{
    return onDevice("DAQInitExtCal", MAPIInitExtCal, errorInfo, deviceID(device, 418_line),
                    password("password", currentPassword, 421_line), calHandle);
}

int32_t DAQCloseExtCal(uint32_t calHandle, uint32_t action, tErrorOut errorInfo) noexcept
{
    return inSession("DAQCloseExtCal", MAPICloseExtCal, calHandle, errorInfo, closeAction(action));
}

int32_t DAQCloseExtCal1620(uint32_t calHandle, uint32_t action, int32_t incomingStatus, tErrorOut errorInfo) noexcept
{
    return inSession("DAQCloseExtCal", MAPICloseExtCal1620, calHandle, errorInfo, closeAction(action),
                     number("incomingStatus", incomingStatus));
}
