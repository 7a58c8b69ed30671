#pragma once

#include "qorusku/tStatus2.h"
#include "qozubu/containers.h"

namespace nQOSTIB100 {

/// A string pack: the driver's texts in one language. Its class is found by name.
class iStringResource : public nQOKEL100::tObject {
public:
    static constexpr auto ___classID = nQOKEL100::makeClassID("nQOSTIB100::iStringResource");

    virtual void getString(uint32_t category, uint32_t id, nQORUSK100::tStatus2& status,
                           nQOKRXS100::tWideString& text) const = 0;
};

} // namespace nQOSTIB100
