#include "standin/vnrt/editor.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <set>

#include "standin/vnrt/state.h"
#include "vnrt/cInterface.h"

namespace nStandIn::nHost {

namespace {

constexpr size_t kParameterCount = 16;
constexpr uint32_t kNotWritten = 0xCDCDCDCD;

/// Zero at first, which is also a null text.
struct tParameterData {
    union {
        LStrHandle text = nullptr;
        uint32_t number;
    };
    bool isText = false;
};

struct tOpenVI {
    std::string path;
    std::array<tParameterData, kParameterCount> data;
    std::array<tVIParameter, kParameterCount> table;
};

std::mutex mutex;

struct tEditor {
    std::string targetURL;
    /// The size, then the identifiers; and the master pointer to that.
    std::map<std::string, std::pair<std::vector<int32_t>, array1D<int32_t>*>, std::less<>> propertyClasses;
    std::set<uint32_t> applications;
    std::map<uint32_t, tOpenVI> vis;
    uint32_t lastReference = 0;
} editor;

const tResettable resettable([] {
    const std::lock_guard lock(mutex);
    if (!editor.applications.empty() || !editor.vis.empty())
        reportFault("a VI or an application reference is left open");
    editor = {};
});

template <class... tArguments>
tHostError enter(const char* name, const tArguments&... inputs)
{
    return recordCall(tCallKind::host, name, inputs...);
}

tHostError createContext(void** context, int32_t kind, int32_t flags)
{
    *context = &editor;
    return enter(__func__, kind, flags);
}

tHostError destroyContext(void* context)
{
    return enter(__func__, context);
}

tHostError prepareContext(void* context)
{
    return enter(__func__, context);
}

tHostError openApplication(uintptr_t, uintptr_t, uintptr_t, uint32_t* application, tVIWorkArea* workArea)
{
    *workArea = {};
    if (const tHostError scripted = enter(__func__))
        return scripted;
    const std::lock_guard lock(mutex);
    editor.applications.insert(*application = ++editor.lastReference);
    return kHostNoError;
}

tHostError openVI(uint32_t, const char* path, uintptr_t, uintptr_t, uint32_t* reference, tVIParameter** parameters,
                  uint64_t* hostData, tVIWorkArea*)
{
    if (const tHostError scripted = enter(__func__, path))
        return scripted;
    const std::lock_guard lock(mutex);
    tOpenVI& vi = editor.vis[*reference = ++editor.lastReference];
    vi.path = path;
    for (size_t i = 0; i < kParameterCount; ++i)
        vi.table[i] = {&vi.data[i], kNotWritten};
    *parameters = vi.table.data();
    *hostData = 0;
    return kHostNoError;
}

tHostError prepareVI(uint32_t)
{
    return enter(__func__);
}

tHostError runVI(uint32_t reference, uint32_t flags, uintptr_t, tVIWorkArea*)
{
    std::unique_lock lock(mutex);
    const tOpenVI& vi = editor.vis.at(reference);
    lock.unlock();
    std::vector<tValue> written;
    for (size_t i = 0; i < kParameterCount; ++i)
        if (const tParameterData& data = vi.data[i]; vi.table[i].status == 0)
            written.emplace_back(std::to_string(i) + "=" +
                                 (data.isText ? toValue(data.text) : tValue(data.number)).text);
    return enter(__func__, vi.path, flags, listOf(std::move(written)));
}

tHostError closeApplication(uint32_t* application)
{
    if (const std::lock_guard lock(mutex); editor.applications.erase(*application) == 0)
        reportFault("an application reference was closed that is not open");
    return enter(__func__);
}

tHostError closeVI(uint32_t* reference)
{
    std::unique_lock lock(mutex);
    const auto closed = editor.vis.extract(*reference);
    lock.unlock();
    if (!closed) {
        reportFault("a VI was closed that is not open");
        return kHostBadArgument;
    }
    for (const tParameterData& data : closed.mapped().data)
        if (data.isText && data.text)
            disposeHandle(data.text);
    return enter(__func__);
}

tHostError storeParameter(const char* entry, void* data, std::string_view text)
{
    if (const tHostError scripted = enter(entry, std::string(text)))
        return scripted;
    auto& parameter = *static_cast<tParameterData*>(data);
    parameter.isText = true;
    return storeText(parameter.text, text);
}

} // namespace

void setTargetURL(std::string_view location)
{
    const std::lock_guard lock(mutex);
    editor.targetURL = location;
}

std::string targetURL()
{
    const std::lock_guard lock(mutex);
    return editor.targetURL;
}

void addPropertyClass(std::string_view name, const std::vector<int32_t>& ids)
{
    const std::lock_guard lock(mutex);
    auto& [block, masterPointer] = editor.propertyClasses[std::string(name)];
    block = {static_cast<int32_t>(ids.size())};
    std::ranges::copy(ids, std::back_inserter(block));
    masterPointer = reinterpret_cast<array1D<int32_t>*>(block.data());
}

array1D<int32_t>** propertyListOf(std::string_view name)
{
    const std::lock_guard lock(mutex);
    const auto found = editor.propertyClasses.find(name);
    return found == editor.propertyClasses.end() ? nullptr : &found->second.second;
}

const tCInterfaceFunctionTable& cInterface()
{
    static constexpr tCInterfaceFunctionTable kTable{
        .entry0 = nullptr,
        .createContext = createContext,
        .destroyContext = destroyContext,
        .prepareContext = prepareContext,
        .openApplication = openApplication,
        .openVI = openVI,
        .prepareVI = prepareVI,
        .entries7To8 = {},
        .runVI = runVI,
        .closeApplication = closeApplication,
        .closeVI = closeVI,
        .entries12To33 = {},
        .storeText =
            [](void* data, int32_t length, const char* text) {
                return storeParameter("storeText", data, {text, text + length});
            },
        .storeTextInSecondForm =
            [](const char* text, int32_t length, void* data) {
                return storeParameter("storeTextInSecondForm", data, {text, text + length});
            },
    };
    return kTable;
}

} // namespace nStandIn::nHost
