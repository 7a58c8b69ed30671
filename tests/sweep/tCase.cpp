#include "sweep/arguments.h"

namespace nSweep {

namespace {

bool matchesPattern(std::string_view name, std::string_view pattern)
{
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos)
        return name == pattern;
    if (!name.starts_with(pattern.substr(0, star)))
        return false;
    for (size_t rest = star; rest <= name.size(); ++rest)
        if (matchesPattern(name.substr(rest), pattern.substr(star + 1)))
            return true;
    return false;
}

} // namespace

tRule::tRule(const char* patterns, void (*adjustment)(tCase&)) : names(patterns), adjust(adjustment)
{
    all().push_back(this);
}

bool tRule::matches(std::string_view name) const
{
    const std::string_view patterns = names;
    for (size_t start = 0; start < patterns.size();) {
        const size_t end = std::min(patterns.find('|', start), patterns.size());
        if (matchesPattern(name, patterns.substr(start, end - start)))
            return true;
        start = end + 1;
    }
    return false;
}

std::vector<const tRule*>& tRule::all()
{
    static std::vector<const tRule*> rules;
    return rules;
}

tStandInTask& tCase::task()
{
    if (!_task)
        _task = makeTask("sweptTask");
    return *_task;
}

void tCase::setText(size_t position, std::string_view text)
{
    dynamic_cast<tHandleArgument&>((*this)[position]).replace(tHostText(text).release());
    notForwarded(position);
}

tHandleArgument::tHandleArgument(tRole ownRole, bool byPointer, tShape shape) : _byPointer(byPointer), _shape(shape)
{
    role = ownRole;
}

tHandleArgument::~tHandleArgument()
{
    replace(nullptr);
}

void tHandleArgument::replace(void* handle)
{
    if (_handle && _handle != &_noBlock) {
        if (_shape.holdsStrings)
            for (const tTextIn element : tTextArrayIn{static_cast<array1D<tTextIn>**>(_handle)}.view())
                if (element.handle)
                    nHost::disposeHandle(element.handle);
        nHost::disposeHandle(_handle);
    }
    _handle = handle;
    set(_byPointer ? &_handle : _handle);
}

int tHandleArgument::nullForms() const
{
    return 1 + _byPointer + (role == tRole::input);
}

void tHandleArgument::makeNull(int form)
{
    if (form == 0)
        bytes = 0;
    else
        replace(form == 1 && _byPointer ? nullptr : &_noBlock);
}

std::string tHandleArgument::contents() const
{
    if (!_handle || _handle == &_noBlock)
        return {};
    if (!nHost::isLiveHandle(_handle)) {
        reportFault("an output holds a handle that the host does not know");
        return {};
    }

    const char* block = *static_cast<char**>(_handle);
    int64_t count = 1;
    for (int i = 0; i < _shape.dimensions; ++i)
        count *= reinterpret_cast<const int32_t*>(block)[i];
    if (count < 0 || (count > 0 && _shape.headerSize + count * _shape.elementSize > nHost::handleSize(_handle))) {
        reportFault("the size of an output exceeds its block");
        return {};
    }
    if (!_shape.holdsStrings)
        return {block + _shape.headerSize, count * _shape.elementSize};

    std::string texts;
    for (const tTextIn element : tTextArrayIn{static_cast<array1D<tTextIn>**>(_handle)}.view())
        texts.append(element.view()).append("\n");
    return texts;
}

} // namespace nSweep
