#include "qovnai/tasks/singleTerminal.h"

#include "qorusk/reportItems.h"
#include "qovnai/tasks/sources.h"

namespace nQOVNAI100 {

bool checkSingleTerminal(tAttributeID attribute, const tWideString& text, tOrigin refusal, tStatus2& status)
{
    tNameVector names;
    cpStringWcToVector(text, names, status);
    if (names.size() < 2)
        return true;

    const auto describe = [&](tStatus2Description& description, tStatus2& describing) {
        addPropertyIDReportItem(kReportAttributeID, attribute, description, describing);
        addValueReportItem(kReportCount, static_cast<uint32_t>(names.size()), description, describing);
    };
    setDescribedStatus(status, kErrorMoreThanOneTerminal, refusal, describe);
    return false;
}

void parseSingleTerminalName(tAttributeID attribute, tTextIn text, tWideString& terminal, tStatus2& status,
                             tOrigin storage)
{
    convertLStrToWideString(text, terminal, status, storage);
    filterWhiteSpaceW(terminal, status);
    trimWhitespace(terminal, status);
    checkSingleTerminal(attribute, terminal, {kUtilitySource, 1380}, status);
}

} // namespace nQOVNAI100
