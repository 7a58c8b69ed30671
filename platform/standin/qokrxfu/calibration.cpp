/*
 * Holds a calibration password per device and numbers the calibration handles. Both operations are
 * recorded first, then check the current password under the mutex, and change state only if it is
 * accepted.
 */
#include "standin/qokrxfu/calibration.h"

#include <map>
#include <mutex>

#include "qokrxfu/calibration.h"
#include "standin/qokrxfu/record.h"

using namespace nStandIn;

namespace {

std::mutex mutex;
// Keyed by the device name as written: unlike attribute holders, "Dev1" and "dev1" are separate
// entries.
std::map<std::string, std::string> passwords;
uint32_t lastHandle = 0;

const tResettable resettable([] {
    passwords.clear();
    lastHandle = 0;
});

// The caller holds the mutex. A status that is already fatal also counts as a refusal.
bool accepts(const char* function, const tWideString& device, const tWideString& password, tStatus2& status)
{
    const auto found = passwords.find(toUTF8(device));
    if (found != passwords.end() && found->second != toUTF8(password))
        setFrameworkStatus(status, kStandInWrongPassword, function);
    return status.isNotFatal();
}

} // namespace

namespace nQOVOTA100 {

void MAPIChangeExtCalPassword(const tWideString& device, const tWideString& currentPassword,
                              const tWideString& newPassword, tStatus2& status)
{
    if (!recordOperation(__func__, device, currentPassword, newPassword, status))
        return;
    const std::lock_guard lock(mutex);
    if (accepts(__func__, device, currentPassword, status))
        passwords[toUTF8(device)] = toUTF8(newPassword);
}

void MAPIInitExtCal(const tWideString& device, const tWideString& currentPassword, uint32_t* calHandle,
                    tStatus2& status)
{
    if (!recordOperation(__func__, device, currentPassword, calHandle, status))
        return;
    const std::lock_guard lock(mutex);
    // Handles count up from 1 after a reset; on refusal calHandle is left unwritten.
    if (accepts(__func__, device, currentPassword, status))
        *calHandle = ++lastHandle;
}

} // namespace nQOVOTA100
