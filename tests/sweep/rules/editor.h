#pragma once

#include "qovnai/nameControls.h"
#include "standin/qokrxfu/editor.h"
#include "sweep/arguments.h"

/// A control that filters by a device.
template <>
struct nSweep::tArgumentFor<const VnVariant*> : tArgument {
    tArgumentFor(tCase&, size_t position)
    {
        VnVariant* control = nHost::newVariant();
        nHost::setAttribute(control, "displayFilter", 4);
        nHost::setAttribute(control, "device", distinctText(position));
        set(control);
    }
    int nullForms() const override { return 1; }
};

/// The variants lie elsewhere in every run, so only their number is compared.
template <>
struct nSweep::tArgumentFor<tVariantArrayOut*> : tHandleArgumentFor<tVariantArrayOut> {
    tArgumentFor(tCase&, size_t position) : tHandleArgumentFor(position, true) {}
    std::string contents() const override { return std::to_string(tHandleArgument::contents().size()); }
};
