// A serialized status is its code, component, file and line.
#include "standin/qokrxfu/serializedStatus.h"

#include <algorithm>
#include <string>

#include "qokelu/iDataReader.h"

namespace {

std::string serialize(uint32_t number)
{
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>(number >> shift);
    return bytes;
}

std::string serialize(std::string_view text)
{
    return serialize(static_cast<uint32_t>(text.size())).append(text);
}

} // namespace

void nStandIn::writeSerializedStatus(nQODASK100::tKernelStatusArea& area, int32_t code, std::string_view component,
                                     std::string_view file, uint32_t line)
{
    const std::string bytes =
        serialize(static_cast<uint32_t>(code)) + serialize(component) + serialize(file) + serialize(line);
    std::copy_n(bytes.begin(), std::min(bytes.size(), sizeof area.serialized), area.serialized);
    area.isWritten = 1;
}

void nQORUSK100::tStatus2::readExternal(nQOKEL100::tObjectReader& reader, tStatus2& status)
{
    const int32_t code = reader.data.readI32(status);
    const auto component = reader.data.readString(status);
    const auto file = reader.data.readString(status);
    const uint32_t line = reader.data.readU32(status);
    clear();
    if (code != 0 && status.isNotFatal())
        _allocateImplementationObject(code, component.c_str(), file.c_str(), line);
}
