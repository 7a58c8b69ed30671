#include "qowexutils/identifierText.h"

#include "qozubu/print.h"

namespace nQOVNAI100 {

void formatGUIDAsText(const tZJGUID& id, char* buffer, int32_t* status)
{
    if (buffer)
        zubSPrintf(buffer, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", id.first, id.second, id.third,
                   id.rest[0], id.rest[1], id.rest[2], id.rest[3], id.rest[4], id.rest[5], id.rest[6], id.rest[7]);
    else if (status && supersedes(kErrorBadPointer, *status))
        *status = kErrorBadPointer;
}

void convertGUIDToLStr(const tZJGUID& id, tTextTarget target, tStatus2& status)
{
    char text[kGUIDTextSize];
    formatGUIDAsText(id, text);
    convertStringToLStr(text, target, status);
}

tZJGUID convertLStrToGUID(tTextIn text, tStatus2& status)
{
    tString narrow;
    convertLStrToString(text, narrow, tScopedRecord(status));

    tZJGUID id;
    int32_t code = 0;
    if (status.isNotFatal())
        id._fromString(narrow.c_str(), &code);
    status.setCode(code);
    return id;
}

} // namespace nQOVNAI100
