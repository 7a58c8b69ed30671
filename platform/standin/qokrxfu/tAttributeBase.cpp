#include "qorusku/reportables.h"
#include "standin/qokrxfu/tStandInAttribute.h"

namespace nQOTOV200 {

using namespace nStandIn;

uint32_t tAttributeBase::_invokeCommittalStrategy(tStatus2& status)
{
    return recordService(__func__, id, status) ? committalStrategy->commit(status) : 0;
}

void tAttributeBase::_invokeRetrievalStrategy(tStatus2& status)
{
    if (recordService(__func__, id, status))
        retrievalStrategy->retrieve(status);
}

void tAttributeBase::setStatusAndDescription(int32_t code, tStatus2& status) const
{
    constexpr int32_t kAttributeIDKey = 43;

    if (!recordService(__func__, id, code, status) || !nQORUSK100::supersedes(code, status.getCode()))
        return;
    setFrameworkStatus(status, code, __func__);
    tStatus2 ignored;
    status.getDescription()->addReportItem(kAttributeIDKey, nQORUSK100::tPropertyIDReportable(id, ignored), ignored);
}

} // namespace nQOTOV200
