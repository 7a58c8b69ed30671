#pragma once

#include "qovnai/bridge/descriptors.h"

namespace nQOVNAI100 {

/// False, with an error, when the text names more than one terminal as a value of the attribute.
bool checkSingleTerminal(tAttributeID attribute, const tWideString& text, tOrigin refusal, tStatus2& status);

/// Converts and trims the text, and refuses one that names more than one terminal as a value of the attribute.
void parseSingleTerminalName(tAttributeID attribute, tTextIn text, tWideString& terminal, tStatus2& status,
                             tOrigin storage = kWideStringStorage);

struct tSingleTerminal : tText {
    tAttributeID attribute;

    void convert(tCall& call) { parseSingleTerminalName(attribute, text, wide, call.status, storageOrigin(call)); }
};

inline tSingleTerminal singleTerminal(const char* name, tAttributeID attribute, tTextIn terminal, tLine line = {})
{
    return {text(name, terminal, line), attribute};
}

} // namespace nQOVNAI100
