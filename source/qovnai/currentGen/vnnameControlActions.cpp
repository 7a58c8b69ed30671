// The actions behind the menu entries: templates of the task-configuration assistant, which the host runs.
#include "qovnai/currentGen/menuCommands.h"
#include "qovnai/currentGen/vncinterface.h"
#include "qovnai/currentGen/vnnameControl.h"
#include "qovnai/nameControls.h"
#include "qovnai/tasks/hostVersion.h"
#include "qovnai/tasks/storeLocation.h"

namespace nQOVNAI100 {

namespace {

// What an action answers.
constexpr uint32_t kLeftToHost = 0;
constexpr uint32_t kHandled = 1;

// What all templates take.
constexpr int32_t kSubjectParameter = 10;
constexpr int32_t kCallerParameter = 11;
constexpr uint32_t kRunFlags = 64;

constexpr tOrigin kPathStorage = nameControlLine(1012);

struct tAction {
    /// Null for a command that runs nothing.
    const char* templateName = nullptr;
    /// The template receives the name of the store's machine in place of its location.
    bool takesHostName = false;
};

tAction actionOf(int32_t command)
{
    constexpr const char* kNewItem = "kyrexNewItem.vit";
    switch (command) {
    case kCommandNewTaskInStore:
    case kCommandNewChannelInStore:
    case kCommandNewScaleInStore: return {kNewItem};
    case kCommandNewTaskOnTarget:
    case kCommandNewChannelOnTarget:
    case kCommandNewScaleOnTarget: return {kNewItem, true};
    case kCommandEditTask:
    case kCommandEditChannel:
    case kCommandEditScale: return {"kyrexEditItem.vit"};
    case kCommandGenerateConfiguration: return {"kyrexGenConfigCode.vit"};
    case kCommandGenerateExample: return {"kyrexGenExampleCode.vit"};
    case kCommandGenerateBoth: return {"kyrexGenConfigExampleCode.vit"};
    case kCommandConvertToDialogNode: return {"kyrexConvertToSwiftform.vit"};
    default: return {};
    }
}

/// Each version of the host has templates of its own; a host that does not tell its version gets those of "80".
tString getVersionTag(tStatus2& status)
{
    tString major;
    tString minor;
    tStatusRecord record;
    getHostVersionStrings(major, minor, record);
    checkAllocation(major, nameControlLine(989), status);
    checkAllocation(minor, nameControlLine(990), status);
    if (record.code != kErrorHostVersionUnavailable)
        mergeStatusRecordIntoStatus2(record, status);

    major.append(minor);
    return major.empty() ? tString("80") : major;
}

/// Ends in a separator.
tString getTemplateLibrary(tStatus2& status)
{
    const tString tag = getVersionTag(status);
    tCharItemAdder folder;
    nQOWEND100::getQOAssistantDirectoryName(folder, status);

    tString library = std::move(folder.text);
    library.append(R"(Assistants\Taskwright\common\supportFiles\swiftformVIs)");
    library.append(tag);
    library.append(".llb\\");
    checkAllocation(tag, kPathStorage, status);
    checkAllocation(library, kPathStorage, status);
    return library;
}

auto openTemplate(iVICallMgr& manager, tString path, const char* name, tStatus2& status)
{
    path.append(name);
    checkAllocation(path, kPathStorage, status);
    return openVI(manager, path.c_str(), status);
}

void runAction(iVICallMgr& manager, const tString& library, const char* templateName, uint32_t caller,
               const tWideString& subject, tStatus2& status)
{
    const auto action = openTemplate(manager, library, templateName, status);
    if (status.isFatal())
        return;
    action->setU32(kCallerParameter, caller, status);
    action->setWString(kSubjectParameter, subject.c_str(), status, 0);
    action->run(status, kRunFlags);
}

/// The blocking template has a status of its own, so that a failed action cannot leave the editor blocked.
template <class tWork>
void withEditsBlocked(iVICallMgr& manager, const tString& library, uint32_t caller, tStatus2& status, tWork work)
{
    tStatus2 blocking(status);
    const auto blocker = openTemplate(manager, library, "BlockAllowUserEdits.vit", blocking);
    const auto setBlocked = [&](bool blocked) {
        if (blocking.isFatal())
            return;
        blocker->setBool(kSubjectParameter, blocked, blocking);
        blocker->run(blocking, kRunFlags);
    };

    if (blocking.isNotFatal())
        blocker->setU32(kCallerParameter, caller, blocking);
    setBlocked(true);
    status.merge(blocking);
    work();
    setBlocked(false);
}

} // namespace

uint32_t HandleIOCtrlMenuItem(uint32_t app, uint32_t caller, const tWChar*, const VnVariant* control, const tWChar*,
                              int32_t command, int32_t, tStatus2& status) noexcept
{
    iVICallMgr* manager = status.isNotFatal() ? GetThreadVICallMgr(status) : nullptr;
    if (!manager)
        return kHandled;

    const tString library = getTemplateLibrary(status);
    tWideString subject;
    getApplicationStorageURL(&app, forReading(control), subject, status);
    if (command == kCommandHostOwn || command == kCommandHostDefault)
        return kLeftToHost;

    const tAction action = actionOf(command);
    if (action.takesHostName)
        subject = getTargetHostnameForAssistant(subject, status);
    if (action.templateName)
        withEditsBlocked(*manager, library, caller, status,
                         [&] { runAction(*manager, library, action.templateName, caller, subject, status); });
    return kHandled;
}

} // namespace nQOVNAI100

using namespace nQOVNAI100;

uint32_t HandleIOControlMenuItem(uint32_t app, uint32_t caller, tPStr className, const VnVariant* control,
                                 tTextIn currentText, int32_t command, int32_t unused) noexcept
{
    tStatus2 status;
    const tWideString controlClass = widenClassName(className, 903_line, status);
    tWideString selection;
    convertLStrToWideString(currentText, selection, status, nameControlLine(907));
    return HandleIOCtrlMenuItem(app, caller, asWChars(controlClass.c_str()), control, asWChars(selection.c_str()),
                                command, unused, status);
}
