#include "qovnai/version.h"

#include "qorusk/status.h"
#include "qorusku/check.h"

namespace nQOVNAI100 {

namespace {

constexpr tZJVersion kCurrentVersion = 0x1260C001;
constexpr tZJVersion kOldestCompatibleVersion = 0x01104003;

int32_t checkRange(tZJVersion newest, tZJVersion oldest)
{
    if (newest < oldest)
        return kErrorBadVersionRange;
    if (newest < kOldestCompatibleVersion)
        return kErrorVersionTooNew;
    if (oldest > kCurrentVersion)
        return kErrorVersionTooOld;
    return 0;
}

void traceMismatch(int32_t code, tZJVersion newest, tZJVersion oldest, const char* component)
{
    const tZJVersionText desired[] = {zjVersionToText(oldest), zjVersionToText(newest)};
    const tZJVersionText installed[] = {zjVersionToText(kOldestCompatibleVersion), zjVersionToText(kCurrentVersion)};
    if (!nQORUSK100::checkAsWarning("CHECK(zubStatusIsNonfatal(status))"))
        return;
    if (component)
        nQORUSK100::trace("version check failed with status = %d. Component '%s' desires the range %s - %s "
                          "however the installed range is %s - %s",
                          code, component, desired[0].text, desired[1].text, installed[0].text, installed[1].text);
    else
        nQORUSK100::trace("version check failed with status = %d. The calling component desires the range %s - %s "
                          "however the installed range is %s - %s",
                          code, desired[0].text, desired[1].text, installed[0].text, installed[1].text);
}

} // namespace

tZJVersion getCurrentVersion(tStatus2&) noexcept
{
    return kCurrentVersion;
}

tZJVersion getOldestCompatibleVersion(tStatus2&) noexcept
{
    return kOldestCompatibleVersion;
}

void compareVersion(tZJVersion newest, tZJVersion oldest, tStatus2& status, const char* component) noexcept
{
    if (status.isFatal())
        return;
    setStatus(status, checkRange(newest, oldest), {"version", 60});
    if (status.isFatal())
        traceMismatch(status.getCode(), newest, oldest, component);
}

} // namespace nQOVNAI100
