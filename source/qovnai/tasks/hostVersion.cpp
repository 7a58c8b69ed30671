#include "qovnai/tasks/hostVersion.h"

#include "qovnai/bridge/hostBinding.h"
#include "qovnai/tasks/sources.h"

namespace nQOVNAI100 {

namespace {

const char* findVersionText()
{
    const char* const* symbol = findHostSymbol<const char*>("gVNRTVersion");
    return symbol ? *symbol : nullptr;
}

} // namespace

void getHostVersionText(tString& text, tStatusRecord& record)
{
    if (record.isFatal())
        return;
    const char* version = findVersionText();
    if (!version)
        setStatusRecord(record, kErrorHostVersionUnavailable, {kUtilitySource, 184});
    else if (!text.assign(version))
        setStatusRecord(record, kErrorOutOfMemory, {kUtilitySource, 178});
}

void getHostVersionStrings(tString& major, tString& minor, tStatusRecord& record)
{
    if (record.isFatal())
        return;
    const char* found = findVersionText();
    const std::string_view version = found ? found : "";
    if (const size_t dot = version.find('.'); dot != std::string_view::npos) {
        const std::string_view rest = version.substr(dot + 1);
        if (!major.assign(version.substr(0, dot)) || !minor.assign(rest.substr(0, rest.find('.'))))
            setStatusRecord(record, kErrorOutOfMemory, {kUtilitySource, 137});
    }
    if (major.empty() || minor.empty())
        setStatusRecord(record, kErrorHostVersionUnavailable, {kUtilitySource, 160});
}

} // namespace nQOVNAI100
