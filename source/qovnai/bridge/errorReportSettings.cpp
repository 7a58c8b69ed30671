#include "qovnai/bridge/errorReportSettings.h"

#include <atomic>

#include "qovnai/errorReports.h"

namespace nQOVNAI100 {

namespace {

constexpr uint32_t kUTF8Format = 1;
constexpr tLanguage kNoOverride = tLanguage::system;

std::atomic<uint32_t> stringFormat = 0;
std::atomic<tLanguage> languageOverride = kNoOverride;

} // namespace

bool errorReportsAreUTF8()
{
    return stringFormat == kUTF8Format;
}

tLanguage errorReportLanguage()
{
    const tLanguage language = languageOverride;
    return language == kNoOverride ? HostLanguage() : language;
}

} // namespace nQOVNAI100

using namespace nQOVNAI100;

void DAQSetErrorReportStringFormat(uint32_t format) noexcept
{
    stringFormat = format;
}

void DAQErrorReportOverrideReportLanguage(int32_t language) noexcept
{
    languageOverride = toStatusStringLanguage(language);
}

void DAQErrorReportUseDefaultLanguage() noexcept
{
    languageOverride = kNoOverride;
}
