// The event logs, the check facility and the trace. All of them write to the journal.
#include <cstdarg>
#include <cstdio>

#include "qorusku/check.h"
#include "qozubu/eventLog.h"
#include "qozubu/tZJVersion.h"
#include "standin/journal/journal.h"

using nStandIn::recordCall;
using nStandIn::tCallKind;

namespace {

std::string formatText(const char* format, va_list arguments)
{
    char text[1024];
    std::vsnprintf(text, sizeof(text), format, arguments);
    return text;
}

} // namespace

void pkgModulePackageEventLog(uint32_t event, const char* fileName, const char* buildDescription,
                              const char* phaseFunctionName, int32_t (*)(uint32_t)) noexcept
{
    recordCall(tCallKind::service, __func__, event, fileName, buildDescription, phaseFunctionName);
}

void _zubLogEvent(const char* component, const char* origin, uint32_t severity, const char* category,
                  const char* format, ...) noexcept
{
    va_list arguments;
    va_start(arguments, format);
    recordCall(tCallKind::service, __func__, component, origin, severity, category, formatText(format, arguments));
    va_end(arguments);
}

/// A scripted code silences it.
bool nQORUSK100::checkAsWarning(const char* condition) noexcept
{
    return recordCall(tCallKind::service, __func__, condition) == 0;
}

void nQORUSK100::trace(const char* format, ...) noexcept
{
    va_list arguments;
    va_start(arguments, format);
    recordCall(tCallKind::service, __func__, formatText(format, arguments));
    va_end(arguments);
}

/// From the top: 8 bits of major version, 4 of minor version, 4 of update, 2 of phase and 14 of build.
tZJVersionText zjVersionToText(tZJVersion version) noexcept
{
    constexpr char kPhases[] = "dabf";
    tZJVersionText result{};
    std::snprintf(result.text, sizeof(result.text), "%u.%u.%u%c%u", version >> 24, version >> 20 & 0xF,
                  version >> 16 & 0xF, kPhases[version >> 14 & 3], version & 0x3FFF);
    return result;
}
