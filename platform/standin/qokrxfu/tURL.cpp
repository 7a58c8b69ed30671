#include "qokrxfu/tURL.h"

#include "standin/qokrxfu/record.h"

nQOZEV100::tURL::tURL(const nQOKRXS100::tWideString& location, nQORUSK100::tStatus2& status)
{
    if (nStandIn::recordService(__func__, location, status) && !_text.assign(location))
        nStandIn::setFrameworkStatus(status, nStandIn::kStandInOutOfMemory, __func__);
}
