// The attributes of a task that have functions of their own, each named after its identifier.
#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

// ---- The task.

KYREX_API void get1273(tTask* task, tNameList& channels, tStatus2& status);
// Gives the number alone, for a caller that doesn't need the names from get1273.
KYREX_API void get2181(tTask* task, uint32_t& channelCount, tStatus2& status);
KYREX_API void get230E(tTask* task, tNameList& devices, tStatus2& status);
// Counts devices, as get2181 counts channels; the names come from get230E.
KYREX_API void get29BA(tTask* task, uint32_t& deviceCount, tStatus2& status);
// Unlike MAPIIsTaskDone, it takes no incoming status.
KYREX_API void get1274(tTask* task, uint32_t& isDone, tStatus2& status);

// ---- Its channels.

KYREX_API void get21E0(tTask* task, const tWideString& channel, tWideString& sensorUnits, tStatus2& status);
// Takes a list of channels but gives a single text. To learn the value of each channel, pass them
// one at a time.
KYREX_API void get18F5(tTask* task, const tNameList& channels, tWideString& physicalChannel, tStatus2& status);
// One text goes in for the whole list, so channels that need different values need separate calls.
// Passing tConstCache::emptyListW selects all of them.
KYREX_API void set18F5(tTask* task, const tNameList& channels, const tWideString& physicalChannel, tStatus2& status);
KYREX_API void get2304(tTask* task, const tNameList& channels, uint32_t& flag, tStatus2& status);

// ---- Its buffers.

/// Input.BufSize
KYREX_API void get186C(tTask* task, uint64_t& samples, tStatus2& status);
// The size has 64 bits. Keep it so on the way here: 4294967296 forced into a uint32_t becomes 0.
KYREX_API void set186C(tTask* task, uint64_t samples, tStatus2& status);
// Takes no size, and so is a different request from setting the size to 0.
KYREX_API void reset186C(tTask* task, tStatus2& status);
/// Input.OnbrdBufSize
KYREX_API void get230A(tTask* task, uint64_t& samples, tStatus2& status);
/// Output.BufSize
KYREX_API void get186D(tTask* task, uint64_t& samples, tStatus2& status);
// The output buffer has an identifier of its own, 186D, and setting it is a separate call from
// set186C.
KYREX_API void set186D(tTask* task, uint64_t samples, tStatus2& status);
KYREX_API void reset186D(tTask* task, tStatus2& status);
/// Output.OnbrdBufSize
KYREX_API void get230B(tTask* task, uint64_t& samples, tStatus2& status);
// The on-board output size can be set and reset here, while the input one, 230A, is only read.
KYREX_API void set230B(tTask* task, uint64_t samples, tStatus2& status);
KYREX_API void reset230B(tTask* task, tStatus2& status);

// ---- Faults that a read has met: whether there is one, and who has it.

// CommonModeRangeErrorChans
KYREX_API void get2A98(tTask* task, uint32_t& exist, tStatus2& status);
// The faults come in pairs: the first getter fills a number, this second one a list of names. Here
// the identifiers follow each other, 2A98 and then 2A99.
KYREX_API void get2A99(tTask* task, tNameVector& names, tStatus2& status);
// ExcitFaultChans
KYREX_API void get3088(tTask* task, uint32_t& exist, tStatus2& status);
KYREX_API void get3089(tTask* task, tNameVector& names, tStatus2& status);
// OvercurrentChans
KYREX_API void get29E6(tTask* task, uint32_t& exist, tStatus2& status);
// Belongs to reads; the same fault of a write is listed by get29E9.
KYREX_API void get29E7(tTask* task, tNameVector& names, tStatus2& status);
// OvertemperatureChans
KYREX_API void get3081(tTask* task, uint32_t& exist, tStatus2& status);
// The list for a write is get3083, just one number away and easily confused with this.
KYREX_API void get3082(tTask* task, tNameVector& names, tStatus2& status);
// OpenChans
KYREX_API void get3100(tTask* task, uint32_t& exist, tStatus2& status);
KYREX_API void get3101(tTask* task, tNameVector& names, tStatus2& status);
// OpenCurrentLoopChans
KYREX_API void get2A09(tTask* task, uint32_t& exist, tStatus2& status);
// Identifiers are hexadecimal, so 2A0A is the one that follows 2A09.
KYREX_API void get2A0A(tTask* task, tNameVector& names, tStatus2& status);
// OpenThrmcplChans
KYREX_API void get2A96(tTask* task, uint32_t& exist, tStatus2& status);
// Open thermocouples have their own pair, apart from open channels in 3101 and open current loops
// in 2A0A.
KYREX_API void get2A97(tTask* task, tNameVector& names, tStatus2& status);
// OverloadedChans
KYREX_API void get2174(tTask* task, uint32_t& exist, tStatus2& status);
// The counterpart for a write is get3085.
KYREX_API void get2175(tTask* task, tNameVector& names, tStatus2& status);
// PLL.UnlockedChans
KYREX_API void get3118(tTask* task, uint32_t& exist, tStatus2& status);
KYREX_API void get3119(tTask* task, tNameVector& names, tStatus2& status);
// Sync.UnlockedChans
KYREX_API void get313D(tTask* task, uint32_t& exist, tStatus2& status);
KYREX_API void get313E(tTask* task, tNameVector& names, tStatus2& status);
// DevsWithInsertedOrRemovedAccessories
KYREX_API void get2F70(tTask* task, uint32_t& exist, tStatus2& status);
// The names here are of devices, not channels, so don't pass them where a channel is expected.
KYREX_API void get2F71(tTask* task, tNameVector& names, tStatus2& status);

// ---- The same for a write.

// OvercurrentChans
KYREX_API void get29E8(tTask* task, uint32_t& exist, tStatus2& status);
KYREX_API void get29E9(tTask* task, tNameVector& names, tStatus2& status);
// OvertemperatureChans
KYREX_API void get2A84(tTask* task, uint32_t& exist, tStatus2& status);
// This pair isn't consecutive: 2A84 goes with 3083, so the second identifier can't be had by
// adding one to the first.
KYREX_API void get3083(tTask* task, tNameVector& names, tStatus2& status);
// ExternalOvervoltageChans
KYREX_API void get30BB(tTask* task, uint32_t& exist, tStatus2& status);
// This fault is listed for writes only.
KYREX_API void get30BC(tTask* task, tNameVector& names, tStatus2& status);
// OverloadedChans
KYREX_API void get3084(tTask* task, uint32_t& exist, tStatus2& status);
KYREX_API void get3085(tTask* task, tNameVector& names, tStatus2& status);
// OpenCurrentLoopChans
KYREX_API void get29EA(tTask* task, uint32_t& exist, tStatus2& status);
// The counterpart for a read is get2A0A.
KYREX_API void get29EB(tTask* task, tNameVector& names, tStatus2& status);
// PowerSupplyFaultChans
KYREX_API void get29EC(tTask* task, uint32_t& exist, tStatus2& status);
KYREX_API void get29ED(tTask* task, tNameVector& names, tStatus2& status);
// Sync.UnlockedChans
KYREX_API void get313F(tTask* task, uint32_t& exist, tStatus2& status);
// Consecutive in hexadecimal: 313F plus one is 3140.
KYREX_API void get3140(tTask* task, tNameVector& names, tStatus2& status);

} // namespace nQOVOTA100
