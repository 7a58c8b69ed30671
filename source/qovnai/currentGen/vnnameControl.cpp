// The lists of the I/O name controls. The framework knows the names, and whether they have changed.
#include "qovnai/currentGen/vnnameControl.h"

#include "qokrxfu/tIOControlInfoManager.h"
#include "qovnai/bridge/forward.h"
#include "qovnai/currentGen/clearedArray.h"
#include "qovnai/nameControls.h"
#include "qovnai/tasks/storeLocation.h"
#include "qovnai/tasks/tStoreSession.h"
#include "qowexutils/tShortString.h"

namespace nQOVNAI100 {

namespace {

// What `GetInfo` answers.
constexpr uint32_t kTargetIsServed = 0;
constexpr uint32_t kUnknownVersion = 4;
constexpr uint32_t kTargetIsNotServed = 5;

// What a request for a list answers.
constexpr int32_t kListWritten = 0;
constexpr int32_t kListUnchanged = 1;
constexpr int32_t kListFailed = 7;

bool isLocalHostName(std::u16string_view name)
{
    return name.empty() || name == u"localhost" || name == u"127.0.0.1";
}

template <class T>
void addFilter(tIOControlFilters& filters, std::u16string_view key, const T& value, tStatus2& status)
{
    std::unique_ptr<nQOLUMA100::iValue> held(new nQOLUMA100::tValue<T>(value, status));
    if (!held || !filters.insert(key, std::move(held)))
        setStatus(status, kErrorOutOfMemory, nameControlLine(0));
}

/// Whether the host has read a setting. An absent one is no failure; the host's other codes become the status.
bool wasRead(tHostError error, uint32_t line, tStatus2& status)
{
    if (error != kHostAttributeNotFound)
        setStatus(status, error, nameControlLine(line));
    return error == kHostNoError;
}

void ReadIOControlFilters(VnVariant* control, tIOControlFilters& filters, tStatus2& status)
{
    // The parts of "displayFilter".
    constexpr uint32_t kFilterByDevice = 0x4;
    constexpr uint32_t kShowInvalidItems = 0x8;
    constexpr int kBitFieldShift = 12;
    // For settings that cannot be read.
    constexpr uint32_t kDefaultBitField = 0x7FFF;
    constexpr uint32_t kDefaultShowInvalidItems = 1;
    constexpr uint32_t kDefaultProjectFilter = 3;

    uint32_t display = 0;
    const bool hasDisplay =
        wasRead(VnVariantPStrGetUI32Attr(&control, tShortString("displayFilter"), &display), 1164, status);
    if (status.isNotFatal()) {
        addFilter(filters, tIOControlInfo::kIOControlFilter_bitfield,
                  hasDisplay ? display >> kBitFieldShift : kDefaultBitField, status);
        addFilter(filters, tIOControlInfo::kIOControlFilter_showInvalidItems,
                  hasDisplay ? display & kShowInvalidItems : kDefaultShowInvalidItems, status);
    }

    tWideString device;
    if (hasDisplay && (display & kFilterByDevice) != 0) {
        tOwnedLStr setting;
        if (wasRead(VnVariantPStrGetStringAttr(&control, tShortString("device"), setting.variable()), 1210, status))
            convertLStrToWideString(setting, device, status, nameControlLine(1204));
        trimWhitespace(device, status);
    }
    addFilter(filters, tIOControlInfo::kIOControlFilter_device, device, status);

    uint32_t project = 0;
    const bool hasProject =
        wasRead(VnVariantPStrGetUI32Attr(&control, tShortString("projectFilter"), &project), 1238, status);
    if (status.isNotFatal())
        addFilter(filters, tIOControlInfo::kIOControlFilter_projectFilter, hasProject ? project : kDefaultProjectFilter,
                  status);
}

void writeHostItem(const tIONameEntry& entry, VnVariant*& item, tStatus2& status)
{
    constexpr uint32_t kHostItemFlags = 0x30000;
    tOwnedLStr name;
    scopedWstringToLStr(entry.name, name, status);
    if (status.isFatal())
        return;
    setStatus(status, VnVariantPStrSetStringAttr(&item, tShortString("n"), name.handle()), nameControlLine(1347));
    setStatus(status, VnVariantPStrSetUI32Attr(&item, tShortString("id"), entry.id), nameControlLine(1351));
    setStatus(status, VnVariantPStrSetUI32Attr(&item, tShortString("g"), entry.g), nameControlLine(1355));
    setStatus(status, VnVariantPStrSetUI32Attr(&item, tShortString("f"), entry.f | kHostItemFlags),
              nameControlLine(1361));
}

/// After an error the remaining slots stay null. What `items` held is not looked at: the host need not have set it.
void convertIONamesToHostItems(tVariantArrayOut& items, const tList<tIONameEntry>& entries, tStatus2& status)
{
    tVariantArrayOut made{};
    if (entries.allocationFailed() || !resizeClearedArray(made, entries.size())) {
        setStatus(status, kErrorOutOfMemory, nameControlLine(1370));
        return;
    }
    items = made;
    size_t index = 0;
    for (const tIONameEntry& entry : entries)
        writeHostItem(entry, (*items.handle)->elements()[index++], status);
}

void writeColumn(const tList<tIONameEntry>& entries, uint32_t tIONameEntry::*column, tArrayOut<uint32_t>* array,
                 tStatus2& status)
{
    tVector<uint32_t> values;
    for (const tIONameEntry& entry : entries)
        values.push_back(entry.*column);
    convertVectorToHostArray(values, array, status);
}

} // namespace

tWideString widenClassName(tPStr className, tLine storage, tStatus2& status)
{
    tWideString wide;
    if (checkPointer(className, nameControlLine(storage.number), status) && wide.resize(className[0]))
        std::copy_n(className + 1, wide.size(), wide.begin());
    checkAllocation(wide, nameControlLine(storage.number), status);
    return wide;
}

tWideString getTargetHostnameForAssistant(const tWideString& location, tStatus2& status)
{
    const tStoreSession session(location.c_str(), status);
    tWCharItemAdder hostName;
    nQOWEND100::getTargetHostnameForAssistantInSession(session.get(), hostName, status);
    return std::move(hostName.text);
}

int32_t GetIOCtrlNames(uint32_t, const tWChar* className, const tWChar* location, tTextArrayOut*,
                       tVariantArrayOut* items, const VnVariant* control, int32_t refresh, uintptr_t,
                       tStatus2& status) noexcept
{
    constexpr tOrigin kOrigin = nameControlLine(0);
    if (!checkPointer(className, kOrigin, status) || !checkPointer(location, kOrigin, status))
        return kListFailed;
    const tWideString controlClass(asUtf16(className));
    const tWideString store(asUtf16(location));
    checkAllocation(controlClass, kOrigin, status);
    checkAllocation(store, kOrigin, status);

    tIOControlFilters filters;
    if (status.isNotFatal())
        ReadIOControlFilters(forReading(control), filters, status);

    tIOControlInfoManager& manager = *tIOControlInfoManager::_instance;
    if (refresh == 0 && manager.hasIOControlInfoChanged(store, controlClass, filters, status) == 0)
        return status.isFatal() ? kListFailed : kListUnchanged;

    tNameList plainNames;
    tList<tIONameEntry> entries;
    manager.getIONames(store, controlClass, filters, plainNames, entries, status);
    if (items && status.isNotFatal())
        convertIONamesToHostItems(*items, entries, status);
    return status.isFatal() ? kListFailed : kListWritten;
}

} // namespace nQOVNAI100

using namespace nQOVNAI100;

uint32_t GetInfo(uintptr_t context, uintptr_t, uintptr_t third, uintptr_t fourth, int32_t version) noexcept
{
    if (version != 1)
        return kUnknownVersion;

    tOwnedLStr location;
    {
        tOwnedLStr given;
        const tHostError error = TargetURL(context, given.variable(), third, fourth);
        // A location that was lost for want of memory would pass for the empty one, which is the local machine.
        if (error < 0 || error == kHostMemoryFull || copyLStrToLStr(given, location) != kHostNoError)
            return kTargetIsNotServed;
    }
    tStatus2 status;
    tWideString name;
    convertLStrToWideString(location, name, status, nameControlLine(602));
    return status.isNotFatal() && isLocalHostName(name) ? kTargetIsServed : kTargetIsNotServed;
}

int32_t GetIOControlNames(uint32_t app, tPStr className, tTextArrayOut* names, tVariantArrayOut* items,
                          const VnVariant* control, int32_t refresh, uintptr_t reserved) noexcept
{
    tStatus2 status;
    const tWideString controlClass = widenClassName(className, 635_line, status);
    tWideString location;
    getApplicationStorageURL(&app, forReading(control), location, status);
    return GetIOCtrlNames(app, asWChars(controlClass.c_str()), asWChars(location.c_str()), names, items, control,
                          refresh, reserved, status);
}

int32_t GetKyrexIOControlNames(tTextIn location, tTextIn className, uint32_t projectFilter, uint32_t bitField,
                               tTextIn device, tTextArrayOut* names, tArrayOut<uint32_t>* ids, tArrayOut<uint32_t>* fs,
                               tArrayOut<uint32_t>* gs, tErrorOut errorInfo) noexcept
{
    tCall call(kNameControl, errorInfo);
    if (!call.checkPointer(ids) || !call.checkPointer(fs) || !call.checkPointer(gs))
        return call.finish();

    const auto list = [&](const tWideString& controlClass, const tWideString& store, const tWideString& deviceName,
                          tStatus2& status) {
        tIOControlFilters filters;
        addFilter(filters, tIOControlInfo::kIOControlFilter_projectFilter, projectFilter, status);
        addFilter(filters, tIOControlInfo::kIOControlFilter_bitfield, bitField, status);
        addFilter(filters, tIOControlInfo::kIOControlFilter_device, deviceName, status);

        tNameList plainNames;
        tList<tIONameEntry> entries;
        tIOControlInfoManager::_instance->getIONames(store, controlClass, filters, plainNames, entries, status);
        checkAllocation(entries, call.origin(0), status);
        copyWideStringListToLStrArray(plainNames, names, tScopedRecord(status));
        writeColumn(entries, &tIONameEntry::g, gs, status);
        writeColumn(entries, &tIONameEntry::id, ids, status);
        writeColumn(entries, &tIONameEntry::f, fs, status);
    };
    call.forward(list, trimmedText(kUnlogged, className, 488_line), trimmedText(kUnlogged, location, 494_line),
                 trimmedText(kUnlogged, device, 500_line));
    return call.finish();
}

int32_t GetKyrexIOControlGUID(tTextOut name, tTextIn second, tTextIn third, tTextOut identifier,
                              tErrorOut errorInfo) noexcept
{
    tCall call(kNameControl, errorInfo);
    tText wideSecond = trimmedText(kUnlogged, second, 1277_line);
    tText wideName = trimmedText(kUnlogged, name.current(), 1283_line);
    tText wideThird = trimmedText(kUnlogged, third, 1289_line);
    call.prepare(wideSecond, wideName, wideThird);

    tString text;
    tIOControlInfoManager::_instance->getControlGUID(wideName.wide, wideSecond.wide, wideThird.wide, text, call.status);
    checkAllocation(text, call.origin(0), call.status);
    convertStringToLStr(text, identifier, call.status);
    scopedWstringToLStr(wideName.wide, name, call.status);
    return call.finish();
}

int32_t GetIOControlAttributes() noexcept
{
    return 0;
}

int32_t DAQGetTaskID() noexcept
{
    return 0;
}

int32_t DAQGetTargetHostnameForAssistant(tTextIn location, tTextOut hostName, tErrorOut errorInfo) noexcept
{
    const auto ask = [](const tWideString& store, tWideString& name, tStatus2& status) {
        name = getTargetHostnameForAssistant(store, status);
        checkAllocation(name, nameControlLine(1827), status);
    };
    return forwardCall(kNameControl, errorInfo, ask, text(kUnlogged, location, 1818_line),
                       textResult(kUnlogged, hostName));
}
