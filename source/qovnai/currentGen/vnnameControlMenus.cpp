// The entries that the driver adds to the right-click menu of an I/O name control.
#include "qomarlock/caseFolding.h"
#include "qovnai/bridge/tSTIBstringPackAccessor.h"
#include "qovnai/currentGen/clearedArray.h"
#include "qovnai/currentGen/menuCommands.h"
#include "qovnai/currentGen/vnnameControl.h"
#include "qovnai/nameControls.h"
#include "qovnai/tasks/storeLocation.h"
#include "qowexutils/tShortString.h"

namespace nQOVNAI100 {

namespace {

// The host's menu flags.
constexpr int32_t kNoEntries = 0x1;
constexpr int32_t kNoCodeEntries = 0x4;
constexpr int32_t kNoObjectEntries = 0x8;

// The flags of an entry.
constexpr uint32_t kDisabled = 0x1;
// Or-ed with kDisabled in buildMenuItems, so a submenu entry that lacks what it needs carries 0x5.
constexpr uint32_t kOpensSubmenu = 0x4;

// Texts in the string packs. The host words the entries without one.
constexpr uint32_t kNoText = 0;
constexpr uint32_t kTextInStore = 33;
constexpr uint32_t kTextOnTarget = 34;

/// What an entry is disabled without.
enum class tNeed { nothing, singleName, storeLocation };

// A row as it stands before the control is known. Its id, l and u reach the host unchanged, while
// f can gain kDisabled on the way.
struct tEntryPattern {
    uint32_t text;
    tMenuCommand id;
    tNeed need;
    uint32_t f;
    uint32_t l;
    uint32_t u;
};

constexpr tEntryPattern kDefaultEntry[] = {{kNoText, kCommandHostDefault, tNeed::nothing, 0, 0, 1001}};

// The order of the rows is the order in the menu. The four commands have one type, so swapped
// arguments still compile and put a command under the wrong text. The result is kept in constexpr
// tables at namespace scope, because the spans in kMenus refer to it.
constexpr std::array<tEntryPattern, 5> objectEntries(uint32_t newText, tMenuCommand submenu, tMenuCommand inStore,
                                                     tMenuCommand onTarget, uint32_t editText, tMenuCommand edit)
{
    return {{
        kDefaultEntry[0],
        {newText, submenu, tNeed::nothing, kOpensSubmenu, 0, 1000},
        {kTextInStore, inStore, tNeed::storeLocation, 0, 1, 1002},
        {kTextOnTarget, onTarget, tNeed::nothing, 0, 1, 1002},
        {editText, edit, tNeed::singleName, 0, 0, 1000},
    }};
}

constexpr auto kTaskEntries =
    objectEntries(27, kCommandNewTaskSubmenu, kCommandNewTaskInStore, kCommandNewTaskOnTarget, 30, kCommandEditTask);
constexpr auto kChannelEntries = objectEntries(28, kCommandNewChannelSubmenu, kCommandNewChannelInStore,
                                               kCommandNewChannelOnTarget, 31, kCommandEditChannel);
constexpr auto kScaleEntries = objectEntries(29, kCommandNewScaleSubmenu, kCommandNewScaleInStore,
                                             kCommandNewScaleOnTarget, 32, kCommandEditScale);

/// The last is for tasks only.
constexpr tEntryPattern kCodeEntries[] = {
    {kNoText, kCommandGenerateSubmenu, tNeed::singleName, kOpensSubmenu, 0, 1000},
    {kNoText, kCommandGenerateExample, tNeed::singleName, 0, 1, 1003},
    {kNoText, kCommandGenerateConfiguration, tNeed::singleName, 0, 1, 1003},
    {kNoText, kCommandGenerateBoth, tNeed::singleName, 0, 1, 1003},
    {kNoText, kCommandConvertToDialogNode, tNeed::singleName, 0, 1, 1003},
};

// A row that gives a class name alone, such as kyTerminal, gets the single default entry, no code
// entries and no string pack.
struct tClassMenu {
    std::string_view className;
    std::span<const tEntryPattern> objectEntries = kDefaultEntry;
    std::span<const tEntryPattern> codeEntries{};
    // Must be true as soon as one of the entries has a text number: buildMenuItems loads the
    // string pack by this flag, but looks a text up by its number.
    bool hasTexts = false;
    tLine storage{};
};

// Class names must differ, as findMenu takes the first match. Channels get the first 4 of the 5
// code entries, so a new entry meant for them has to go before the last one.
constexpr tClassMenu kMenus[] = {
    {"KyrexTask", kTaskEntries, kCodeEntries, true, 1523_line},
    {"KyrexChannel", kChannelEntries, std::span(kCodeEntries).first(std::size(kCodeEntries) - 1), true, 1667_line},
    {"KyrexScale", kScaleEntries, {}, true, 1765_line},
    {"KyrexDevice"},
    {"KyrexPhysChan"},
    {"KyrexSwitch"},
    {"kyTerminal"},
};

struct tRtClickMenuItem {
    tWideString text;
    uint32_t id;
    uint32_t f;
    uint32_t l;
    uint32_t u;
};

struct tControlState {
    bool lacks(tNeed need) const
    {
        return (need == tNeed::singleName && !hasSingleName) || (need == tNeed::storeLocation && !hasStoreLocation);
    }

    // Filled by position in GetRtClickMenuItems. Both fields are bool, so a change of their order
    // would compile and exchange their meanings.
    bool hasSingleName;
    bool hasStoreLocation;
};

/// Only the low byte of each unit counts. Null for a class that is not the driver's.
const tClassMenu* findMenu(std::u16string_view className)
{
    // The unit 0x014B becomes 0x4B and so matches 'K'. Length and letter case still have to agree.
    const auto lowByte = [](char16_t unit) { return static_cast<char>(unit); };
    for (const tClassMenu& menu : kMenus)
        if (std::ranges::equal(className, menu.className, {}, lowByte))
            return &menu;
    return nullptr;
}

/// An entry whose text cannot be had is added without one.
void buildMenuItems(const tClassMenu& menu, tControlState control, int32_t flags, tVector<tRtClickMenuItem>& items,
                    tStatus2& status)
{
    if (flags & kNoEntries)
        return;
    tSTIBstringPackAccessor texts;
    if (menu.hasTexts)
        texts.loadStringPack(status);

    // The lookups share one status: once it is fatal, the entries that follow are added without
    // text, but with their id and flags.
    const auto add = [&](std::span<const tEntryPattern> entries) {
        for (const tEntryPattern& entry : entries) {
            tWideString text;
            if (entry.text != kNoText && status.isNotFatal())
                texts.getString(entry.text, text, {"tSTIBstringPackAccessor", 113}, status);
            // A missing need does not remove an entry: without a store location the kTextInStore
            // row is still added, with f = 0 | 0x1 = 1.
            const uint32_t f = entry.f | (control.lacks(entry.need) ? kDisabled : 0);
            items.push_back({std::move(text), static_cast<uint32_t>(entry.id), f, entry.l, entry.u});
        }
    };
    if (!(flags & kNoObjectEntries))
        add(menu.objectEntries);
    if (!(flags & kNoCodeEntries))
        add(menu.codeEntries);
    checkAllocation(items, nameControlLine(menu.storage.number), status);
}

/// Works under an error too, so that the host gets a well-formed menu. What the host makes of an attribute is ignored.
void writeMenuItems(const tVector<tRtClickMenuItem>& items, tVariantArrayOut& entries, tStatus2& status)
{
    // Done for zero items too, so that the host's array takes the length of the new menu and does
    // not keep earlier entries.
    if (!resizeClearedArray(entries, items.size())) {
        setStatus(status, kErrorOutOfMemory, nameControlLine(0));
        return;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const tRtClickMenuItem& item = items[i];
        VnVariant** slot = (*entries.handle)->elements() + i;
        VnVariantPStrSetUI32Attr(slot, tShortString("id"), item.id);
        VnVariantPStrSetUI32Attr(slot, tShortString("f"), item.f);
        VnVariantPStrSetUI32Attr(slot, tShortString("l"), item.l);
        VnVariantPStrSetUI32Attr(slot, tShortString("u"), item.u);
        if (item.text.empty())
            continue;

        // A status of its own, since the one passed in may already be fatal and would then say
        // nothing about this conversion. Merged afterwards, so that a failed text is still
        // reported while the other entries go on.
        tStatus2 converting;
        tOwnedLStr text;
        scopedWstringToLStr(item.text, text, converting);
        if (converting.isNotFatal())
            VnVariantPStrSetStringAttr(slot, tShortString("n"), text.handle());
        status.merge(converting);
    }
}

} // namespace

// With a fatal status or a null pointer the host's array is left as it is. Past that check
// writeMenuItems runs in every case, so an unknown class or a failed storage lookup gives an empty
// menu.
void GetRtClickMenuItems(uint32_t app, uint32_t, const tWChar* className, const VnVariant* control,
                         const tWChar* currentText, int32_t flags, tVariantArrayOut* entries, tStatus2& status) noexcept
{
    const auto isGiven = [&](const void* pointer) { return checkPointer(pointer, nameControlLine(0), status); };
    if (status.isFatal() || !isGiven(className) || !isGiven(currentText) || !isGiven(entries))
        return;

    tWideString location;
    getApplicationStorageURL(&app, forReading(control), location, status);
    const std::u16string_view selection = asUtf16(currentText);
    // "Dev1" is a single name, while "a,b" and "ai0:3" are not, and neither is an empty text.
    // Entries that need one name are disabled for those.
    const bool isSingleName = !selection.empty() && selection.find_first_of(u",:") == kNoPosition;

    tVector<tRtClickMenuItem> items;
    if (const tClassMenu* menu = findMenu(asUtf16(className)); menu && status.isNotFatal())
        buildMenuItems(*menu, {isSingleName, !location.empty()}, flags, items, status);
    writeMenuItems(items, *entries, status);
}

} // namespace nQOVNAI100

using namespace nQOVNAI100;

int32_t GetIOControlRtClickMenuItems(uint32_t app, uint32_t unused, tPStr className, const VnVariant* control,
                                     tTextIn currentText, int32_t flags, tVariantArrayOut* entries) noexcept
{
    tStatus2 status;
    // This and the selection are locals because the pointers taken from them below must stay valid
    // during the call. A failed conversion needs no check here: a fatal status makes
    // GetRtClickMenuItems return at once.
    const tWideString controlClass = widenClassName(className, 764_line, status);
    tWideString selection;
    convertLStrToWideString(currentText, selection, status, nameControlLine(768));
    GetRtClickMenuItems(app, unused, asWChars(controlClass.c_str()), control, asWChars(selection.c_str()), flags,
                        entries, status);
    return status.getCode();
}
