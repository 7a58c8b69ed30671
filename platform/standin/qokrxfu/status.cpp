#include "standin/qokrxfu/status.h"

#include "standin/qokrxfu/record.h"

namespace nQORUSK100 {

namespace {

/// A class of the caller's own is copied as its base, which holds all that a report shows.
tStatus2Description* copyOf(const tStatus2Description& description)
{
    if (const auto* generic = nQOKEL100::objectCast<nQOBRUN100::tGenericStatusDescription>(&description))
        return new nQOBRUN100::tGenericStatusDescription(*generic);
    return new tStatus2Description(description);
}

} // namespace

tStatus2Description::tStatus2Description() : _body(new tBody) {}

tStatus2Description::tStatus2Description(const tStatus2Description& other)
    : tObject(other), _body(new tBody(*other._body))
{
}

tStatus2Description::~tStatus2Description()
{
    delete _body;
}

void* tStatus2Description::dynamicCast(nQOKEL100::tClassID id)
{
    return id == ___classID ? this : nullptr;
}

void tStatus2Description::release()
{
    delete this;
}

const char* tStatus2Description::getComponent() const
{
    return _body->component.c_str();
}

const char* tStatus2Description::getFile() const
{
    return _body->file.c_str();
}

uint32_t tStatus2Description::getLine() const
{
    return _body->line;
}

void tStatus2Description::addReportItem(int32_t key, const iVariantReportable& value, tStatus2& status)
{
    if (!nStandIn::recordService(__func__, key, status))
        return;
    if (iVariantReportable* clone = value.clone(status))
        _body->items.push_back({key, {clone, nQOKEL100::tInstanceDeleter()}});
}

void tStatus2Description::addHeader(int32_t key, tStatus2& status)
{
    if (nStandIn::recordService(__func__, key, status))
        _body->headers.push_back(key);
}

bool tStatus2Description::findMatchingUsageType(int32_t key, uint32_t& position, tStatus2& status, uint32_t start) const
{
    for (position = start; status.isNotFatal() && position < _body->items.size(); ++position)
        if (_body->items[position].key == key)
            return true;
    return false;
}

void tStatus2::_allocateImplementationObject(int32_t code, const char* component, const char* file, uint32_t line,
                                             const tStatus2Description* description)
{
    auto* own = description ? copyOf(*description) : new tStatus2Description;
    own->getBody().component = component;
    own->getBody().file = file;
    own->getBody().line = line;
    clear();
    _description = own;
    _code = code;
}

void tStatus2::_assign(const tStatus2& other)
{
    const int32_t code = other._code;
    auto* own = other._description ? copyOf(*other._description) : nullptr;
    clear();
    _description = own;
    _code = code;
}

void tStatus2::setDescription(const tStatus2Description& description)
{
    if (_description)
        _allocateImplementationObject(_code, _description->getComponent(), _description->getFile(),
                                      _description->getLine(), &description);
    else
        _allocateImplementationObject(_code, "", "", 0, &description);
}

} // namespace nQORUSK100

namespace nQOBRUN100 {

void* tGenericStatusDescription::dynamicCast(nQOKEL100::tClassID id)
{
    return id == ___classID ? this : tStatus2Description::dynamicCast(id);
}

std::span<const tUsageAndDataType> tGenericStatusDescription::getUsageAndDataTypeList() const
{
    return getBody().usages;
}

void tGenericStatusDescription::setUsage(int32_t usage, std::u16string_view text)
{
    constexpr int32_t kTextDataType = 1;
    getBody().usages.push_back({usage, kTextDataType});
    getBody().usageTexts.emplace_back(text);
}

} // namespace nQOBRUN100
