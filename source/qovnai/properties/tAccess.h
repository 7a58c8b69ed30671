// The steps that all property accessors take, whatever their value and their objects.
#pragma once

#include "qovnai/bridge/tTaskLock.h"
#include "qovnai/tasks/locatedName.h"

namespace nQOVNAI100::nProperties {

inline constexpr char kGeneratedSource[] = "vngeneratedAttributes";
inline constexpr char kHandWrittenSource[] = "vnhandWrittenAttributes";

// What some families call the identifier and the error output in the log.
inline constexpr char kUniqueIDEntry[] = "uniqueID";
inline constexpr char kShortErrorEntry[] = "extendedErrorInfo";

/// What the first parameter is. Only a task is locked, and named in an error report.
enum class tSubject { task, session };

enum class tEnding {
    logUnderLock,
    logAfterLock,
    /// The log shows the call's own error report, not what the caller passed in.
    logAfterReport,
};

struct tAccessor;
struct tArguments;
struct tAccessSteps;

/// The frame of an accessor's call, compiled for what its family does about the lock and the error report.
using tFrame = int32_t (*)(const tAccessor&, const tArguments&, const tAccessSteps&, void*, const void*) noexcept;

template <tSubject kSubject, tEnding kEnding>
int32_t accessAs(const tAccessor& called, const tArguments& arguments, const tAccessSteps& steps, void* value,
                 const void* selection) noexcept;

/// What the accessors of one family do alike. An entry that is `kUnlogged` is left out.
struct tFamily {
    const char* source = kGeneratedSource;
    tSubject subject = tSubject::task;
    bool logsTaskName = subject == tSubject::task;
    const char* activeEntry = "activeProperty";
    const char* idEntry = "attributeID";
    bool logsIDFirst = false;
    const char* errorEntry = "extendedErrorInfoHdlPtr";
    tEnding ending = tEnding::logUnderLock;
    /// Whether an output that could not be converted is emptied like one that could not be read.
    bool emptiesUnconvertedOutput = false;
    tFrame frame = frameFor(subject, ending);

    static constexpr tFrame frameFor(tSubject subject, tEnding ending)
    {
        constexpr tFrame kFrames[2][3] = {
            {accessAs<tSubject::task, tEnding::logUnderLock>, accessAs<tSubject::task, tEnding::logAfterLock>,
             accessAs<tSubject::task, tEnding::logAfterReport>},
            // Without a lock there is nothing to release before the results.
            {accessAs<tSubject::session, tEnding::logUnderLock>, accessAs<tSubject::session, tEnding::logUnderLock>,
             accessAs<tSubject::session, tEnding::logAfterReport>},
        };
        return kFrames[static_cast<size_t>(subject)][static_cast<size_t>(ending)];
    }
};

inline constexpr tFamily kOnTask{};
inline constexpr tFamily kOnWholeTask{.activeEntry = kUnlogged};

/// The lines that an accessor's own statuses carry.
struct tValueLines {
    uint32_t nullPointer = 0;
    uint32_t refusedValue = nullPointer;
};

/// What is constant about one export.
struct tAccessor {
    const tFamily& family;
    const char* apiName;
    /// Null for an accessor that serves many attributes: it logs its value as "paramValue".
    const char* valueName = nullptr;
    tValueLines lines{};
    tNameLines nameLines{};
    /// When it is not 0, the caller's identifier is only logged.
    tAttributeID ownID = 0;
};

/// The identifier that an export is named after: 0x229A for "reset229A".
consteval tAttributeID identifierIn(std::string_view exportName)
{
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    tAttributeID id = 0;
    for (const char digit : exportName.substr(exportName.find_first_of(kDigits)))
        id = id << 4 | static_cast<tAttributeID>(kDigits.find(digit));
    return id;
}

/// What the host passes beside the value.
struct tArguments {
    void* subject;
    const tTextIn* activeProperty;
    tAttributeID attributeID;
    tErrorOut* errorInfo;
};

class tAccess;

/// What one accessor does inside the frame, in this order. Each step is given the host's value pointer, which may be
/// null, and the steps that log are only taken when the call is logged.
struct tAccessSteps {
    tLogType idType;
    /// Logs the value's parameters; null for none.
    void (*logParameters)(tAccess& call, const void* value);
    /// Runs under the task's lock when the subject is a task; `selection` is what the accessor's objects need beside
    /// the call.
    void (*work)(tAccess& call, void* value, const void* selection) noexcept;
    /// Logs the value's results; null for none.
    void (*logResults)(tAccess& call, const void* value);
};

/// One call of an accessor: the frame around its steps. Gives the code that the export returns.
inline int32_t access(const tAccessor& called, const tArguments& arguments, const tAccessSteps& steps, void* value,
                      const void* selection) noexcept
{
    return called.family.frame(called, arguments, steps, value, selection);
}

/// One call of an accessor, as its steps see it.
class tAccess : public tCall {
public:
    /// Reports a null pointer; true when the work can be done.
    bool canUse(const void* value)
    {
        if (!value) [[unlikely]]
            fail(kErrorNullPointer, accessor.lines.nullPointer);
        return value && isClean();
    }

    tTask* task() const { return static_cast<tTask*>(_arguments.subject); }
    tTextIn activeProperty() const { return orEmpty(_arguments.activeProperty); }

    /// The channels that the active property names. It replaces the task's active-channel string.
    const tNameList& selectChannels();
    /// The same for devices and their timing objects, into `devices`; none stands for all.
    void selectDevices(tNameList& devices);
    /// The active property as the name of an object in the caller's session.
    tWideString selectObject(tManagerLookup lookup = tManagerLookup::whenNeeded);

    const tAccessor& accessor;
    const tAttributeID id;

private:
    template <tSubject kSubject, tEnding kEnding>
    friend int32_t accessAs(const tAccessor&, const tArguments&, const tAccessSteps&, void*, const void*) noexcept;

    /// Logs the parameters, the value's among them, when the call is logged.
    tAccess(const tAccessor& called, const tArguments& arguments, const tAccessSteps& steps, const void* value,
            const tTask* task, tErrorOut* errorOutput);

    [[gnu::cold]] void logCallParameters(const tAccessSteps& steps, const void* value);
    [[gnu::cold]] void logCallResults(const tAccessSteps& steps, const void* value);

    /// Whether the task's active-channel string holds the active property already; an empty one is stored here.
    bool holdsActiveProperty();
    /// Converts the active property into the task's active-channel string.
    [[gnu::cold]] void storeActiveProperty();

    const tArguments& _arguments;
};

} // namespace nQOVNAI100::nProperties
