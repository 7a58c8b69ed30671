/*
 * Writes the error report of a call and turns a null pointer into an error in its status.
 */
#include "qovnai/bridge/tCall.h"

namespace nQOVNAI100 {

void tCall::report(tTextTarget target) const
{
    // _reportedWarning is 0 unless reportAlso set it, so without the test for 0 a clean status
    // would match it.
    if (status.isFatal() || (status.getCode() != 0 && status.getCode() == _reportedWarning))
        reportStatusToHost(status, _task, _hasObjectName ? _objectName : tTextIn{}, target);
}

void tCall::failForNull(uint32_t line)
{
    nQOVNAI100::checkPointer(nullptr, origin(line), status);
}

void tCall::reportAtEnd() const
{
    if (!_isReported)
        report(_errorOutput);
}

} // namespace nQOVNAI100
