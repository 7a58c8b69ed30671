#pragma once

#include "qovnai/nameControls.h"
#include "qowexutils/tShortString.h"
#include "standin/qokrxfu/editor.h"
#include "standin/vnrt/editor.h"
#include "support/statusText.h"
#include "support/tHostTest.h"

namespace nTest {

using nQOVNAI100::tShortString;
using tHostVariants = tHostArray<VnVariant*>;

/// Each variant as its text, if it has one, and the numbers of these names: "myTask 1 2 3".
inline std::vector<std::string> describe(const tHostVariants& variants, std::initializer_list<const char*> numbers)
{
    std::vector<std::string> texts;
    for (const VnVariant* variant : variants.values()) {
        std::string& text = texts.emplace_back(nHost::textAttribute(variant, "n").value_or("-"));
        for (const char* name : numbers)
            text += " " + std::to_string(nHost::numberAttribute(variant, name).value_or(UINT32_MAX));
    }
    return texts;
}

class tControlTest : public tHostTest {
protected:
    static void useStore(const char* location) { nHost::setSetting("QO-Kyrex.OfflineStorage", location); }

    static constexpr tShortString kTask{"KyrexTask"};
    VnVariant* const control = nHost::newVariant();
    tHostText errorInfo;
};

} // namespace nTest
