// The two operations whose inputs a generated body would not record: a string by value, and a raw identifier.
#include "qokrxfu/hardwareInvoke.h"

#include "standin/qokrxfu/identifiers.h"
#include "standin/qokrxfu/record.h"

using namespace nStandIn;

void nQOVOTA100::MAPIHardwareInvokeAddZAMPModule(const tWideString& firstText, const tWideString& secondText,
                                                 uint32_t firstNumber, const tWideString& thirdText,
                                                 const tWideString& fourthText, int32_t secondNumber,
                                                 tWideString fifthText, tStatus2& status)
{
    recordOperation(__func__, firstText, secondText, firstNumber, thirdText, fourthText, secondNumber,
                    std::as_const(fifthText), status);
}

void nQOMIRT100::nDeviceAccessor::waitForDeviceToLoad(const tURL& location, const tZJRawGUID& device, uint32_t number,
                                                      tStatus2& status)
{
    recordOperation(__func__, location, device, number, status);
}
