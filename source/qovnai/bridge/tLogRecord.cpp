#include "qovnai/bridge/tLogRecord.h"

#include <cstdio>
#include <mutex>

#include "qoteph/library.h"
#include "qoteph/tCriticalSectionHolder.h"

namespace nQOVNAI100 {

namespace {

constexpr std::atomic<uint32_t> kNeverLog = 0;
/// Reads as "on", so that the first call comes to look for the logger.
constexpr std::atomic<uint32_t> kNotProbed = 1;

constexpr std::pair<uint32_t, uint32_t> kOldestLogger{2, 7};

/// Filled before `callLoggerMode` is aimed at the logger's word, and constant from then on.
struct {
    tQuillonGetCookie* getCookie;
    tQuillonSetEntry* setParameter;
    tQuillonEndParams* endParameters;
    tQuillonSetEntry* setResult;
    tQuillonSetFuncReturn* setStatus;
    tQuillonEndReturns* endResults;
} logger;

tCriticalSectionHolder startGuard;
std::atomic<bool> callLoggerStarted = false;

template <class T>
bool bind(T*& function, nOS::tModule module, const char* name)
{
    function = nOS::findSymbol<T>(module, name);
    return function != nullptr;
}

/// The logger's mode word; null when there is no logger that will do.
const std::atomic<uint32_t>* findLogger(tStatusRecord& record)
{
    tLibrary library{};
    loadLibraryWithStatus("QuillonLog", library, record);

    tQuillonGetVersion* getVersion = nullptr;
    if (!library.loaded || !bind(getVersion, library.handle, "QuillonGetVersion"))
        return nullptr;
    std::pair<uint32_t, uint32_t> version;
    getVersion(&version.first, &version.second);

    tQuillonModeLocation* modeLocation = nullptr;
    const bool usable = version >= kOldestLogger && bind(modeLocation, library.handle, "QuillonModeLocation") &&
                        bind(logger.getCookie, library.handle, "QuillonGetCookie") &&
                        bind(logger.setParameter, library.handle, "QuillonSetParamElementSize_generic") &&
                        bind(logger.endParameters, library.handle, "QuillonEndParams") &&
                        bind(logger.setResult, library.handle, "QuillonSetReturnElementSize_generic") &&
                        bind(logger.setStatus, library.handle, "QuillonSetFuncReturnElementSize_generic") &&
                        bind(logger.endResults, library.handle, "QuillonEndReturns");
    return usable ? modeLocation() : nullptr;
}

void formatIndexLabel(char (&label)[5], size_t index)
{
    std::snprintf(label, sizeof label, "[%d]", static_cast<int>(index % kLoggedStrings));
}

template <class tText>
void logStrings(tLogRecord& log, const char* name, tArrayIn<tText> array)
{
    if (!array.exists() || !name)
        return;
    log.size(name, (*array.handle)->size);
    for (size_t i = 0; i < std::min(array.view().size(), kLoggedStrings); ++i)
        log.text(tLogLabel::ofElement(name, i), tTextIn{array.view()[i].handle}.view());
}

} // namespace

constinit std::atomic<const std::atomic<uint32_t>*> callLoggerMode = &kNotProbed;

void initCallLogger(const tStatusRecord& callerRecord)
{
    if (callerRecord.isFatal())
        return;
    if (!startGuard.isMade()) {
        callLoggerMode = &kNeverLog;
        return;
    }

    const std::lock_guard lock(startGuard);
    if (callLoggerStarted)
        return;
    tStatusRecord record;
    mergeStatusRecord(record, callerRecord);
    const std::atomic<uint32_t>* mode = findLogger(record);
    callLoggerMode = mode ? mode : &kNeverLog;
    callLoggerStarted = true;
}

tLogLabel::tLogLabel(const char* name, const char* suffix)
{
    size_t length = std::string_view(name).copy(_text, sizeof _text - 1);
    length += std::string_view(suffix).copy(_text + length, sizeof _text - 1 - length);
    _text[length] = '\0';
}

tLogLabel tLogLabel::ofElement(const char* name, size_t index)
{
    char suffix[5];
    formatIndexLabel(suffix, index);
    return {name, suffix};
}

tQuillonCookie tLogRecord::open(const char* apiName)
{
    // What identifies the driver's calls to the logger.
    constexpr uint32_t kProduct = 5;
    constexpr uint32_t kAPI = 1;
    constexpr uint32_t kLevel = 1;

    if (!callLoggerStarted)
        initCallLogger({});
    return *callLoggerMode.load() != 0 ? logger.getCookie(kProduct, kAPI, kLevel, apiName) : 0;
}

void tLogRecord::entry(const char* name, tLogType type, const void* data, size_t elementSize, size_t totalSize)
{
    if (!name)
        return;
    const char nothing = '\0';
    const auto set = _atResults ? logger.setResult : logger.setParameter;
    set(_cookie, _count++, data ? data : &nothing, static_cast<uint32_t>(elementSize), static_cast<uint32_t>(totalSize),
        name, static_cast<uint32_t>(type));
}

void tLogRecord::text(const char* name, std::string_view text)
{
    entry(name, tLogType::text, text.data(), 1, text.size());
}

void tLogRecord::size(const char* name, int32_t size)
{
    if (!name)
        return;
    // Unlike a label, this name is never cut.
    char sizeName[96];
    std::snprintf(sizeName, sizeof sizeName, "%s.size", name);
    value(sizeName, size);
}

void tLogRecord::enumArray(const char* name, tArrayIn<int32_t> array)
{
    if (array.exists()) {
        elements(name, array.view(), tLogType::enumArray);
        size(name, (*array.handle)->size);
    }
}

void tLogRecord::array(const char* name, tTextArrayIn array)
{
    logStrings(*this, name, array);
}

void tLogRecord::array(const char* name, tArrayIn<tTextOut> array)
{
    logStrings(*this, name, array);
}

void tLogRecord::endParameters()
{
    logger.endParameters(_cookie, std::exchange(_count, 0));
    _atResults = true;
}

void tLogRecord::endResults(int32_t code)
{
    logger.setStatus(_cookie, _count++, &code, sizeof code, sizeof code, nullptr,
                     static_cast<uint32_t>(tLogType::functionStatus), code >= 0);
    logger.endResults(&_cookie, _count);
    _cookie = 0;
}

} // namespace nQOVNAI100
