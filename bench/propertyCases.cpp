/*
 * Pairs an attribute read and an attribute write with floors that take the same steps by hand
 * under the task's lock. A floor sets the task's active channel string, turns it into names,
 * collects the attributes for those names and works on the first. The constructors define the
 * attribute that both sides then look up, and the array at the end enters the cases in the
 * benchmark's list.
 */
#include "qokrxfu/channelStrings.h"
#include "qovnai/genericProperties.h"
#include "standin/qokrxfu/attributes.h"
#include "tCase.h"

namespace nBench {
namespace {

using nQOKEL100::objectCast;

constexpr tAttributeID kRangeMaximum = 0x17DD;

struct tGetChannel : tSubject {
    tGetChannel() : tSubject(tChannelClass::analogInput, 1)
    {
        // Has to come before any call: the floor takes the front of the attribute list that it
        // gets.
        defineAttribute<tF64Attribute>(task, onChannel("ai0"), kRangeMaximum, 10);
    }

    int32_t throughExport() { return getChannelF64AP(task, channel, kRangeMaximum, &value, errorInfo); }
    int32_t floor()
    {
        tStatus2 status;
        const tTaskLock lock(task, status);
        task->activeChannelString.assign(u"ai0");
        const tNameList& names = task->channelListCache.getChannelList(task->activeChannelString, status);
        verifyAttributes(task, status);
        tAttributeList objects;
        getChannelAttributeList(task, kRangeMaximum, names, objects, status);
        value = objectCast<tF64Attribute>(objects.front())->coercedValue;
        return status.getCode();
    }

    tHostText channel{"ai0"};
    double value = 0;
};

/// Each call sets another rate: a repeated one would be skipped.
struct tSetTiming : tSubject {
    tSetTiming() : tSubject(tChannelClass::analogInput, 1)
    {
        defineAttribute<tF64Attribute>(task, onTiming(), kStandInSampleClockRate);
    }

    // The increment comes before the address is taken, so the first call sends 1. That call also
    // precedes a timed or counted floor, whose own first rate is therefore 2.
    int32_t throughExport() { return setTimingF64AP(task, noDevice, kStandInSampleClockRate, &++rate, errorInfo); }
    int32_t floor()
    {
        tStatus2 status;
        const tTaskLock lock(task, status);
        task->activeChannelString.clear();
        tNameList names;
        parseColonSyntaxStringToListW(task->activeChannelString, names, status);
        tAttributeList objects;
        getTimingAttributePtrList(task, names, kStandInSampleClockRate, objects, status);
        tF64Attribute& attribute = *objectCast<tF64Attribute>(objects.front());
        attribute.owner->refusesChange(status);
        attribute.state = tAttributeState::setByUser;
        attribute.verified = 0;
        attribute.desiredValue = attribute.coercedValue = ++rate;
        setAttributeStateNotVerified(task, status);
        return status.getCode();
    }

    tHostText noDevice;
    double rate = 0;
};

// Exists for its initializers, which register the cases before main walks the list. A limit of
// 1.15 lets the export take 1150 instructions where the floor takes 1000; above that the table
// says "over".
[[maybe_unused]] const bool kAdded[] = {
    addCase<tGetChannel>("get_channel_f64", 1.15),
    addCase<tSetTiming>("set_timing_f64", 1.20),
};

} // namespace
} // namespace nBench
