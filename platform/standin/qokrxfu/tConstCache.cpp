#include "qokrxfu/tConstCache.h"

#include "standin/qokrxfu/record.h"

namespace nQOVOTA100 {

const tNameList tConstCache::emptyListW;
const tString tConstCache::emptyStrMB;

void tConstCache::verifyCacheCreation(tStatus2& status)
{
    nStandIn::recordService(__func__, status);
}

void hideLeaks(tStatus2& status)
{
    nStandIn::recordService(__func__, status);
}

} // namespace nQOVOTA100
