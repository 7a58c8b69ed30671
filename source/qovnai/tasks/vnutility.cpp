// Small services that need neither a task nor the call log.
#include "qokrxfu/polynomials.h"
#include "qovnai/bridge/forward.h"
#include "qovnai/bridge/hostBinding.h"
#include "qovnai/tasks/hostVersion.h"
#include "qovnai/tasks/sources.h"
#include "qovnai/tasks/storeLocation.h"
#include "qovnai/utilities.h"

using namespace nQOVNAI100;

namespace {

constexpr tExportName kUtility{kUnlogged, kUtilitySource};

int32_t copyThroughWideText(tTextIn source, tTextResult destination, tLine line)
{
    tCall call(kUtility);
    if (call.prepare(destination)) {
        convertLStrToWideString(source, destination.wide, call.status, call.origin(line.number));
        destination.writeBack(call);
    }
    return call.finish();
}

int64_t reverseCoefficientCount(int32_t order, size_t forwardCount)
{
    constexpr int32_t kOrderOfForward = -1;
    return order == kOrderOfForward ? static_cast<int64_t>(forwardCount) : std::max<int64_t>(int64_t{order} + 1, 0);
}

} // namespace

int32_t DAQCheckName(tTextIn name, uint32_t kind, tErrorOut errorInfo) noexcept
{
    tCall call(kUtility, errorInfo);
    call.forwardIfClean(checkObjectName, text(kUnlogged, name, 757_line), kind);
    return call.finish();
}

int32_t DAQCalculateReversePolyCoeff(tArrayIn<double> forward, double lowestInput, double highestInput, int32_t points,
                                     int32_t order, tArrayOut<double> reverse, tErrorOut errorInfo) noexcept
{
    tCall call(kUtility, errorInfo);
    if (!call.checkPointer(reverse.handle))
        return call.finish();

    const int64_t count = reverseCoefficientCount(order, forward.view().size());
    if (count > INT32_MAX || NumericArrayResize(kHostF64, 1, &reverse.handle, count) != kHostNoError) {
        call.fail(kErrorOutOfMemory, 802);
        return call.finish();
    }
    (*reverse.handle)->size = static_cast<int32_t>(count);
    calculateReversePolyCoeff(forward.view().data(), static_cast<uint32_t>(forward.view().size()), lowestInput,
                              highestInput, points, order, (*reverse.handle)->elements(), call.status);
    return call.finish();
}

int32_t DAQCopyStringToStringW(tTextIn source, tTextOut destination) noexcept
{
    return copyThroughWideText(source, textResult(kUnlogged, destination), 689_line);
}

int32_t DAQCopyStringToStringPtrW(const tTextIn* source, tTextOut* destination) noexcept
{
    return copyThroughWideText(orEmpty(source), textResult(kUnlogged, destination), 734_line);
}

int32_t getVNVersion(tTextOut version) noexcept
{
    tStatusRecord record;
    tString text;
    getHostVersionText(text, record);
    copyStringToLStr(text, version, record);
    return record.code;
}

int32_t DAQGetProjectURLFromVN(const uint32_t* app, tTextOut location) noexcept
{
    return forwardCall(kUtility, {}, getStoreLocation, app, textResult(kUnlogged, location));
}
