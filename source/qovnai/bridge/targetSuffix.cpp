#include "qovota/targetSuffix.h"

#include "qomarlock/caseFolding.h"

namespace nQOVNAI100 {

namespace {

constexpr std::u16string_view kTargetMarker = u"::||::";
constexpr std::u16string_view kHostnameSuffix = u"::||::hostname=";

} // namespace

bool hasTargetSuffix(std::u16string_view name)
{
    return findWideStringCaseInsensitive(name, 0, kTargetMarker) != kNoPosition;
}

void splitNameAndLocation(const tWideString& fullName, tWideString& location, tWideString& name, tStatus2& status)
{
    const std::u16string_view text = fullName;
    size_t position = kNoPosition;
    location.clear();
    for (const std::u16string_view suffix : {kURLSuffix, kHostnameSuffix}) {
        position = findWideStringCaseInsensitive(text, 0, suffix);
        if (position == kNoPosition)
            continue;
        // A ligature in the name can match two letters of the suffix, so the match may be shorter than it.
        location.assign(text.substr(std::min(position + suffix.size(), text.size())));
        break;
    }
    checkAllocation(location, {"utilities", 70}, status);
    name.assign(text.substr(0, position));
    checkAllocation(name, {"utilities", 75}, status);
}

} // namespace nQOVNAI100
