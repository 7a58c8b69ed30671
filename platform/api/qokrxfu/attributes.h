// How the attribute objects of a task are reached. The lists must come in empty, and an empty list of names selects
// the whole task.
#pragma once

#include "qokrxfu/tAttribute.h"
#include "qokrxfu/tTask.h"

namespace nQOVOTA100 {

using namespace nQOTOV200;

using tAttributeList = tList<iAttribute*>;
using tAttributeVector = tVector<iAttribute*>;
using tTransactionList = tVector<iAttributeTransaction*>;

/// Brings the coerced values up to date; precedes a read.
KYREX_API void verifyAttributes(tTask* task, tStatus2& status);
/// Follows a change, and takes effect whatever the status holds.
KYREX_API void setAttributeStateNotVerified(iTask* task, tStatus2& status);

/// One object for each selected channel, to be read.
KYREX_API void getChannelAttributeList(tTask* task, tAttributeID id, const tNameList& names, tAttributeList& attributes,
                                       tStatus2& status);
/// The same, to be changed between the beginning and the end of the transactions.
KYREX_API void getChannelAttributeList(iTask* task, tAttributeID id, const tNameList& names, tAttributeList& attributes,
                                       tTransactionList& transactions, tStatus2& status);
KYREX_API void beginAttributeTransaction(const tTransactionList& transactions, tAttributeID id, tStatus2& status);
KYREX_API void endAttributeTransaction(const tTransactionList& transactions, tAttributeID id, tStatus2& status);
/// Names the channel at that position of the list.
KYREX_API void getChannelAttributeErrorContext(tTask* task, tAttributeID id, const tNameList& names, uint32_t position,
                                               tWideString& context, tStatus2& status);

/// One object for each device of the task.
KYREX_API void getDeviceAttributePtrVtr(iTask* task, tAttributeID id, tAttributeVector& attributes, tStatus2& status);
/// One object for each named device.
KYREX_API void getDeviceMultiAttributeList(tTask* task, tAttributeID id, const tNameList& names,
                                           tAttributeList& attributes, tStatus2& status);
/// The one object that answers for the named devices, or null.
KYREX_API iAttribute* getDeviceMultiAttributePtr(tTask* task, const tNameList& names, tAttributeID id,
                                                 tStatus2& status);
/// Names the device at that position of the list.
KYREX_API void getDeviceMultiAttributeErrorContext(tTask* task, tAttributeID id, const tNameList& names,
                                                   uint32_t position, tWideString& context, tStatus2& status);

/// The timing objects of the named devices, to be changed.
KYREX_API void getTimingAttributePtrList(iTask* task, const tNameList& names, tAttributeID id,
                                         tAttributeList& attributes, tStatus2& status);
// The timing objects that lead the others, to be read.
KYREX_API void getClockMasterTimingAttributePtrList(iTask* task, const tNameList& names, tAttributeID id,
                                                    tAttributeList& attributes, tStatus2& status);
KYREX_API void getTriggerMasterTimingAttributePtrList(iTask* task, const tNameList& names, tAttributeID id,
                                                      tAttributeList& attributes, tStatus2& status);

// The object of the task's reader or writer, or null.
KYREX_API iAttribute* getReadAttributePtr(tTask* task, tAttributeID id, tStatus2& status);
KYREX_API iAttribute* getWriteAttributePtr(tTask* task, tAttributeID id, tStatus2& status);

} // namespace nQOVOTA100
