// A wait gives the number of its task's next signal, or a bare `kStandInAborted` once the task has stopped. A script
// for "iKernelProxy::call" gives a serialized status instead, and its result is the sleep request.
#include "standin/qokrxfk/kernelComponent.h"
#include "standin/qokrxfu/observers.h"
#include "standin/qokrxfu/serializedStatus.h"

using namespace nQODASK100;
using namespace nStandIn;

extern "C" {
MODULE_EXPORT tOpenKernelObject openKernelObject;
MODULE_EXPORT tCloseKernelObject closeKernelObject;
}

namespace {

class tWaitObject final : public iKernelProxy {
public:
    explicit tWaitObject(const char* taskName) : _taskName(taskName) {}

    void call(const void* requestBlock, uint32_t, void* replyBlock, uint32_t, uint64_t, uint64_t, uint64_t,
              int32_t*) override
    {
        const auto& request = *static_cast<const tKernelRequest*>(requestBlock);
        auto& reply = *static_cast<tKernelReply*>(replyBlock);
        tStatus2 status;
        if (!recordOperation("iKernelProxy::call", *static_cast<const uint32_t*>(request.argument), &reply.sleepRequest,
                             status))
            writeSerializedStatus(*request.statusArea, status.getCode(), "qokrxfk", "wait", 1);
        else if (const auto signal = awaitSignal(_taskName))
            reply.value = *signal;
        else
            *request.bareCode = kStandInAborted;
    }

private:
    const std::string _taskName;
};

} // namespace

void* openKernelObject(const char* name)
{
    return static_cast<iKernelProxy*>(new tWaitObject(name));
}

void closeKernelObject(void* object)
{
    delete static_cast<tWaitObject*>(static_cast<iKernelProxy*>(object));
}
