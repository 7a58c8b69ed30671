#pragma once

#include "qokrxfu/iLocalizedStringResourceCallback.h"
#include "qovnai/bridge/stringPacks.h"

namespace nQOVNAI100 {

/// Gives the framework its texts in the language of error reports. It owns its string pack.
class tLocalizedStringResourceCallback final : public iLocalizedStringResourceCallback {
public:
    /// A pack that cannot be made is reported only when a text is asked for.
    tLocalizedStringResourceCallback();

    /// The identifiers run from 1 to 10. When the pack lacks the text, the caller's stays, without an error.
    void getLocalizedString(uint32_t id, tWideString& text, tStatus2& status) override;

private:
    tOwnedInstance<iStringResource> _pack;
};

} // namespace nQOVNAI100
