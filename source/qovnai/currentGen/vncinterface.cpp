#include "qovnai/currentGen/vncinterface.h"

#include <mutex>

#include "qoteph/tCriticalSectionHolder.h"
#include "qovnai/bridge/hostBinding.h"
#include "qowexutils/nVNConvert.h"
#include "qozubu/tMap.h"
#include "qozubu/timing.h"
#include "vnrt/cInterface.h"

namespace nQOVNAI100 {

namespace {

constexpr char kSource[] = "vncinterface";
constexpr tOrigin kStorage{kSource, 0};

/// The host's own code is not passed on.
bool checkHost(tHostError error, uint32_t line, tStatus2& status)
{
    if (error != kHostNoError)
        setStatus(status, kErrorOperationNotPossible, {kSource, line});
    return error == kHostNoError;
}

class tVICall final : public iVICall, public nQOKRXS100::tOnPlatformHeap {
public:
    tVICall(const tCInterfaceFunctionTable& host, const char* path, const uint32_t* application, tStatus2& status)
        : _host(host)
    {
        if (status.isFatal())
            return;
        if (application)
            _application = *application;
        else
            _ownsApplication = checkHost(host.openApplication(0, 0, 0, &_application, &_workArea), 88, status);
        if (status.isNotFatal())
            checkHost(host.openVI(_application, path, 0, 0, &_vi, &_parameters, &_hostData, &_workArea), 111, status);
    }

    ~tVICall() override
    {
        if (_vi != 0)
            _host.closeVI(&_vi);
        if (_ownsApplication)
            _host.closeApplication(&_application);
    }

    tVICall(const tVICall&) = delete;
    tVICall& operator=(const tVICall&) = delete;

    void getBool(int32_t index, uint32_t* value, tStatus2& status) override
    {
        if (status.isNotFatal())
            *value = static_cast<uint32_t>(int32_t{read<int8_t>(index)});
    }

    void getU32(int32_t index, uint32_t* value, tStatus2& status) override
    {
        if (status.isNotFatal())
            *value = read<uint32_t>(index);
    }

    void getString(int32_t index, tString& value, tStatus2& status) override
    {
        tOwnedLStr copy;
        copyText(index, copy, status);
        convertLStrToString(copy, value, tScopedRecord(status));
    }

    void getWString(int32_t index, tWideString& value, tStatus2& status) override
    {
        tOwnedLStr copy;
        copyText(index, copy, status);
        convertLStrToWideString(copy, value, status);
    }

    void setBool(int32_t index, int32_t value, tStatus2& status) override
    {
        if (status.isNotFatal())
            *static_cast<uint8_t*>(dataToWrite(index)) = value != 0;
    }

    void setU32(int32_t index, uint32_t value, tStatus2& status) override
    {
        if (status.isNotFatal())
            *static_cast<uint32_t*>(dataToWrite(index)) = value;
    }

    void setString(int32_t index, const char* value, tStatus2& status, int32_t form) override
    {
        if (status.isNotFatal())
            checkHost(storeText(index, value, form), form == 0 ? 255 : 263, status);
    }

    void setWString(int32_t index, const char16_t* value, tStatus2& status, int32_t form) override
    {
        tString narrow;
        convertWstringToMultiByte(value, narrow, status);
        if (status.isNotFatal())
            checkHost(storeText(index, narrow.c_str(), form), form == 0 ? 228 : 236, status);
    }

    void run(tStatus2& status, uint32_t flags) override
    {
        if (status.isFatal())
            return;
        _host.prepareVI(_vi);
        _host.runVI(_vi, flags, 0, &_workArea);
    }

private:
    template <class T>
    T read(int32_t index) const
    {
        return *static_cast<const T*>(_parameters[index].data);
    }

    void* dataToWrite(int32_t index)
    {
        _parameters[index].status = 0;
        return _parameters[index].data;
    }

    /// The copy stays null for a parameter without a handle.
    void copyText(int32_t index, tOwnedLStr& copy, tStatus2& status) const
    {
        if (status.isFatal())
            return;
        if (const auto text = read<tTextIn>(index); text.handle && copyLStrToLStr(text, copy) != kHostNoError)
            setStatus(status, kErrorOutOfMemory, kStorage);
    }

    tHostError storeText(int32_t index, const char* text, int32_t form)
    {
        const auto length = static_cast<int32_t>(std::string_view(text).size());
        void* data = dataToWrite(index);
        return form == 0 ? _host.storeText(data, length, text) : _host.storeTextInSecondForm(text, length, data);
    }

    uint32_t _application = 0;
    tVIParameter* _parameters = nullptr;
    /// 0 while the VI is not open.
    uint32_t _vi = 0;
    uint64_t _hostData = 0;
    const tCInterfaceFunctionTable& _host;
    tVIWorkArea _workArea{};
    bool _ownsApplication = false;
};

class tVICallMgr final : public iVICallMgr, public nQOKRXS100::tOnPlatformHeap {
public:
    /// After an error it must only be destroyed.
    explicit tVICallMgr(tStatus2& status) : _host(GetCInterfaceFunctionTable())
    {
        constexpr int32_t kContextKind = 2;
        if (!_host) {
            setStatus(status, kErrorOperationNotPossible, {kSource, 324});
            return;
        }
        _host->createContext(&_context, kContextKind, 0);
        _host->prepareContext(_context);
    }

    ~tVICallMgr() override
    {
        if (_host && _context)
            _host->destroyContext(_context);
    }

    tVICallMgr(const tVICallMgr&) = delete;
    tVICallMgr& operator=(const tVICallMgr&) = delete;

    iVICall* createVICall(const char* path, tStatus2& status, const uint32_t* application) override
    {
        iVICall* call = new tVICall(*_host, path, application, status);
        if (!call)
            setStatus(status, kErrorOutOfMemory, kStorage);
        return call;
    }

    void destroyVICall(iVICall* call) override { delete call; }

private:
    const tCInterfaceFunctionTable* _host;
    void* _context = nullptr;
};

/// The lock is never held while the host is called: a VI may call the library back, on any thread.
class tManagersByThread {
public:
    iVICallMgr* find(uint32_t thread)
    {
        const std::lock_guard lock(_guard);
        const auto* manager = _managers.find(thread);
        return manager ? *manager : nullptr;
    }

    /// Owns the manager if it gives true.
    bool add(uint32_t thread, iVICallMgr* manager)
    {
        const std::lock_guard lock(_guard);
        return _managers.insert(thread, manager);
    }

    void clear()
    {
        for (const auto& [thread, manager] : takeAll())
            delete manager;
    }

private:
    using tManagers = nQOKRXS100::tMap<uint32_t, iVICallMgr*>;

    tManagers takeAll()
    {
        const std::lock_guard lock(_guard);
        return std::exchange(_managers, {});
    }

    tCriticalSectionHolder _guard;
    tManagers _managers;
};

tManagersByThread managers;

} // namespace

iVICallMgr* GetThreadVICallMgr(tStatus2& status)
{
    const auto thread = static_cast<uint32_t>(tThreadUtility::getCurrentThreadId());
    if (iVICallMgr* known = managers.find(thread))
        return known;

    std::unique_ptr<iVICallMgr> manager(new tVICallMgr(status));
    if (status.isNotFatal() && (!manager || !managers.add(thread, manager.get())))
        setStatus(status, kErrorOutOfMemory, kStorage);
    return status.isNotFatal() ? manager.release() : nullptr;
}

void destroyVICallMgrMap()
{
    managers.clear();
}

} // namespace nQOVNAI100
