#include "qovnai/bridge/tLocalizedStringResourceCallback.h"

namespace nQOVNAI100 {

namespace {

constexpr char kSource[] = "tLocalizedStringResourceCallback";

/// By identifier, from 1 on. The packs hold the first two the other way round.
constexpr uint32_t kResources[] = {81, 80, 82, 83, 84, 85, 86, 87, 88, 89};

} // namespace

tLocalizedStringResourceCallback::tLocalizedStringResourceCallback()
{
    tStatus2 dropped;
    _pack = makeStringPackInstance(getStringPackClassName(), dropped);
}

void tLocalizedStringResourceCallback::getLocalizedString(uint32_t id, tWideString& text, tStatus2& status)
{
    if (!_pack)
        setStatus(status, kErrorBadPointer, {kSource, 33});
    if (id < 1 || id > std::size(kResources))
        setStatus(status, kErrorOperationNotPossible, {kSource, 82});
    checkAllocation(text, {kSource, 90}, status);
    if (status.isFatal())
        return;

    tStatus2 lookup(status);
    tWideString localized;
    _pack->getString(kStringCategory, kResources[id - 1], lookup, localized);
    if (lookup.isNotFatal())
        text = std::move(localized);
}

} // namespace nQOVNAI100
