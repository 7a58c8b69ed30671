#pragma once

#include "qorusku/tStatus2.h"

namespace nQOSTIB100 {

/// Takes a text from another module, so that no string has to change owners.
class iTextReceiver {
public:
    /// The text is valid during the call only.
    virtual void receive(const char16_t* text, nQORUSK100::tStatus2& status) = 0;

protected:
    ~iTextReceiver() = default;
};

} // namespace nQOSTIB100
