#pragma once

#include "qokrxfu/types.h"

namespace nQOZEV100 {

/// The location of a configuration store.
class tURL {
public:
    using tFileFormat = uint32_t;
    static constexpr tFileFormat kINI = 0;
    static constexpr tFileFormat kTabDelimited = 1;

    /// The default store.
    tURL() = default;
    KYREX_API tURL(const nQOKRXS100::tWideString& location, nQORUSK100::tStatus2& status);

    const nQOKRXS100::tWideString& getText() const { return _text; }

private:
    nQOKRXS100::tWideString _text;
};

} // namespace nQOZEV100

namespace nQOVOTA100 {
using nQOZEV100::tURL;
}
