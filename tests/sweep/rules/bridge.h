#pragma once

#include "qostib/iTextReceiver.h"
#include "sweep/arguments.h"

template <>
struct nSweep::tArgumentFor<nQOSTIB100::iTextReceiver*> : tArgument, nQOSTIB100::iTextReceiver {
    tArgumentFor(tCase&, size_t) { set<iTextReceiver*>(this); }
    int nullForms() const override { return 1; }
    void receive(const char16_t*, tStatus2&) override {}
};
