#include "standin/qokrxfu/identifiers.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>

#include "qozubu/print.h"
#include "standin/qokrxfu/record.h"

namespace {

constexpr int32_t kNoIdentifier = -50004;
constexpr std::string_view kShape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";

bool hasShape(std::string_view text)
{
    return std::ranges::equal(text, kShape, [](unsigned char letter, char wanted) {
        return wanted == '-' ? letter == '-' : std::isxdigit(letter) != 0;
    });
}

/// Takes as many digits as the field holds.
template <class T>
void take(std::string_view& text, T& field)
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    std::from_chars(text.data(), text.data() + 2 * sizeof(T), field, 16);
    text.remove_prefix(2 * sizeof(T));
}

} // namespace

void tZJGUID::_fromString(const char* text, int32_t* status)
{
    if (*status < 0)
        return;
    std::string_view digits = text;
    if (!hasShape(digits)) {
        *status = kNoIdentifier;
        return;
    }
    take(digits, first);
    take(digits, second);
    take(digits, third);
    for (uint8_t& byte : rest)
        take(digits, byte);
}

int zubSPrintf(char* buffer, const char* format, ...) noexcept
{
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsprintf(buffer, format, arguments);
    va_end(arguments);
    return length;
}

nStandIn::tValue nStandIn::tValueTraits<tZJGUID>::toValue(const tZJGUID& id)
{
    char text[kShape.size() + 1];
    char* end = text + zubSPrintf(text, "%08x-%04x-%04x-", id.first, id.second, id.third);
    for (size_t i = 0; i < id.rest.size(); ++i)
        end += zubSPrintf(end, i == 2 ? "-%02x" : "%02x", id.rest[i]);
    return text;
}

void nStandIn::tValueTraits<tZJGUID>::fromValue(const tValue& value, tZJGUID& id)
{
    int32_t code = 0;
    id._fromString(value.text.c_str(), &code);
    if (code != 0)
        reportFault("a script gives \"" + value.text + "\" as an identifier");
}
