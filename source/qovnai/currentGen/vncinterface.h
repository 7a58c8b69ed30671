// Running the host's own programs (VIs). Every operation does nothing when its status holds an error.
#pragma once

#include "qorusk/status.h"

namespace nQOVNAI100 {

/// One open VI. Its parameters are addressed by index; the caller must know their types.
class iVICall {
public:
    virtual void getBool(int32_t index, uint32_t* value, tStatus2& status) = 0;
    virtual void getU32(int32_t index, uint32_t* value, tStatus2& status) = 0;
    virtual void getString(int32_t index, tString& value, tStatus2& status) = 0;
    virtual void getWString(int32_t index, tWideString& value, tStatus2& status) = 0;

    virtual void setBool(int32_t index, int32_t value, tStatus2& status) = 0;
    virtual void setU32(int32_t index, uint32_t value, tStatus2& status) = 0;
    /// The host has two ways to store a text: the form 0 takes the first, any other the second.
    virtual void setString(int32_t index, const char* value, tStatus2& status, int32_t form) = 0;
    virtual void setWString(int32_t index, const char16_t* value, tStatus2& status, int32_t form) = 0;

    /// How the VI fared does not reach the status.
    virtual void run(tStatus2& status, uint32_t flags) = 0;

    virtual ~iVICall() = default;
};

/// Opens the VIs of one thread.
class iVICallMgr {
public:
    /// Without an application reference, the call opens one of its own. A call that failed to open is returned too, and
    /// must only be destroyed; null when there was no memory for it.
    virtual iVICall* createVICall(const char* path, tStatus2& status, const uint32_t* application) = 0;
    /// Takes null as well.
    virtual void destroyVICall(iVICall* call) = 0;

    virtual ~iVICallMgr() = default;
};

/// A call that its manager destroys at the end of the scope.
inline auto openVI(iVICallMgr& manager, const char* path, tStatus2& status, const uint32_t* application = nullptr)
{
    const auto destroy = [&manager](iVICall* call) { manager.destroyVICall(call); };
    return std::unique_ptr<iVICall, decltype(destroy)>(manager.createVICall(path, status, application), destroy);
}

/// The calling thread's manager, made on first use. Null after a failure, and the next call tries again.
iVICallMgr* GetThreadVICallMgr(tStatus2& status);

/// For the module's tear-down.
void destroyVICallMgrMap();

} // namespace nQOVNAI100
