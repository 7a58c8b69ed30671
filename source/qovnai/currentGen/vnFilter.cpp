// Filters and filter preferences.
#include <functional>

#include "qokrxfu/tFilterPreferences.h"
#include "qovnai/bridge/descriptors.h"
#include "qovnai/currentGen/tAttributeFilterMap.h"
#include "qovnai/filters.h"

using namespace nQOVNAI100;

namespace {

constexpr tExportName kFilter{kUnlogged, "vnFilter"};
constexpr uint32_t kDefaultSelector = 0;

/// Calls the operation on the framework's preferences, if they can be had.
template <class tOperation, class... tParameters>
int32_t forwardToPreferences(tCall& call, tOperation operation, tParameters&&... parameters)
{
    tFilterPreferences* preferences = call.isClean() ? tFilterPreferences::getInstance(call.status) : nullptr;
    if (preferences && call.isClean())
        call.forward([&](auto&&... arguments) { std::invoke(operation, *preferences, arguments...); }, parameters...);
    return call.finish();
}

} // namespace

int32_t KyrexFilterTEST(uint32_t* outcome) noexcept
{
    tCall call(kFilter);
    if (!call.checkPointer(outcome))
        return call.finish();
    return forwardToPreferences(
        call, [&](tFilterPreferences& preferences, tStatus2& status) { *outcome = preferences.filtertest(status); });
}

int32_t KyrexGetFilteredIDs120(const tTextIn* className, uint32_t* flag, tArrayOut<int32_t>* ids,
                               uint32_t selector) noexcept
{
    tCall call(kFilter);
    if (!call.checkPointer(className) || !call.checkPointer(flag) || !call.checkPointer(ids))
        return call.finish();

    const auto filter = [&](tFilterPreferences& preferences, const tWideString& name, tStatus2& status) {
        tList<int32_t> passed;
        uint32_t applies = *flag;
        preferences.getFilteredIDs(selector, name, applies, passed, status);
        *flag = applies;
        checkAllocation(passed, call.origin(0), status);
        if (applies != 0)
            BuildAttributeFilterEntry(name, passed, *ids, status);
    };
    return forwardToPreferences(call, filter, text(kUnlogged, *className));
}

int32_t KyrexGetFilteredIDs(const tTextIn* className, uint32_t* flag, tArrayOut<int32_t>* ids) noexcept
{
    return KyrexGetFilteredIDs120(className, flag, ids, kDefaultSelector);
}

int32_t KyrexGetConfDevices120(uint32_t selector, tTextArrayOut* devices) noexcept
{
    tCall call(kFilter);
    return forwardToPreferences(call, &tFilterPreferences::getConfDevices, selector,
                                textArrayResult(kUnlogged, devices));
}

int32_t KyrexGetConfDevices(tTextArrayOut* devices) noexcept
{
    return KyrexGetConfDevices120(kDefaultSelector, devices);
}

int32_t KyrexSetFilterPref120(uint32_t selector, uint32_t preference, tTextArrayIn devices) noexcept
{
    tCall call(kFilter);
    return forwardToPreferences(call, &tFilterPreferences::setFilterPref, selector, preference,
                                textArray(kUnlogged, devices));
}

int32_t KyrexSetFilterPref(uint32_t preference, tTextArrayIn devices) noexcept
{
    return KyrexSetFilterPref120(kDefaultSelector, preference, devices);
}

int32_t KyrexGetFilterPref120(uint32_t selector, uint32_t* preference, tTextArrayOut* devices) noexcept
{
    tCall call(kFilter);
    return forwardToPreferences(call, &tFilterPreferences::getFilterPref, selector, preference,
                                textArrayResult(kUnlogged, devices));
}

int32_t KyrexGetFilterPref(uint32_t* preference, tTextArrayOut* devices) noexcept
{
    return KyrexGetFilterPref120(kDefaultSelector, preference, devices);
}
