// Host string handles at their plainest: sizing, filling and owning them.
#pragma once

#include <type_traits>

#include "qovnai/types.h"

namespace nQOVNAI100 {

/// Where text goes: into a handle that was passed by value, or through a pointer to a handle. A handle is created only
/// through a pointer, since nobody would receive it otherwise; a target without handle or pointer takes nothing.
class tTextTarget {
public:
    tTextTarget() = default;
    tTextTarget(tTextOut text) : _target(reinterpret_cast<uintptr_t>(text.handle)) {}
    tTextTarget(tErrorOut text) : _target(reinterpret_cast<uintptr_t>(text.handle)) {}
    tTextTarget(tTextOut* text) : _target(throughVariable(text)) {}
    tTextTarget(tErrorOut* text) : _target(throughVariable(text)) {}

    bool exists() const { return (_target & ~kThroughVariable) != 0; }
    /// What it holds now.
    tTextIn current() const
    {
        if (!isThroughVariable())
            return {reinterpret_cast<LStrHandle>(_target)};
        return {variable() ? *variable() : nullptr};
    }

private:
    friend tHostError resizeLStr(tTextTarget target, int32_t length);

    // A handle, or the address of the variable that holds one (null for none) with its lowest bit set. Both are
    // aligned, and one word is one store in the frame of every call.
    static constexpr uintptr_t kThroughVariable = 1;

    /// The variable is the text's only member, so its address is the text's.
    template <class tText>
    static uintptr_t throughVariable(tText* text)
    {
        static_assert(sizeof(tText) == sizeof(LStrHandle) && std::is_standard_layout_v<tText>);
        return reinterpret_cast<uintptr_t>(text) | kThroughVariable;
    }
    bool isThroughVariable() const { return (_target & kThroughVariable) != 0; }
    LStrHandle* variable() const { return reinterpret_cast<LStrHandle*>(_target & ~kThroughVariable); }

    uintptr_t _target = 0;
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
