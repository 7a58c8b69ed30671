#include "qovnai/tasks/singleTerminal.h"

#include "qorusk/reportItems.h"
#include "qovnai/tasks/sources.h"

namespace nQOVNAI100 {

void parseSingleTerminalName(tAttributeID attribute, tTextIn text, tWideString& terminal, tStatus2& status,
                             tOrigin storage)
{
    convertLStrToWideString(text, terminal, status, storage);
    filterWhiteSpaceW(terminal, status);
    trimWhitespace(terminal, status);

    tNameVector names;
    cpStringWcToVector(terminal, names, status);
    if (names.size() < 2)
        return;

    const auto describe = [&](tStatus2Description& description, tStatus2& describing) {
        addPropertyIDReportItem(kReportAttributeID, attribute, description, describing);
        addValueReportItem(kReportCount, static_cast<uint32_t>(names.size()), description, describing);
    };
    setDescribedStatus(status, kErrorMoreThanOneTerminal, {kUtilitySource, 1380}, describe);
}

} // namespace nQOVNAI100
