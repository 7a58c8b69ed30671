// The API call logger. It is optional, so its functions are found by name; each type is named after its function.
// The logger copies an entry's name and data before the call that hands them over returns.
#pragma once

#include <atomic>
#include <cstdint>

/// Names the record of one call; 0 means that the call is not recorded.
using tQuillonCookie = uint64_t;

using tQuillonGetVersion = void(uint32_t* major, uint32_t* minor);
/// The logger records calls while this word is not zero, and may switch it at any time.
using tQuillonModeLocation = const std::atomic<uint32_t>*();
using tQuillonGetCookie = tQuillonCookie(uint32_t product, uint32_t api, uint32_t level, const char* apiName);

/// `QuillonSetParamElementSize_generic` and `QuillonSetReturnElementSize_generic`.
using tQuillonSetEntry = void(tQuillonCookie cookie, uint32_t index, const void* data, uint32_t elementSize,
                              uint32_t totalSize, const char* name, uint32_t typeCode);
/// `QuillonSetFuncReturnElementSize_generic`.
using tQuillonSetFuncReturn = void(tQuillonCookie cookie, uint32_t index, const void* data, uint32_t elementSize,
                                   uint32_t totalSize, const char* name, uint32_t typeCode, int32_t succeeded);
using tQuillonEndParams = void(tQuillonCookie cookie, uint32_t count);
using tQuillonEndReturns = void(tQuillonCookie* cookie, uint32_t count);
