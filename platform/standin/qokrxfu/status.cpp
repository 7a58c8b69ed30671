#include "standin/qokrxfu/status.h"

namespace nQORUSK100 {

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

void tStatus2::_allocateImplementationObject(int32_t code, const char* component, const char* file, uint32_t line,
                                             const tStatus2Description* description)
{
    auto* own = description ? new tStatus2Description(*description) : new tStatus2Description;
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
    auto* own = other._description ? new tStatus2Description(*other._description) : nullptr;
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
