#include "qokrxfu/teds.h"

#include "standin/qokrxfu/record.h"

using namespace nStandIn;

// Every handle but 0 names the one configuration.
nQOYOTRA100::tYOTConfiguration* nQOYOTRA100::tYOTConfiguration::handleToPtr(uint32_t handle)
{
    static tYOTConfiguration configuration;
    recordCall(tCallKind::service, __func__, handle);
    return handle != 0 ? &configuration : nullptr;
}

// A script gives the answer, then the template.
uint32_t nQOVOTA100::MAPIIsTedsConfigured(const tWideString& hostname, const tWideString& physicalChannel,
                                          uint32_t& templateID, tStatus2& status)
{
    uint32_t isConfigured = 0;
    recordOperation(__func__, hostname, physicalChannel, &isConfigured, &templateID, status);
    return isConfigured;
}
