// Adding and deleting signal-conditioning hardware at once, without a store session.
#include "qokrxfu/hardwareInvoke.h"
#include "qovnai/store/storeFrames.h"
#include "qovnai/storeHardware.h"

using namespace nQOVNAI100;

namespace {

constexpr char kSource[] = "vnhardwareInvoke";

auto trimmed(const tTextIn* given)
{
    return required(given, trimmedText(kUnlogged, orEmpty(given), kStoreLine));
}

} // namespace

int32_t DAQHardwareInvokeAddZAMPChassis(const tTextIn* firstText, const tTextIn* secondText, uint32_t firstNumber,
                                        const tTextIn* thirdText, int32_t secondNumber, tErrorOut* errorInfo) noexcept
{
    return forwardWithoutToken(kSource, errorInfo, MAPIHardwareInvokeAddZAMPChassis, trimmed(firstText),
                               trimmed(secondText), firstNumber, trimmed(thirdText), secondNumber);
}

int32_t DAQHardwareInvokeDeleteZAMPChassis(const tTextIn* name, tErrorOut* errorInfo) noexcept
{
    return forwardWithoutToken(kSource, errorInfo, MAPIHardwareInvokeDeleteZAMPChassis, trimmed(name));
}

int32_t DAQHardwareInvokeAddZAMPModule(const tTextIn* firstText, const tTextIn* secondText, uint32_t firstNumber,
                                       const tTextIn* thirdText, const tTextIn* fourthText, int32_t secondNumber,
                                       const tTextIn* fifthText, tErrorOut* errorInfo) noexcept
{
    // The second text is converted before the first, so its failure is the one that is reported.
    const auto add = [&](const tWideString& second, const tWideString& first, const tWideString& third,
                         const tWideString& fourth, const tWideString& fifth, tStatus2& status) {
        tWideString copy = fifth;
        checkAllocation(copy, {kSource, kStoreLine.number}, status);
        MAPIHardwareInvokeAddZAMPModule(first, second, firstNumber, third, fourth, secondNumber, std::move(copy),
                                        status);
    };
    return forwardWithoutToken(kSource, errorInfo, add, trimmed(secondText), trimmed(firstText), trimmed(thirdText),
                               trimmed(fourthText), trimmed(fifthText));
}

int32_t DAQHardwareInvokeDeleteZAMPModule(const tTextIn* name, uint32_t number, tErrorOut* errorInfo) noexcept
{
    return forwardWithoutToken(kSource, errorInfo, MAPIHardwareInvokeDeleteZAMPModule, trimmed(name), number);
}
