#include "standin/qokrxfu/editor.h"

#include "qokrxfu/assistant.h"
#include "qokrxfu/statusStrings.h"
#include "qokrxfu/tFilterPreferences.h"
#include "qokrxfu/tIOControlInfoManager.h"

using namespace nStandIn;

/// Reads as [[key, value], ...].
template <>
struct nStandIn::tValueTraits<tIOControlFilters> {
    static tValue toValue(const tIOControlFilters& filters)
    {
        std::vector<tValue> pairs;
        for (const auto& [key, held] : filters) {
            const auto* number = nQOKEL100::objectCast<nQOLUMA100::tValue<uint32_t>>(held.get());
            const auto* text = nQOKEL100::objectCast<nQOLUMA100::tValue<tWideString>>(held.get());
            pairs.push_back(listOf({toUTF8(key), number ? tValue(number->value) : nStandIn::toValue(text->value)}));
        }
        return listOf(std::move(pairs));
    }
};

namespace {

struct tIOName {
    std::u16string name;
    uint32_t id;
    uint32_t g;
    uint32_t f;
};

std::mutex mutex;
std::vector<tIOName> ioNames;
/// How many names were last given for each request.
std::map<std::string, size_t> namesGiven;

const tResettable resettable([] {
    ioNames.clear();
    namesGiven.clear();
});

tIOControlInfoManager manager;
tFilterPreferences preferences;

std::string describeRequest(const tWideString& location, const tWideString& className, const tIOControlFilters& filters)
{
    return listOf({toValue(location), toValue(className), toValue(filters)}).text;
}

} // namespace

void nStandIn::addIOName(std::string_view name, uint32_t id, uint32_t g, uint32_t f)
{
    const std::lock_guard lock(mutex);
    ioNames.push_back({fromUTF8(name), id, g, f});
}

namespace nQOVOTA100 {

tIOControlInfoManager* const tIOControlInfoManager::_instance = &manager;

uint32_t tIOControlInfoManager::hasIOControlInfoChanged(const tWideString& location, const tWideString& className,
                                                        const tIOControlFilters& filters, tStatus2& status)
{
    if (!recordOperation(__func__, location, className, filters, status))
        return 0;
    const std::lock_guard lock(mutex);
    const auto given = namesGiven.find(describeRequest(location, className, filters));
    return given == namesGiven.end() || given->second != ioNames.size();
}

void tIOControlInfoManager::getIONames(const tWideString& location, const tWideString& className,
                                       const tIOControlFilters& filters, tNameList& names, tList<tIONameEntry>& entries,
                                       tStatus2& status)
{
    if (!recordOperation(__func__, location, className, filters, status))
        return;
    const std::lock_guard lock(mutex);
    namesGiven[describeRequest(location, className, filters)] = ioNames.size();
    for (const tIOName& known : ioNames) {
        names.push_back(tWideString(known.name));
        entries.push_back({tWideString(known.name), known.id, known.g, known.f});
    }
}

/// The scripted results are the new name and the identifier.
void tIOControlInfoManager::getControlGUID(tWideString& name, const tWideString& second, const tWideString& third,
                                           tString& identifier, tStatus2& status)
{
    recordOperation(__func__, std::as_const(name), second, third, name, identifier, status);
}

int32_t MAPIIsCurrentQuery(int32_t first, int32_t second, tControlObjectQueryList** query, tStatus2& status)
{
    if (!query)
        setFrameworkStatus(status, kStandInNullPointer, __func__);
    return static_cast<int32_t>(scriptedAnswer(__func__, first, second, status));
}

tFilterPreferences* tFilterPreferences::getInstance(tStatus2& status)
{
    return recordService("getFilterPreferences", status) ? &preferences : nullptr;
}

uint32_t tFilterPreferences::filtertest(tStatus2& status)
{
    return scriptedAnswer(__func__, status);
}

void tFilterPreferences::getFilteredIDs(uint32_t selector, const tWideString& className, uint32_t& flag,
                                        tList<int32_t>& ids, tStatus2& status)
{
    recordOperation(__func__, selector, className, flag, &flag, ids, status);
}

void tFilterPreferences::getConfDevices(uint32_t selector, tNameVector& devices, tStatus2& status)
{
    recordOperation(__func__, selector, devices, status);
}

void tFilterPreferences::setFilterPref(uint32_t selector, uint32_t preference, const tNameVector& devices,
                                       tStatus2& status)
{
    recordOperation(__func__, selector, preference, devices, status);
}

void tFilterPreferences::getFilterPref(uint32_t selector, uint32_t* preference, tNameVector& devices, tStatus2& status)
{
    recordOperation(__func__, selector, preference, devices, status);
}

const char16_t* MAPIGetStatusString(int32_t code, tStatusStringLanguage language, tStatus2& status)
{
    if (!recordOperation(__func__, code, language, status) || code == 0)
        return nullptr;
    return kStatusTexts[language < std::size(kStatusTexts) ? language : 0];
}

} // namespace nQOVOTA100

void nQOWEND100::getQOAssistantDirectoryName(iItemAdder<const char*>& folder, tStatus2& status)
{
    if (recordOperation(__func__, status))
        folder.addItem(kAssistantFolder, status);
}

void nQOWEND100::getTargetHostnameForAssistantInSession(nQOZEV100::iStorageSession* session,
                                                        iItemAdder<const char16_t*>& hostName, tStatus2& status)
{
    if (!recordOperation(__func__, status))
        return;
    // Only the last item counts.
    hostName.addItem(u"an earlier guess", status);
    hostName.addItem(fromUTF8(kHostNamePrefix + session->location).c_str(), status);
}
