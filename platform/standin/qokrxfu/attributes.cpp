/*
 * Keeps the attribute objects of each task and answers the operations that fetch them. A fetch is
 * recorded, its task and identifier are checked, and then a selection of holders is visited, each
 * giving its attribute for that identifier. Holders and attributes come into being when first
 * asked for, so a fetch can change the stored state. The pointers handed out stay owned by the
 * task's part, which also carries the timing masters, the unsupported identifiers and the verified
 * flag.
 */
#include "standin/qokrxfu/attributes.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "standin/qokrxfu/channelStrings.h"

// An empty body is enough: only the address of the task's one transaction object is handed out.
class nQOTOV200::iAttributeTransaction {};

namespace nStandIn {

namespace {

// The fold compares the identifier with that of each listed class and constructs the one that
// matches. Without a match the result is null.
template <class... tClasses>
std::unique_ptr<iAttribute> makeAttributeAmong(tClassID classID, tAttributeID id)
{
    std::unique_ptr<iAttribute> made;
    ((classID == tClasses::___classID ? void(made = std::make_unique<tStandInAttribute<tClasses>>(id)) : void()), ...);
    return made;
}

/// Stands for an attribute that no test defined, and leaves its class to the first cast.
class tUndefinedAttribute final : public iAttribute {
public:
    explicit tUndefinedAttribute(tAttributeID id) : _id(id) {}

    tAttributeID getAttributeID() const override { return _id; }

    // The first cast to a listed class fixes the class, and later casts are answered by that same
    // object. A cast to a class outside the list gives null and leaves the choice open for the
    // next cast.
    void* dynamicCast(tClassID classID) override
    {
        if (!_attribute)
            _attribute = makeAttributeAmong<tI32Attribute, tU32Attribute, tI64Attribute, tU64Attribute, tF64Attribute,
                                            tTimeAttribute, tWstringAttribute, tWstringChanAttribute,
                                            tWstringScaleAttribute, tI32VtrAttribute, tF64VtrAttribute,
                                            tWstringVtrAttribute, tI32ObservableAttribute, tF64ObservableAttribute,
                                            tWstringObservableAttribute, tWstringObservableChanAttribute>(classID, _id);
        return _attribute ? _attribute->dynamicCast(classID) : nullptr;
    }

private:
    tAttributeID _id;
    std::unique_ptr<iAttribute> _attribute;
};

/// What one holder holds.
struct tAttributeSet {
    iAttribute* get(tAttributeID id)
    {
        // Indexing the map creates an empty slot for a new identifier, which is then filled. Later
        // calls return the same object until addAttribute replaces it.
        std::unique_ptr<iAttribute>& attribute = attributes[id];
        if (!attribute)
            attribute = std::make_unique<tUndefinedAttribute>(id);
        return attribute.get();
    }

    std::u16string name;
    std::map<tAttributeID, std::unique_ptr<iAttribute>> attributes{};
};

using tSelection = std::vector<tAttributeSet*>;

/// The holders of one kind.
class tHolders {
public:
    // An empty name means the first holder, if there is one. Otherwise an unknown name creates a
    // holder, so this does not fail, but that holder stays outside inTask until addToTask lists
    // it.
    tAttributeSet& named(std::u16string_view name)
    {
        if (name.empty() && !_all.empty())
            return _all.front();
        // Only the ASCII letters are folded: "Dev1" finds "dev1", while other characters must
        // match exactly.
        constexpr auto lower = [](char16_t unit) {
            return unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : +unit;
        };
        for (tAttributeSet& holder : _all)
            if (std::ranges::equal(holder.name, name, {}, lower, lower))
                return holder;
        return _all.emplace_back(tAttributeSet{std::u16string(name)});
    }

    // A holder is listed once, in the order of first joining, so two channels on Dev1 yield a
    // single Dev1.
    void addToTask(std::u16string_view name)
    {
        tAttributeSet* holder = &named(name);
        if (std::ranges::find(inTask, holder) == inTask.end())
            inTask.push_back(holder);
    }

    /// Visits the named holders, or `unnamed` when there are no names.
    void select(const tNameList& names, const tSelection& unnamed, auto visit)
    {
        if (names.empty())
            for (tAttributeSet* holder : unnamed)
                visit(*holder);
        // A name with a colon goes through expandNames, which works on UTF-8, and each resulting
        // name is visited. Other names are looked up whole. A name given twice is visited twice.
        for (const tWideString& name : names) {
            if (name.view().find(u':') == std::u16string_view::npos)
                visit(named(name));
            else
                for (const std::string& single : expandNames(toUTF8(name)))
                    visit(named(fromUTF8(single)));
        }
    }

    tSelection inTask;

private:
    // A deque, because appending leaves references to its elements valid. The selections keep
    // pointers to these holders, which growth of a vector would invalidate.
    std::deque<tAttributeSet> _all;
};

struct tTaskAttributes final : tTaskPart {
    static constexpr tPartSlot kSlot = tPartSlot::attributes;

    explicit tTaskAttributes(tStandInTask&)
    {
        // Creates the nameless timing object as the first holder, so that later lookups without a
        // name find it. It also serves as the initial clock and trigger master.
        timing.addToTask({});
        clockMasters = triggerMasters = timing.inTask;
    }

    void channelAdded(const tChannel& channel) override
    {
        channels.addToTask(fromUTF8(channel.name));

        const std::u16string path = fromUTF8(channel.physicalChannel);
        // For "/Dev1/ai0" start is 1 and the next slash is at 5, which gives "Dev1". Without a
        // further slash the rest of the path is taken.
        const size_t start = path.starts_with(u'/');
        const std::u16string device = path.substr(start, path.find(u'/', start) - start);
        if (device.empty())
            return;
        // The first device gives its name to the existing timing object, so onTiming() and
        // onTiming("Dev1") reach the same attributes. This has to precede the two additions below:
        // the first ends the condition, and the second then finds the renamed object instead of
        // creating another. A second device gets a timing object of its own.
        if (devices.inTask.empty())
            timing.inTask.front()->name = device;
        devices.addToTask(device);
        timing.addToTask(device);
    }

    // The reader and the writer exist once per task, so a name given with them has no effect.
    tAttributeSet& of(tHolder holder)
    {
        switch (holder.kind) {
        case tHolder::kChannel: return channels.named(fromUTF8(holder.name));
        case tHolder::kDevice: return devices.named(fromUTF8(holder.name));
        case tHolder::kTiming: return timing.named(fromUTF8(holder.name));
        case tHolder::kReader: return reader;
        case tHolder::kWriter: break;
        }
        return writer;
    }

    tHolders channels;
    tHolders devices;
    tHolders timing;
    tAttributeSet reader;
    tAttributeSet writer;
    tSelection clockMasters;
    tSelection triggerMasters;
    // Holds for the identifier in all holders of the task, not for a single channel or device.
    std::set<tAttributeID> unsupported;
    iAttributeTransaction transaction;
    bool verified = true;
};

// The operations below call findTask before they come here, so that an unknown task ends in a
// status.
tTaskAttributes& attributesOf(iTask* task)
{
    return standIn(task).part<tTaskAttributes>();
}

/// Records an operation that fetches attribute objects; null when it is not to do its work.
template <class... tInputs>
tTaskAttributes* beginFetch(const char* name, iTask* task, tAttributeID id, tStatus2& status, const tInputs&... inputs)
{
    // Recording comes first, so the call is passed to the journal even if the task turns out to be
    // unknown. The inputs are passed separately from id because the operations differ in whether
    // the identifier or the names come first.
    if (!recordOperation(name, task, inputs..., status) || !findTask(task, status))
        return nullptr;
    tTaskAttributes& all = attributesOf(task);
    if (all.unsupported.contains(id)) {
        setFrameworkStatus(status, kStandInUnsupportedAttribute, name);
        return nullptr;
    }
    return &all;
}

template <class tObjects>
void collect(tHolders& holders, const tNameList& names, const tSelection& unnamed, tAttributeID id, tObjects& objects,
             tStatus2& status)
{
    // Allocation failure is checked once, after all holders have been visited, since the container
    // remembers it.
    holders.select(names, unnamed, [&](tAttributeSet& holder) { objects.push_back(holder.get(id)); });
    if (objects.allocationFailed())
        setFrameworkStatus(status, kStandInOutOfMemory, __func__);
}

// Counts holders in the order in which collect visits them, so position 1 of Dev1 and Dev2 gives
// "Dev2". A position past the end leaves the text as it was.
void nameHolderAt(tHolders& holders, const tNameList& names, uint32_t position, tWideString& text, tStatus2& status)
{
    uint32_t next = 0;
    holders.select(names, holders.inTask, [&](const tAttributeSet& holder) {
        if (next++ == position)
            storeText(toUTF8(holder.name), text, status);
    });
}

} // namespace

void addAttribute(iTask* task, tHolder holder, std::unique_ptr<iAttribute> attribute)
{
    // Read before the pointer is moved away. Storing destroys the previous attribute of this
    // identifier, and with it the target of pointers fetched earlier.
    const tAttributeID id = attribute->getAttributeID();
    attributesOf(task).of(holder).attributes[id] = std::move(attribute);
}

void makeUnsupported(iTask* task, tAttributeID id)
{
    attributesOf(task).unsupported.insert(id);
}

iAttribute* findAttribute(iTask* task, tHolder holder, tAttributeID id)
{
    tTaskAttributes& all = attributesOf(task);
    // An identifier that was never defined still gives an object, through tUndefinedAttribute.
    // Null therefore means unsupported.
    return all.unsupported.contains(id) ? nullptr : all.of(holder).get(id);
}

void setTimingMasters(iTask* task, const std::vector<std::string>& clockMasters,
                      const std::vector<std::string>& triggerMasters)
{
    // Both selections are replaced. With an empty list, a read without names finds no attributes.
    // A device that is not in the task gets a timing object here, but is not added to the task.
    tTaskAttributes& all = attributesOf(task);
    const auto select = [&](const std::vector<std::string>& devices) {
        tSelection masters;
        for (const std::string& device : devices)
            masters.push_back(&all.of(onTiming(device)));
        return masters;
    };
    all.clockMasters = select(clockMasters);
    all.triggerMasters = select(triggerMasters);
}

bool attributesAreVerified(iTask* task)
{
    return attributesOf(task).verified;
}

} // namespace nStandIn

namespace nQOVOTA100 {

using namespace nStandIn;

void verifyAttributes(tTask* task, tStatus2& status)
{
    if (recordService(__func__, task, status) && findTask(task, status))
        attributesOf(task).verified = true;
}

void setAttributeStateNotVerified(iTask* task, tStatus2& status)
{
    // The recorder's answer is not consulted, unlike in verifyAttributes, so the flag falls
    // whenever the task is found.
    recordService(__func__, task, status);
    if (findTask(task, status))
        attributesOf(task).verified = false;
}

void getChannelAttributeList(tTask* task, tAttributeID id, const tNameList& names, tAttributeList& attributes,
                             tStatus2& status)
{
    if (tTaskAttributes* all = beginFetch(__func__, task, id, status, id, names))
        collect(all->channels, names, all->channels.inTask, id, attributes, status);
}

void getChannelAttributeList(iTask* task, tAttributeID id, const tNameList& names, tAttributeList& attributes,
                             tTransactionList& transactions, tStatus2& status)
{
    if (tTaskAttributes* all = beginFetch(__func__, task, id, status, id, names)) {
        collect(all->channels, names, all->channels.inTask, id, attributes, status);
        // One transaction is added per call, however many channels were selected, and it is the
        // same object each time for a given task.
        if (!transactions.push_back(&all->transaction))
            setFrameworkStatus(status, kStandInOutOfMemory, __func__);
    }
}

// Beginning and ending a transaction is only recorded; no attribute or flag changes.
void beginAttributeTransaction(const tTransactionList& transactions, tAttributeID id, tStatus2& status)
{
    recordService(__func__, transactions, id, status);
}

void endAttributeTransaction(const tTransactionList& transactions, tAttributeID id, tStatus2& status)
{
    recordService(__func__, transactions, id, status);
}

void getChannelAttributeErrorContext(tTask* task, tAttributeID id, const tNameList& names, uint32_t position,
                                     tWideString& context, tStatus2& status)
{
    if (recordService(__func__, task, id, names, position, status) && findTask(task, status))
        nameHolderAt(attributesOf(task).channels, names, position, context, status);
}

void getDeviceAttributePtrVtr(iTask* task, tAttributeID id, tAttributeVector& attributes, tStatus2& status)
{
    // The empty name list selects all devices of the task, in the order they joined.
    if (tTaskAttributes* all = beginFetch(__func__, task, id, status, id))
        collect(all->devices, {}, all->devices.inTask, id, attributes, status);
}

void getDeviceMultiAttributeList(tTask* task, tAttributeID id, const tNameList& names, tAttributeList& attributes,
                                 tStatus2& status)
{
    if (tTaskAttributes* all = beginFetch(__func__, task, id, status, id, names))
        collect(all->devices, names, all->devices.inTask, id, attributes, status);
}

iAttribute* getDeviceMultiAttributePtr(tTask* task, const tNameList& names, tAttributeID id, tStatus2& status)
{
    iAttribute* first = nullptr;
    // The visit cannot stop early, so the lambda keeps the first attribute and asks no further
    // device for one. Without any device the result stays null.
    if (tTaskAttributes* all = beginFetch(__func__, task, id, status, names, id))
        all->devices.select(names, all->devices.inTask,
                            [&](tAttributeSet& device) { first = first ? first : device.get(id); });
    return first;
}

void getDeviceMultiAttributeErrorContext(tTask* task, tAttributeID id, const tNameList& names, uint32_t position,
                                         tWideString& context, tStatus2& status)
{
    if (recordService(__func__, task, id, names, position, status) && findTask(task, status))
        nameHolderAt(attributesOf(task).devices, names, position, context, status);
}

void getTimingAttributePtrList(iTask* task, const tNameList& names, tAttributeID id, tAttributeList& attributes,
                               tStatus2& status)
{
    if (tTaskAttributes* all = beginFetch(__func__, task, id, status, names, id))
        collect(all->timing, names, all->timing.inTask, id, attributes, status);
}

void getClockMasterTimingAttributePtrList(iTask* task, const tNameList& names, tAttributeID id,
                                          tAttributeList& attributes, tStatus2& status)
{
    // The masters matter only when no names are given. After setTimingMasters with the clock
    // master "Dev2", an unnamed read gives the attribute of Dev2 alone, while a read that names
    // Dev1 still gives that of Dev1.
    if (tTaskAttributes* all = beginFetch(__func__, task, id, status, names, id))
        collect(all->timing, names, all->clockMasters, id, attributes, status);
}

void getTriggerMasterTimingAttributePtrList(iTask* task, const tNameList& names, tAttributeID id,
                                            tAttributeList& attributes, tStatus2& status)
{
    if (tTaskAttributes* all = beginFetch(__func__, task, id, status, names, id))
        collect(all->timing, names, all->triggerMasters, id, attributes, status);
}

iAttribute* getReadAttributePtr(tTask* task, tAttributeID id, tStatus2& status)
{
    tTaskAttributes* all = beginFetch(__func__, task, id, status, id);
    // With a null result, status tells about an unknown task or unsupported identifier.
    return all ? all->reader.get(id) : nullptr;
}

iAttribute* getWriteAttributePtr(tTask* task, tAttributeID id, tStatus2& status)
{
    tTaskAttributes* all = beginFetch(__func__, task, id, status, id);
    return all ? all->writer.get(id) : nullptr;
}

} // namespace nQOVOTA100
