#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

/// Lets the framework ask its caller for a text in the user's language.
class iLocalizedStringResourceCallback {
public:
    virtual ~iLocalizedStringResourceCallback() = default;

    /// `text` comes in as the framework's own wording.
    virtual void getLocalizedString(uint32_t id, tWideString& text, tStatus2& status) = 0;
};

} // namespace nQOVOTA100
