#pragma once

#include "qokrxfu/tTask.h"
#include "qorusk/status.h"

namespace nQOVNAI100 {

/// The task's object for one of the framework's interfaces; null, with an error, when it has none.
template <class tInterface>
tInterface* getTaskInterface(tTask* task, tStatus2& status)
{
    nQOKEL100::tObject* object = task->queryInterface(tInterface::staticGetClass(), status);
    if (status.isFatal())
        return nullptr;
    tInterface* found = nQOKEL100::objectCast<tInterface>(object);
    if (!found)
        status.setCode(kErrorWrongClass);
    return found;
}

} // namespace nQOVNAI100
