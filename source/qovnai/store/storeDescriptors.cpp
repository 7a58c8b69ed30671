#include "qovnai/store/storeDescriptors.h"

namespace nQOVNAI100 {

void tIdentifierListResult::writeBack(tCall& call) const
{
    if (!call.isClean())
        return;

    tVector<tString> texts;
    texts.resize(ids.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        char text[kGUIDTextSize];
        formatGUIDAsText(ids[i], text);
        texts[i].assign(text);
    }
    checkAllocation(texts, call.origin(kStoreLine.number), call.status);
    copyStringVectorToLStrArray(texts, target, tScopedRecord(call.status));
}

} // namespace nQOVNAI100
