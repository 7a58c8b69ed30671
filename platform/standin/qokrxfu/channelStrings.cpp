#include "standin/qokrxfu/channelStrings.h"

#include "qokrxfu/channelStrings.h"

namespace nStandIn {

namespace {

/// A name that ends in a number.
struct tNumberedName {
    explicit tNumberedName(std::string_view name)
    {
        constexpr size_t kMostDigits = 4;
        const size_t digits = name.size() - (name.find_last_not_of("0123456789") + 1);
        stem = name.substr(0, name.size() - digits);
        if (digits > 0 && digits <= kMostDigits)
            number = std::stoi(std::string(name.substr(stem.size())));
    }

    std::string stem;
    /// -1 when there is none.
    int number = -1;
};

template <class tChar>
std::basic_string_view<tChar> trimmed(std::basic_string_view<tChar> text)
{
    const auto isBlank = [](tChar unit) { return unit == ' ' || (unit >= '\t' && unit <= '\r'); };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

void expandRange(std::string_view item, std::vector<std::string>& names)
{
    const size_t colon = item.rfind(':');
    if (colon != std::string_view::npos) {
        const tNumberedName first(item.substr(0, colon));
        const tNumberedName last(item.substr(colon + 1));
        if (first.number >= 0 && last.number >= 0 && last.stem.empty()) {
            const int step = first.number <= last.number ? 1 : -1;
            for (int number = first.number; number != last.number + step; number += step)
                names.push_back(first.stem + std::to_string(number));
            return;
        }
    }
    if (!item.empty())
        names.emplace_back(item);
}

template <class tNames>
void join(const char* function, const tNames& names, tWideString& text, tStatus2& status)
{
    if (!recordService(function, names, status))
        return;
    std::string joined;
    for (const tWideString& name : names)
        joined += (&name == &names.front() ? "" : ", ") + toUTF8(name);
    storeText(joined, text, status);
}

template <class tNames>
void split(const char* function, const tWideString& text, tNames& names, tStatus2& status)
{
    if (recordService(function, text, status))
        storeNames(expandNames(toUTF8(text)), names, status);
}

} // namespace

std::vector<std::string> expandNames(std::string_view text)
{
    std::vector<std::string> names;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(',', start), text.size());
        expandRange(trimmed(text.substr(start, end - start)), names);
        start = end + 1;
    }
    return names;
}

void storeText(std::string_view text, tWideString& output, tStatus2& status)
{
    if (!output.assign(fromUTF8(text)))
        setFrameworkStatus(status, kStandInOutOfMemory, __func__);
}

} // namespace nStandIn

namespace nQOVOTA100 {

using namespace nStandIn;

void filterWhiteSpaceW(tWideString& text, tStatus2& status)
{
    // Assigning a piece of itself needs no memory.
    if (recordService(__func__, std::as_const(text), status))
        text.assign(trimmed(text.view()));
}

void filterWhiteSpacemb(tString& text, tStatus2& status)
{
    if (recordService(__func__, std::as_const(text), status))
        text.assign(trimmed(text.view()));
}

void cpListToStringW(const tNameList& names, tWideString& text, tStatus2& status)
{
    join(__func__, names, text, status);
}

void cpVectorToStringWc(const tNameVector& names, tWideString& text, tStatus2& status)
{
    join(__func__, names, text, status);
}

void cpStringWcToVector(const tWideString& text, tNameVector& names, tStatus2& status)
{
    split(__func__, text, names, status);
}

void parseStringToChannelListW(const tWideString& text, tNameList& names, tStatus2& status)
{
    split(__func__, text, names, status);
}

void parseStringToChannelVectorW(const tWideString& text, tNameVector& names, tStatus2& status)
{
    split(__func__, text, names, status);
}

void parseColonSyntaxStringToListW(const tWideString& text, tNameList& names, tStatus2& status)
{
    split(__func__, text, names, status);
}

void parseColonSyntaxStringToVectorW(const tWideString& text, tNameVector& names, tStatus2& status)
{
    split(__func__, text, names, status);
}

void combineChannelListUsingRangeSyntaxW(tWideString& text, tStatus2& status)
{
    if (!recordService(__func__, std::as_const(text), status))
        return;
    const std::vector<std::string> names = expandNames(toUTF8(text));
    std::string combined;
    for (size_t first = 0, end = 1; first < names.size(); first = end++) {
        const tNumberedName start(names[first]);
        int last = start.number;
        for (; last >= 0 && end < names.size() && names[end] == start.stem + std::to_string(last + 1); ++end)
            ++last;
        combined += (first == 0 ? "" : ", ") + names[first];
        if (last != start.number)
            combined.append(":").append(std::to_string(last));
    }
    storeText(combined, text, status);
}

const tNameList& tChannelListCache::getChannelList(const tWideString& channels, tStatus2& status)
{
    if (recordService(__func__, channels, status) && (channels.view() != _channelString.view() || !_isCurrent)) {
        storeNames(expandNames(toUTF8(channels)), _channels, status);
        _isCurrent = _channelString.assign(channels) && status.isNotFatal();
    }
    return _channels;
}

tNameList& tChannelListCache::getChannelListForInitialization()
{
    _isCurrent = false;
    _channels.clear();
    return _channels;
}

void tChannelListCache::initializeChannelString(const tWideString& channels, tStatus2& status)
{
    if (recordService(__func__, channels, status))
        _isCurrent = _channelString.assign(channels);
}

} // namespace nQOVOTA100
