#include "qorusku/reportables.h"

#include <algorithm>
#include <cstdio>

#include "standin/qokrxfu/record.h"

namespace nQORUSK100 {

using namespace nStandIn;

tEnumPropertyReportable::tEnumPropertyReportable(uint32_t attributeID, int32_t value, tStatus2& status)
    : tEnumPropertyReportable(attributeID, tVector<int32_t>{value}, status)
{
}

tEnumPropertyReportable::tEnumPropertyReportable(uint32_t attributeID, const tVector<int32_t>& values, tStatus2& status)
    : _attributeID(attributeID), _values(values)
{
    if (_values.allocationFailed())
        setFrameworkStatus(status, kStandInOutOfMemory, __func__);
}

void* tEnumPropertyReportable::dynamicCast(nQOKEL100::tClassID id)
{
    return id == ___classID ? this : nullptr;
}

/// Reads as "0x1225", with values as "0x1225:10287,10140".
void tEnumPropertyReportable::translate(iReportableTranslator&, tWideString& text, tStatus2& status) const
{
    char identifier[sizeof "0xFFFFFFFF"];
    std::snprintf(identifier, sizeof identifier, "0x%X", _attributeID);
    std::string words = identifier;
    for (size_t i = 0; i < _values.size(); ++i)
        words += (i == 0 ? ':' : ',') + std::to_string(_values[i]);
    if (status.isNotFatal() && !text.append(fromUTF8(words)))
        setFrameworkStatus(status, kStandInOutOfMemory, __func__);
}

bool tEnumPropertyReportable::isEqual(const iVariantReportable& other, tStatus2&) const
{
    const auto* same = nQOKEL100::objectCast<tEnumPropertyReportable>(&other);
    return same && same->_attributeID == _attributeID && std::ranges::equal(same->_values, _values);
}

iVariantReportable* tEnumPropertyReportable::clone(tStatus2& status) const
{
    nQOKEL100::tOwnedInstance<tEnumPropertyReportable> copy(static_cast<tEnumPropertyReportable*>(
        nQOKEL100::tClassImplementation<tEnumPropertyReportable>::get().newInstance(status)));
    if (!copy)
        return nullptr;
    copy->_attributeID = _attributeID;
    if (copy->_values.assign(_values.begin(), _values.end()))
        return copy.release();
    setFrameworkStatus(status, kStandInOutOfMemory, __func__);
    return nullptr;
}

} // namespace nQORUSK100
