// The exports of a run-time module. Each journals its call and works on the state that all run-times share.
#include <cstring>

#include "standin/vnrt/editor.h"
#include "standin/vnrt/state.h"

using namespace nStandIn;
using namespace nStandIn::nHost;

// Declared from the platform's list, so that a definition with another signature does not compile.
extern "C" {
#define DECLARE_EXPORT(result, name, parameters) MODULE_EXPORT result name parameters;
VNRT_MANAGER_FUNCTIONS(DECLARE_EXPORT)
#undef DECLARE_EXPORT

MODULE_EXPORT tUDRegisterSesnKind4 UDRegisterSesnKind4;
MODULE_EXPORT tUDRegisterSesnKind UDRegisterSesnKind;
MODULE_EXPORT tOMIsUdrClassRegistered OMIsUdrClassRegistered;
MODULE_EXPORT tOMFlushPendingEvents OMFlushPendingEvents;
MODULE_EXPORT tOMEventFired OMEventFired;

MODULE_EXPORT const char* gVNRTVersion = versionText();
}

namespace {

const char kInThisModule = 0;

template <class... tArguments>
[[gnu::noinline]] int32_t recordHostCall(const char* name, const tArguments&... inputs)
{
    noteRuntimeCalled(&kInThisModule);
    return recordCall(tCallKind::host, name, inputs...);
}

/// Journals the call and gives its scripted code.
template <class... tArguments>
int32_t enter(const char* name, tArguments... inputs)
{
    return journalIsOn.load(std::memory_order_relaxed) ? recordHostCall(name, inputs...) : 0;
}

std::string toString(tPStr text)
{
    return std::string(textOf(text));
}

} // namespace

// Memory

tHostHandle DSNewHandle(size_t size)
{
    return enter(__func__, size) ? nullptr : allocateHandle(size);
}

tHostHandle DSNewHClr(size_t size)
{
    const tHostHandle handle = enter(__func__, size) ? nullptr : allocateHandle(size);
    if (handle)
        std::memset(*handle, 0, size);
    return handle;
}

tHostError DSSetHandleSize(void* handle, size_t size)
{
    const int32_t scripted = enter(__func__, size);
    return scripted ? scripted : resizeHandle(handle, size);
}

tHostError DSDisposeHandle(void* handle)
{
    const int32_t scripted = enter(__func__);
    disposeHandle(handle);
    return scripted;
}

void* DSNewPClr(size_t size)
{
    void* pointer = enter(__func__, size) ? nullptr : allocatePointer(size);
    return pointer ? std::memset(pointer, 0, size) : nullptr;
}

tHostError DSDisposePtr(void* pointer)
{
    const int32_t scripted = enter(__func__);
    disposePointer(pointer);
    return scripted;
}

tHostError NumericArrayResize(int32_t typeCode, int32_t dimensions, void* handleVariable, size_t count)
{
    const int32_t scripted = enter(__func__, typeCode, dimensions, count);
    return scripted ? scripted : resizeArray(typeCode, dimensions, *static_cast<tHostHandle*>(handleVariable), count);
}

void MoveBlock(const void* source, void* destination, size_t size)
{
    enter(__func__, size);
    if (size > 0)
        std::memmove(destination, source, size);
}

// Text

int32_t StrLen(const char* text)
{
    enter(__func__, text);
    return static_cast<int32_t>(std::strlen(text));
}

int32_t PStrCmp(tPStr first, tPStr second)
{
    enter(__func__, toString(first), toString(second));
    return textOf(first).compare(textOf(second));
}

void GetLangStr(uint8_t* buffer)
{
    enter(__func__);
    buffer[0] = static_cast<uint8_t>(language().copy(reinterpret_cast<char*>(buffer + 1), UINT8_MAX));
}

// Paths

tHostError FPathToDSString(tHostPath path, LStrHandle* text)
{
    const int32_t scripted = enter(__func__);
    return scripted ? scripted : copyPathText(path, *text);
}

tHostError FPathToFileSystemDSString(tHostPath path, LStrHandle* text)
{
    const int32_t scripted = enter(__func__);
    return scripted ? scripted : copyPathText(path, *text);
}

tHostError FStringToPath(LStrHandle text, tHostPath* path)
{
    const int32_t scripted = enter(__func__, text);
    return scripted ? scripted : storePath(*path, textOf(text));
}

tHostPath FNotAPath(tHostPath path)
{
    return enter(__func__) || storePath(path, std::nullopt) ? nullptr : path;
}

tHostError FDestroyPath(tHostPath path)
{
    const int32_t scripted = enter(__func__);
    disposePath(path);
    return scripted;
}

tHostError FAppPath(tHostPath path)
{
    if (const int32_t scripted = enter(__func__))
        return scripted;
    return path ? storePath(path, applicationPath()) : kHostBadArgument;
}

// Refnums and their events

int32_t UDRegisterSesn(LStrHandle name, void* session, LStrHandle library, LStrHandle className, tRefnum refnum,
                       uint32_t kind, LStrHandle module, int32_t flags, LStrHandle createProcedure,
                       LStrHandle destroyProcedure)
{
    const int32_t scripted = enter(__func__, name, session, library, className, refnum, kind, module, flags,
                                   createProcedure, destroyProcedure);
    return scripted < 0 ? scripted : registerSession(refnum, textOf(name), session);
}

int32_t UDRegisterSesnKind(LStrHandle name, void* session, LStrHandle library, LStrHandle className,
                           int32_t classNumber, tRefnum refnum, uint32_t kind, LStrHandle module, int32_t flags,
                           LStrHandle createProcedure, LStrHandle destroyProcedure)
{
    const int32_t scripted = enter(__func__, name, session, library, className, classNumber, refnum, kind, module,
                                   flags, createProcedure, destroyProcedure);
    return scripted < 0 ? scripted : registerSession(refnum, textOf(name), session);
}

int32_t UDRegisterSesnKind4(LStrHandle name, void* session, LStrHandle library, LStrHandle className,
                            int32_t classNumber, tRefnum refnum, uint32_t kind, LStrHandle module, int32_t flags,
                            LStrHandle createProcedure, LStrHandle createInContextProcedure,
                            LStrHandle destroyProcedure, LStrHandle registerEventProcedure,
                            LStrHandle unregisterEventProcedure, int32_t reserved)
{
    const int32_t scripted =
        enter(__func__, name, session, library, className, classNumber, refnum, kind, module, flags, createProcedure,
              createInContextProcedure, destroyProcedure, registerEventProcedure, unregisterEventProcedure, reserved);
    return scripted < 0 ? scripted : registerSession(refnum, textOf(name), session);
}

int32_t UDUnregisterSesn(tRefnum refnum)
{
    const int32_t scripted = enter(__func__, refnum);
    return scripted < 0 ? scripted : unregisterSession(refnum);
}

int32_t UDCookieToSesn(tRefnum refnum, void** session)
{
    if (const int32_t scripted = enter(__func__, refnum))
        return scripted;
    if (!isRefnum(refnum))
        return kHostRefused;
    *session = sessionOf(refnum);
    return kHostNoError;
}

int32_t UDCookieToName(LStrHandle* name, tRefnum refnum)
{
    if (const int32_t scripted = enter(__func__, refnum))
        return scripted;
    return isRefnum(refnum) && storeText(*name, nameOf(refnum)) == kHostNoError ? kHostNoError : kHostRefused;
}

int32_t OMIsUdrClassRegistered(LStrHandle library, LStrHandle className, int32_t classNumber)
{
    return enter(__func__, library, className, classNumber);
}

int32_t OMFlushPendingEvents(void* session, int32_t classNumber, LStrHandle library, LStrHandle className)
{
    return enter(__func__, describeSession(session), classNumber, library, className);
}

int32_t OMEventFired(void* session, LStrHandle library, LStrHandle className, int32_t event, void** data)
{
    const int32_t scripted = enter(__func__, describeSession(session), library, className, event);
    if (!scripted)
        postEvent(session, event, data ? *data : nullptr);
    return scripted;
}

// Clean-up

tHostError RTSetCleanupProc(tCleanupProc procedure, void* data, int32_t mode)
{
    const int32_t scripted = enter(__func__, procedure ? "procedure" : "null", data, mode);
    if (!scripted || !procedure)
        setCleanup({procedure, data});
    return scripted;
}

// Variants

tHostError VnVariantPStrGetUI32Attr(VnVariant** variant, tPStr name, uint32_t* value)
{
    if (const int32_t scripted = enter(__func__, toString(name)))
        return scripted;
    const auto attribute = numberAttribute(*variant, textOf(name));
    if (!attribute)
        return kHostAttributeNotFound;
    *value = *attribute;
    return kHostNoError;
}

tHostError VnVariantPStrGetStringAttr(VnVariant** variant, tPStr name, LStrHandle* value)
{
    if (const int32_t scripted = enter(__func__, toString(name)))
        return scripted;
    const auto attribute = textAttribute(*variant, textOf(name));
    return attribute ? storeText(*value, *attribute) : kHostAttributeNotFound;
}

tHostError VnVariantPStrSetUI32Attr(VnVariant** variant, tPStr name, uint32_t value)
{
    const int32_t scripted = enter(__func__, toString(name), value);
    const tHostError error = scripted ? scripted : provideVariant(*variant);
    if (!error)
        setAttribute(*variant, textOf(name), value);
    return error;
}

tHostError VnVariantPStrSetStringAttr(VnVariant** variant, tPStr name, LStrHandle value)
{
    const int32_t scripted = enter(__func__, toString(name), value);
    const tHostError error = scripted ? scripted : provideVariant(*variant);
    if (!error)
        setAttribute(*variant, textOf(name), textOf(value));
    return error;
}

// Settings

tHostError TargetAppGetConfigSettings(uint32_t application, uint32_t type, tPStr key, LStrHandle* value)
{
    if (const int32_t scripted = enter(__func__, application, toString(key)))
        return scripted;
    if (type != kSettingIsLStr)
        return kHostBadArgument;
    const auto text = setting(textOf(key));
    return text ? storeText(*value, *text) : kHostSettingNotFound;
}

// The editor

tHostError TargetURL(uintptr_t context, LStrHandle* location, uintptr_t third, uintptr_t fourth)
{
    const int32_t scripted = enter(__func__, context, third, fourth);
    return scripted ? scripted : storeText(*location, targetURL());
}

const tCInterfaceFunctionTable* GetCInterfaceFunctionTable()
{
    return enter(__func__) ? nullptr : &cInterface();
}

tHostError OMGetClassPropListIds(LStrHandle library, LStrHandle className, array1D<int32_t>*** ids)
{
    if (const int32_t scripted = enter(__func__, library, className))
        return scripted;
    *ids = propertyListOf(textOf(className));
    return *ids ? kHostNoError : kHostBadArgument;
}
