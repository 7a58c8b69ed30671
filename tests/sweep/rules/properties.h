#pragma once

#include "sweep/arguments.h"

namespace nSweep {

template <class T>
struct tPathArgument : tArgument {
    tPathArgument(tCase&, size_t position) : path(nHost::newPath(distinctText(position)))
    {
        role = std::is_const_v<T> ? tRole::input : tRole::output;
        set(&path);
    }
    ~tPathArgument() override { nHost::disposePath(path); }

    int nullForms() const override { return 1; }
    std::string contents() const override { return nHost::pathText(path); }

    tHostPath path;
};

template <>
struct tArgumentFor<tHostPath*> : tPathArgument<tHostPath> {
    using tPathArgument::tPathArgument;
};

template <>
struct tArgumentFor<const tHostPath*> : tPathArgument<const tHostPath> {
    using tPathArgument::tPathArgument;
};

} // namespace nSweep
