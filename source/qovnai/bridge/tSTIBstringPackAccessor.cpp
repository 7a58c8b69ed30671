#include "qovnai/bridge/tSTIBstringPackAccessor.h"

#include "qostib/iTextReceiver.h"
#include "qovnai/bridge.h"

namespace nQOVNAI100 {

namespace {

constexpr char kSource[] = "tSTIBstringPackAccessor";

} // namespace

void tSTIBstringPackAccessor::loadStringPack(tStatus2& status)
{
    if (_pack)
        return;
    const tString& className = getStringPackClassName(HostLanguage());
    checkAllocation(className, {kSource, 74}, status);
    if (status.isNotFatal())
        _pack = makeStringPackInstance(className.c_str(), status);
}

void tSTIBstringPackAccessor::getString(uint32_t id, tWideString& text, tOrigin missingPack, tStatus2& status) const
{
    if (_pack)
        _pack->getString(kStringCategory, id, status, text);
    else
        setStatus(status, kErrorResourceNotInitialized, missingPack);
}

} // namespace nQOVNAI100

using namespace nQOVNAI100;

void getAuxiliaryTermStringFromStib(uint32_t term, nQOSTIB100::iTextReceiver* receiver, tStatus2* status) noexcept
{
    if (!status || status->isFatal() || !checkPointer(receiver, {kSource, 85}, *status))
        return;
    tSTIBstringPackAccessor accessor;
    accessor.loadStringPack(*status);
    if (status->isFatal())
        return;

    tWideString text;
    accessor.getString(term, text, {kSource, 90}, *status);
    checkAllocation(text, {kSource, 99}, *status);
    receiver->receive(text.c_str(), *status);
}
