// The parameters of the store's exports. None of them is logged, so none has a name, and numbers need no descriptor.
#pragma once

#include "qovnai/bridge/descriptors.h"
#include "qovnai/bridge/required.h"
#include "qowexutils/identifierText.h"

namespace nQOVNAI100 {

/// The store's failures to allocate are told apart by their source alone, and all carry this line.
inline constexpr tLine kStoreLine = 1_line;

// ---- Inputs.

/// Not trimmed.
inline tText wideText(tTextIn given)
{
    return text(kUnlogged, given, kStoreLine);
}

struct tIdentifier : tDescriptor {
    tTextIn text;
    tZJGUID id{};

    void convert(tCall& call) { id = convertLStrToGUID(text, call.status); }
    const tZJGUID& argument() const { return id; }
};

/// Stays all zeros when it is refused, or an input before it was.
inline tIdentifier identifier(tTextIn text)
{
    return {{}, text};
}

// ---- Results. Numbers are written whatever the status; handles are left alone after an error.

template <class T>
tResult<T> answer(T* pointer)
{
    return result(kUnlogged, pointer, {}, tLogType{});
}

struct tIdentifierResult : tDescriptor {
    tTextOut target;
    const uint32_t* condition;
    tZJGUID id{};

    tZJGUID& argument() { return id; }
    void writeBack(tCall& call) const
    {
        if (!condition || *condition != 0)
            convertGUIDToLStr(id, target, call.status);
    }
};

inline tIdentifierResult identifierResult(tTextOut target)
{
    return {{}, target, nullptr};
}

/// Written only when another result of the call, `found`, is not 0.
inline tIdentifierResult identifierResultIf(const uint32_t* found, tTextOut target)
{
    return {{}, target, found};
}

struct tIdentifierListResult : tDescriptor {
    tTextArrayOut* target;
    tVector<tZJGUID> ids{};

    tVector<tZJGUID>& argument() { return ids; }
    void writeBack(tCall& call) const;
};

inline tIdentifierListResult identifierListResult(tTextArrayOut* target)
{
    return {{}, target};
}

inline tTextResult wideResult(tTextOut target)
{
    return textResult(kUnlogged, target);
}

inline tTextArrayResult listResult(tTextArrayOut* target)
{
    return textArrayResult(kUnlogged, target);
}

template <class T>
auto listResult(tArrayOut<T>* target)
{
    return arrayResult(kUnlogged, target);
}

} // namespace nQOVNAI100
