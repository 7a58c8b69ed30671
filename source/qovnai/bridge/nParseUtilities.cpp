#include "qomarlock/nParseUtilities.h"

#include <algorithm>

#include "qomarlock/caseFolding.h"
#include "qorusk/reportItems.h"

namespace nQOVNAI100 {

namespace {

constexpr tOrigin kEmptyName{"nParseUtilities", 472};
constexpr tOrigin kRefusedCharacter{"nParseUtilities", 514};
constexpr tOrigin kRefusedEnd{"nParseUtilities", 545};
constexpr tOrigin kLongName{"nParseUtilities", 556};

constexpr uint32_t kKindOfLimitedLength = 4;
constexpr size_t kLongestLimitedName = 254;

bool isRefusedInEveryName(char16_t unit)
{
    constexpr std::u16string_view kRefused = u"\"%*,./<>?[\\]|\x7F";
    return (unit >= u'\b' && unit < u' ') || kRefused.find(unit) != kNoPosition;
}

bool isRefusedInPlainName(char16_t unit)
{
    constexpr std::u16string_view kAlsoRefused = u" :!#$&'()+;=@^`{}~";
    return isRefusedInEveryName(unit) || kAlsoRefused.find(unit) != kNoPosition;
}

size_t findFirst(std::u16string_view name, bool (*isRefused)(char16_t))
{
    const auto found = std::ranges::find_if(name, isRefused);
    return found == name.end() ? kNoPosition : static_cast<size_t>(found - name.begin());
}

size_t findLoneColon(std::u16string_view name)
{
    size_t colon = name.find(u':');
    while (colon != kNoPosition && name.substr(colon).starts_with(u"::"))
        colon = name.find(u':', colon + 2);
    return colon;
}

size_t findRefusedCharacter(std::u16string_view name, uint32_t kind)
{
    switch (kind) {
    case 0:
    case 1:
    case 5: {
        const size_t refused = findFirst(name, isRefusedInEveryName);
        return refused != kNoPosition ? refused : findLoneColon(name);
    }
    case 2:
    case 3:
    case 4: return findFirst(name, isRefusedInPlainName);
    default: return 0;
    }
}

/// Gives 0 or the error.
int32_t checkEnds(std::u16string_view name)
{
    if (name.starts_with(u' '))
        return kErrorNameBeginsWithSpace;
    if (name.ends_with(u' '))
        return kErrorNameEndsWithSpace;
    if (name.starts_with(u'_'))
        return kErrorNameBeginsWithUnderscore;
    return name.starts_with(u':') || name.ends_with(u':') ? kErrorInvalidCharacterInName : 0;
}

bool concernsACharacter(int32_t code)
{
    return code == kErrorInvalidCharacterInName || code == kErrorNameBeginsWithSpace ||
           code == kErrorNameEndsWithSpace || code == kErrorNameBeginsWithUnderscore;
}

} // namespace

void trimWhitespace(tWideString& text, tStatus2& status)
{
    constexpr std::u16string_view kWhitespace = u" \t\r\n\f\v";
    if (status.isFatal())
        return;
    text.erase(text.begin(), text.begin() + std::min(text.view().find_first_not_of(kWhitespace), text.size()));
    if (!text.empty())
        text.erase(text.begin() + text.view().find_last_not_of(kWhitespace) + 1, text.end());
}

void ValidateObjectName(std::u16string_view name, uint32_t kind, tStatusRecord& record, int64_t* position)
{
    if (record.isFatal())
        return;
    const size_t refused = name.empty() ? kNoPosition : findRefusedCharacter(name, kind);
    if (position)
        *position = refused == kNoPosition ? -1 : static_cast<int64_t>(refused);

    if (name.empty())
        setStatusRecord(record, kErrorEmptyName, kEmptyName);
    else if (refused != kNoPosition)
        setStatusRecord(record, kErrorInvalidCharacterInName, kRefusedCharacter);
    else if (const int32_t code = checkEnds(name))
        setStatusRecord(record, code, kRefusedEnd);
    else if (kind == kKindOfLimitedLength && name.size() > kLongestLimitedName)
        setStatusRecord(record, kErrorNameTooLong, kLongName);
}

void checkObjectName(const tWideString& name, uint32_t kind, tStatus2& status)
{
    if (status.isFatal())
        return;
    int64_t position = -1;
    ValidateObjectName(name, kind, tScopedRecord(status), &position);
    if (!concernsACharacter(status.getCode()))
        return;

    // The refusal matters more than its details, so it stays when there is no memory for them.
    tStatus2 describing;
    tStatus2Description description;
    if (position >= 0)
        addValueReportItem(kReportCharacterPosition, static_cast<uint32_t>(position), description, describing);
    addValueReportItem(kReportRefusedName, name, description, describing);
    status.setDescription(description);
}

} // namespace nQOVNAI100
