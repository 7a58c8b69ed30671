// The functions of the host's run-time. The library does not link against them: it finds each one by name.
#pragma once

#include "vnrt/types.h"

using tHostHandle = void**;

/// Element types as `NumericArrayResize` knows them.
enum tHostTypeCode : int32_t {
    kHostI8 = 1,
    kHostI16 = 2,
    kHostI32 = 3,
    kHostI64 = 4,
    kHostU8 = 5,
    kHostU16 = 6,
    kHostU32 = 7,
    kHostU64 = 8,
    kHostF64 = 10,
};

/// Called by the host, on a thread of its own, when it stops the program that registered the routine.
using tCleanupProc = int32_t (*)(void* data);
inline constexpr int32_t kCleanupOnAbort = 6;

/// The type tag of a setting that is read as a host string ("LStr").
inline constexpr uint32_t kSettingIsLStr = 0x7274534C;

inline constexpr size_t kLanguageNameBufferSize = 264;

struct tCInterfaceFunctionTable;

// Every run-time has these. One row per function: result, name, parameters.
// clang-format off
#define VNRT_MANAGER_FUNCTIONS(ROW) \
    ROW(tHostHandle, DSNewHandle, (size_t size)) \
    ROW(tHostHandle, DSNewHClr, (size_t size)) \
    ROW(tHostError, DSSetHandleSize, (void* handle, size_t size)) \
    ROW(tHostError, DSDisposeHandle, (void* handle)) \
    ROW(void*, DSNewPClr, (size_t size)) \
    ROW(tHostError, DSDisposePtr, (void* pointer)) \
    ROW(tHostError, NumericArrayResize, (int32_t typeCode, int32_t dimensions, void* handleVariable, size_t count)) \
    ROW(void, MoveBlock, (const void* source, void* destination, size_t size)) \
    ROW(int32_t, StrLen, (const char* text)) \
    ROW(int32_t, PStrCmp, (tPStr first, tPStr second)) \
    ROW(void, GetLangStr, (uint8_t* buffer)) \
    ROW(tHostError, FPathToDSString, (tHostPath path, LStrHandle* text)) \
    ROW(tHostError, FPathToFileSystemDSString, (tHostPath path, LStrHandle* text)) \
    ROW(tHostError, FStringToPath, (LStrHandle text, tHostPath* path)) \
    ROW(tHostPath, FNotAPath, (tHostPath path)) \
    ROW(tHostError, FDestroyPath, (tHostPath path)) \
    ROW(tHostError, FAppPath, (tHostPath path)) \
    ROW(int32_t, UDRegisterSesn, (LStrHandle name, void* session, LStrHandle library, LStrHandle className, \
                                  tRefnum refnum, uint32_t kind, LStrHandle module, int32_t flags, \
                                  LStrHandle createProcedure, LStrHandle destroyProcedure)) \
    ROW(int32_t, UDUnregisterSesn, (tRefnum refnum)) \
    ROW(int32_t, UDCookieToSesn, (tRefnum refnum, void** session)) \
    ROW(int32_t, UDCookieToName, (LStrHandle* name, tRefnum refnum)) \
    ROW(tHostError, RTSetCleanupProc, (tCleanupProc procedure, void* data, int32_t mode)) \
    ROW(tHostError, VnVariantPStrGetUI32Attr, (VnVariant** variant, tPStr name, uint32_t* value)) \
    ROW(tHostError, VnVariantPStrSetUI32Attr, (VnVariant** variant, tPStr name, uint32_t value)) \
    ROW(tHostError, VnVariantPStrGetStringAttr, (VnVariant** variant, tPStr name, LStrHandle* value)) \
    ROW(tHostError, VnVariantPStrSetStringAttr, (VnVariant** variant, tPStr name, LStrHandle value)) \
    ROW(tHostError, TargetAppGetConfigSettings, (uint32_t application, uint32_t type, tPStr key, LStrHandle* value)) \
    ROW(tHostError, TargetURL, (uintptr_t context, LStrHandle* location, uintptr_t third, uintptr_t fourth)) \
    ROW(const tCInterfaceFunctionTable*, GetCInterfaceFunctionTable, ()) \
    ROW(tHostError, OMGetClassPropListIds, (LStrHandle library, LStrHandle className, array1D<int32_t>*** ids))
// clang-format on

// A run-time may lack any of the following, and the data symbol "gVNRTVersion" (a pointer to its version text).

using tUDRegisterSesnKind4 = int32_t(LStrHandle name, void* session, LStrHandle library, LStrHandle className,
                                     int32_t classNumber, tRefnum refnum, uint32_t kind, LStrHandle module,
                                     int32_t flags, LStrHandle createProcedure, LStrHandle createInContextProcedure,
                                     LStrHandle destroyProcedure, LStrHandle registerEventProcedure,
                                     LStrHandle unregisterEventProcedure, int32_t reserved);
using tUDRegisterSesnKind = int32_t(LStrHandle name, void* session, LStrHandle library, LStrHandle className,
                                    int32_t classNumber, tRefnum refnum, uint32_t kind, LStrHandle module,
                                    int32_t flags, LStrHandle createProcedure, LStrHandle destroyProcedure);
using tOMIsUdrClassRegistered = int32_t(LStrHandle library, LStrHandle className, int32_t classNumber);
using tOMFlushPendingEvents = int32_t(void* session, int32_t classNumber, LStrHandle library, LStrHandle className);
using tOMEventFired = int32_t(void* session, LStrHandle library, LStrHandle className, int32_t event, void** data);
