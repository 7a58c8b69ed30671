// The way to an object of the framework's kernel-side timing component.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nQODASK100 {

/// Where the kernel side may leave a whole status.
struct tKernelStatusArea {
    uint8_t isWritten;
    uint8_t padding[3];
    uint8_t serialized[3068];
};
static_assert(sizeof(tKernelStatusArea) == 3072 && offsetof(tKernelStatusArea, serialized) == 4);

struct tKernelRequest {
    const void* argument;
    uint32_t argumentSize;
    tKernelStatusArea* statusArea;
    uint32_t statusAreaSize;
    /// For a status that is no more than a code.
    int32_t* bareCode;
};
static_assert(sizeof(tKernelRequest) == 40 && offsetof(tKernelRequest, argumentSize) == 8);
static_assert(offsetof(tKernelRequest, statusArea) == 16 && offsetof(tKernelRequest, bareCode) == 32);

/// The answer to a wait for the next tick.
struct tKernelReply {
    uint64_t value = 0;
    /// 0 when the caller need not sleep.
    uint32_t sleepRequest = 0;
};
static_assert(sizeof(tKernelReply) == 16);

class iKernelProxy {
public:
    /// `status` tells of the call itself; the outcome of the operation comes back through the request.
    virtual void call(const void* request, uint32_t requestSize, void* reply, uint32_t replySize, uint64_t reserved1,
                      uint64_t reserved2, uint64_t reserved3, int32_t* status) = 0;

protected:
    ~iKernelProxy() = default;
};

} // namespace nQODASK100
