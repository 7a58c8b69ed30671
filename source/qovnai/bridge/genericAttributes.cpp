#include "qovota/genericAttributes.h"

#include "qorusk/reportItems.h"

namespace nQOVNAI100 {

namespace nAttributeWalks {

namespace {

constexpr tOrigin at(uint32_t line)
{
    return {"genericAttributes", line};
}

struct tChannelReadLines {
    uint32_t list;
    uint32_t differForNoName;
    uint32_t differForOneName;
    uint32_t differForSeveralNames;
};

struct tTimingReadLines {
    uint32_t list;
    uint32_t differ;
};

// In the order of `tReadKind`.
constexpr tChannelReadLines kChannelReadLines[] = {{149, 200, 206, 212}, {648, 725, 731, 737}, {239, 282, 288, 294}};
constexpr tTimingReadLines kTimingReadLines[] = {{1398, 1463}, {1885, 1941}, {1496, 1552}};

// For a list that could not be allocated, in the order of `tChangeKind`.
constexpr uint32_t kChannelChangeLines[] = {449, 764, 581, 846};
constexpr uint32_t kTimingChangeLines[] = {1732, 1967, 1787, 2026};

/// Takes the step on one object after the other until it fails or finds a difference; false for a difference.
template <class tObjects>
bool allAgree(const tObjects& objects, const tReadStep& step, const tStatus2& status)
{
    for (iAttribute* object : objects) {
        if (status.isFatal())
            break;
        if (!step(object))
            return false;
    }
    return true;
}

/// `checkAllocation`, where `line()` gives the line of the status. It is only looked up when the list failed.
void checkListAllocation(const tAttributeList& objects, auto line, tStatus2& status)
{
    if (objects.allocationFailed()) [[unlikely]]
        setStatus(status, kErrorOutOfMemory, at(line()));
}

/// For the reads that must come up with a value: no object is as bad as a null one.
void checkReadList(const tAttributeList& objects, auto line, tStatus2& status)
{
    checkListAllocation(objects, line, status);
    if (objects.empty()) [[unlikely]]
        status.setCode(kErrorWrongClass);
}

/// Takes the step on one object after the other until it fails, and gives whether any changed. `onFailure` gets the
/// position of the object that failed and what its step gave.
template <class tObjects>
bool changeEach(const tObjects& objects, const tChangeStep& step, const tStatus2& status, auto onFailure)
{
    bool anyChanged = false;
    uint32_t position = 0;
    for (iAttribute* object : objects) {
        if (status.isFatal())
            break;
        const tChange change = step(object);
        anyChanged |= change == tChange::made;
        if (status.isFatal())
            onFailure(position, change);
        ++position;
    }
    return anyChanged;
}

/// `changeEach` for the families that name the object on which a set failed.
bool changeEachNamed(tTask* task, const tNameList& names, tAttributeID id, const tAttributeList& objects,
                     tChangeKind kind, const tChangeStep& step, decltype(getChannelAttributeErrorContext)& getContext,
                     tStatus2& status)
{
    return changeEach(objects, step, status, [&](uint32_t position, tChange change) {
        if (kind == tChangeKind::observableSet || (kind == tChangeKind::set && change != tChange::wrongClass)) {
            // Whatever goes wrong here matters less than the error that is being described.
            tStatus2 contextStatus;
            tWideString context;
            getContext(task, id, names, position, context, contextStatus);
            addChannelErrorContextToStatus(status.getDescription(), context);
        }
    });
}

} // namespace

void readChannels(tTask* task, const tNameList& names, tAttributeID id, tReadKind kind, const tReadStep& step,
                  tStatus2& status)
{
    const auto lines = [kind] { return kChannelReadLines[static_cast<size_t>(kind)]; };

    verifyAttributes(task, status);
    tAttributeList objects;
    getChannelAttributeList(task, id, names, objects, status);
    checkReadList(
        objects, [&] { return lines().list; }, status);
    if (allAgree(objects, step, status)) [[likely]]
        return;

    if (names.empty())
        setStatusWithAttributeID(id, kErrorTaskChannelsDiffer, at(lines().differForNoName), status);
    else if (names.size() == 1)
        setStatusWithAttributeID(id, kErrorChannelsOfOneNameDiffer, at(lines().differForOneName), status);
    else
        setStatusWithAttributeID(id, kErrorNamedChannelsDiffer, at(lines().differForSeveralNames), status);
}

void changeChannels(tTask* task, const tNameList& names, tAttributeID id, tChangeKind kind, const tChangeStep& step,
                    tStatus2& status)
{
    tAttributeList objects;
    tTransactionList transactions;
    getChannelAttributeList(task, id, names, objects, transactions, status);
    checkListAllocation(
        objects, [kind] { return kChannelChangeLines[static_cast<size_t>(kind)]; }, status);
    beginAttributeTransaction(transactions, id, status);

    // A transaction that has begun must end, so the end does not get to see the errors of the changes.
    tStatus2 endStatus;
    endStatus.merge(status);

    if (changeEachNamed(task, names, id, objects, kind, step, getChannelAttributeErrorContext, status))
        setAttributeStateNotVerified(task, status);

    endAttributeTransaction(transactions, id, endStatus);
    status.merge(endStatus);
}

void readDevices(tTask* task, tAttributeID id, const tReadStep& step, tStatus2& status)
{
    verifyAttributes(task, status);
    tAttributeVector objects;
    getDeviceAttributePtrVtr(task, id, objects, status);
    if (!allAgree(objects, step, status))
        setStatusWithAttributeID(id, kErrorDevicesDiffer, at(954), status);
}

void changeDevices(tTask* task, tAttributeID id, const tChangeStep& step, tStatus2& status)
{
    tAttributeVector objects;
    getDeviceAttributePtrVtr(task, id, objects, status);
    if (changeEach(objects, step, status, [](uint32_t, tChange) {})) {
        tStatus2 markStatus;
        setAttributeStateNotVerified(task, markStatus);
        status.merge(markStatus);
    }
}

void changeNamedDevices(tTask* task, const tNameList& names, tAttributeID id, tChangeKind kind, const tChangeStep& step,
                        tStatus2& status)
{
    tAttributeList objects;
    getDeviceMultiAttributeList(task, id, names, objects, status);
    checkListAllocation(
        objects, [kind] { return kind == tChangeKind::set ? 2481u : 2538u; }, status);
    if (changeEachNamed(task, names, id, objects, kind, step, getDeviceMultiAttributeErrorContext, status))
        setAttributeStateNotVerified(task, status);
}

void readTiming(tTask* task, const tNameList& names, tAttributeID id, tReadKind kind, const tReadStep& step,
                tStatus2& status)
{
    if (status.isFatal())
        return;
    const auto lines = [kind] { return kTimingReadLines[static_cast<size_t>(kind)]; };

    verifyAttributes(task, status);
    tAttributeList objects;
    if (isTriggerMasterTimingAttribute(id))
        getTriggerMasterTimingAttributePtrList(task, names, id, objects, status);
    else
        getClockMasterTimingAttributePtrList(task, names, id, objects, status);
    checkReadList(
        objects, [&] { return lines().list; }, status);
    if (!allAgree(objects, step, status)) [[unlikely]]
        setStatusWithAttributeID(id, kErrorTimingDiffers, at(lines().differ), status);
}

void changeTiming(tTask* task, const tNameList& names, tAttributeID id, tChangeKind kind, const tChangeStep& step,
                  tStatus2& status)
{
    tAttributeList objects;
    getTimingAttributePtrList(task, names, id, objects, status);
    checkListAllocation(
        objects, [kind] { return kTimingChangeLines[static_cast<size_t>(kind)]; }, status);
    for (iAttribute* object : objects) {
        if (status.isFatal())
            break;
        if (step(object) == tChange::made)
            setAttributeStateNotVerified(task, status);
    }
}

} // namespace nAttributeWalks

} // namespace nQOVNAI100
