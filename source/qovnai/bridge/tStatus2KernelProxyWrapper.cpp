#include "qodask/tStatus2KernelProxyWrapper.h"

#include "qodask/tArrayReader.h"

namespace nQOVNAI100 {

namespace {

constexpr char kProxyComponent[] = "qovnaiu proxy";
constexpr tOrigin kBareCode{"This is NOT an error in qovnaiu. See qodask/tStatus2KernelProxyWrapper for information",
                            364};

void mergeSerializedStatus(std::span<const uint8_t> bytes, tStatus2& status)
{
    tArrayReader data(bytes);
    nQOKEL100::tObjectReader reader{data};
    tStatus2 reported;
    tStatus2 reading;
    reported.readExternal(reader, reading);
    status.merge(reported);
    // An answer that could not be read must not pass for success.
    status.merge(reading);
}

} // namespace

void callKernelProxyWithStatus(iKernelProxy& proxy, const uint32_t* argument, tKernelReply& reply, tStatus2& status)
{
    // This runs at every tick of a timed loop, so no more of the area is cleared than its flag.
    nQODASK100::tKernelStatusArea area;
    area.isWritten = 0;
    int32_t bareCode = 0;
    const nQODASK100::tKernelRequest request{argument, sizeof *argument, &area, sizeof area, &bareCode};

    // Through a copy, so that a new code does not end up with the description of an earlier warning.
    int32_t callCode = status.getCode();
    proxy.call(&request, sizeof request, &reply, sizeof reply, 0, 0, 0, &callCode);
    status.setCode(callCode);

    if (status.isNotFatal() && area.isWritten)
        mergeSerializedStatus(area.serialized, status);
    else if (supersedes(bareCode, status.getCode()))
        status._allocateImplementationObject(bareCode, kProxyComponent, kBareCode.file, kBareCode.line);
}

} // namespace nQOVNAI100
