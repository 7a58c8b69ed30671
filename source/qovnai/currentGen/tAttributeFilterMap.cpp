#include "qovnai/currentGen/tAttributeFilterMap.h"

#include <mutex>

#include "qomarlock/caseFolding.h"
#include "qoteph/tCriticalSectionHolder.h"
#include "qovnai/currentGen/clearedArray.h"
#include "qowexutils/hostArrays.h"
#include "qozubu/tMap.h"

namespace nQOVNAI100 {

namespace {

constexpr tOrigin kStorage{"tAttributeFilterMap", 0};
constexpr std::string_view kLibraryName = "QODAQ";

struct tProperty {
    int32_t id;
    /// In the host's list, from 1 on.
    int32_t position;
};

/// Sorted by identifier, then by position.
using tProperties = tVector<tProperty>;

/// An entry never changes or goes while calls are made, so it is read without the lock.
class tAttributeFilterMap {
public:
    const tProperties* find(const tWideString& className)
    {
        const std::lock_guard lock(_guard);
        return _classes.find(className);
    }

    /// Null when memory is short. Of threads that add the same class, all get the entry of the first.
    const tProperties* add(const tWideString& className, tProperties properties)
    {
        tWideString key = className;
        const std::lock_guard lock(_guard);
        return !key.allocationFailed() && _classes.insert(std::move(key), std::move(properties)) ? find(className)
                                                                                                 : nullptr;
    }

    void clear()
    {
        const std::lock_guard lock(_guard);
        _classes.clear();
    }

private:
    tCriticalSectionHolder _guard;
    nQOKRXS100::tMap<tWideString, tProperties, tLocaleConsideringWideStringComparitor> _classes;
};

tAttributeFilterMap filterMap;

tProperties askHostForProperties(const tWideString& className, tStatus2& status)
{
    tOwnedLStr library;
    tOwnedLStr hostClassName;
    convertStringToLStr(kLibraryName, library, status);
    scopedWstringToLStr(className, hostClassName, status);
    if (status.isFatal())
        return {};

    // The host may keep the array for itself, so it is not disposed of.
    tArrayIn<int32_t> listed{};
    OMGetClassPropListIds(library.handle(), hostClassName.handle(), &listed.handle);
    if (!listed.exists())
        setStatus(status, kErrorOutOfMemory, nHostArray::kReadNumbers);

    tProperties properties;
    int32_t position = 0;
    for (const int32_t id : listed.view())
        properties.push_back({id, ++position});
    checkAllocation(properties, kStorage, status);
    std::ranges::sort(properties, {}, [](tProperty property) { return std::pair(property.id, property.position); });
    return properties;
}

/// Null after a failure, which is not remembered.
const tProperties* getProperties(const tWideString& className, tStatus2& status)
{
    if (const tProperties* known = filterMap.find(className))
        return known;
    tProperties properties = askHostForProperties(className, status);
    if (status.isFatal())
        return nullptr;
    const tProperties* added = filterMap.add(className, std::move(properties));
    if (!added)
        setStatus(status, kErrorOutOfMemory, kStorage);
    return added;
}

} // namespace

void BuildAttributeFilterEntry(const tWideString& className, const tList<int32_t>& ids, tArrayOut<int32_t>& ordered,
                               tStatus2& status)
{
    const tProperties* properties = status.isNotFatal() ? getProperties(className, status) : nullptr;
    if (!properties)
        return;

    tProperties passed;
    for (const int32_t id : ids) {
        const auto found = std::ranges::lower_bound(*properties, id, {}, &tProperty::id);
        if (found != properties->end() && found->id == id)
            passed.push_back(*found);
    }
    std::ranges::sort(passed, {}, &tProperty::position);

    if (passed.allocationFailed() || !resizeClearedArray(ordered, passed.size()))
        setStatus(status, kErrorOutOfMemory, kStorage);
    else
        std::ranges::transform(passed, (*ordered.handle)->elements(), &tProperty::id);
}

void clearAttributeFilterMap()
{
    filterMap.clear();
}

} // namespace nQOVNAI100
