// What the lists, menus and queries of the I/O name controls share.
#pragma once

#include "qokrxfu/assistant.h"
#include "qovnai/bridge/descriptors.h"

namespace nQOVNAI100 {

inline constexpr char kNameControlSource[] = "vnnameControl";
inline constexpr tExportName kNameControl{kUnlogged, kNameControlSource};

constexpr tOrigin nameControlLine(uint32_t line)
{
    return {kNameControlSource, line};
}

/// Holds the last text that the framework has delivered.
template <class tChar, uint32_t kStorageLine>
class tTextItemAdder final : public nQOWEND100::iItemAdder<const tChar*> {
public:
    void addItem(const tChar* item, tStatus2& status) override
    {
        if (status.isNotFatal() && !text.assign(item))
            setStatus(status, kErrorOutOfMemory, nameControlLine(kStorageLine));
    }

    nQOKRXS100::tBasicString<tChar> text;
};

using tCharItemAdder = tTextItemAdder<char, 924>;
using tWCharItemAdder = tTextItemAdder<char16_t, 949>;

/// Each byte becomes one unit; no code page is involved.
tWideString widenClassName(tPStr className, tLine storage, tStatus2& status);

/// Opens the store at that location to ask it.
tWideString getTargetHostnameForAssistant(const tWideString& location, tStatus2& status);

/// The host's functions take a variant as modifiable even when they only read it.
inline VnVariant* forReading(const VnVariant* control)
{
    return const_cast<VnVariant*>(control);
}

} // namespace nQOVNAI100
