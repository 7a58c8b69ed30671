// Host string handles at their plainest: sizing, filling and owning them.
#pragma once

#include "qovnai/types.h"

namespace nQOVNAI100 {

/// Where text goes: into a handle that was passed by value, or through a pointer to a handle. A handle is created only
/// through a pointer, since nobody would receive it otherwise; a target without handle or pointer takes nothing.
class tTextTarget {
public:
    tTextTarget() = default;
    tTextTarget(tTextOut text) : _handle(text.handle) {}
    tTextTarget(tErrorOut text) : _handle(text.handle) {}
    tTextTarget(tTextOut* text) : _variable(text ? &text->handle : nullptr) {}
    tTextTarget(tErrorOut* text) : _variable(text ? &text->handle : nullptr) {}

    bool exists() const { return _handle || _variable; }
    /// What it holds now.
    tTextIn current() const { return {_variable ? *_variable : _handle}; }

private:
    friend tHostError resizeLStr(tTextTarget target, int32_t length);

    LStrHandle _handle = nullptr;
    LStrHandle* _variable = nullptr;
};

/// The input behind a pointer to a handle; empty when the pointer is null.
template <class tInput>
tInput orEmpty(const tInput* input)
{
    return input ? *input : tInput{};
}

// These give the memory manager's error. The text must not lie in the target, whose block may move.

/// Sets the count and leaves the bytes as they are.
tHostError resizeLStr(tTextTarget target, int32_t length);
tHostError setLStrText(tTextTarget target, const char* text, int32_t length);
tHostError setLStrFromCString(tTextTarget target, const char* text);
tHostError setLStrEmpty(tTextTarget target);
tHostError copyLStrToLStr(tTextIn source, tTextTarget target);

/// A temporary host string: null at first, disposed of at the end of its scope.
class tOwnedLStr {
public:
    tOwnedLStr() = default;
    tOwnedLStr(const tOwnedLStr&) = delete;
    tOwnedLStr& operator=(const tOwnedLStr&) = delete;
    ~tOwnedLStr()
    {
        if (_text.handle)
            dispose();
    }

    operator tTextTarget() & { return &_text; }
    operator tTextIn() const { return _text.current(); }

    /// For host functions that read a string.
    LStrHandle handle() const { return _text.handle; }
    /// For host functions that make one.
    LStrHandle* variable() { return &_text.handle; }

private:
    void dispose();

    tTextOut _text{};
};

} // namespace nQOVNAI100
