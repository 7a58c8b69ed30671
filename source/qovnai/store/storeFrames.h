// The frames of the store's exports. A token that names nothing ends the call before any input is looked at. Otherwise
// the operation, a member or a free function, is called on the token's object, also after a failed conversion. Results
// are written back under the locks, and the error output is filled when they have been released.
#pragma once

#include <functional>

#include "qovnai/store/storeDescriptors.h"
#include "qovnai/store/tStorageSessionReaderAccessor.h"

namespace nQOVNAI100 {

/// For an operation that returns its result: the parameter after the subject receives it and is not passed on.
template <class tOperation>
auto returning(tOperation operation)
{
    return [operation](auto&& subject, auto& returned, auto&&... arguments) {
        returned = std::invoke(operation, subject, arguments...);
    };
}

/// `tCall::forward`, for members as well. A string or list that the operation could not fill for want of memory is
/// reported before any result is written.
template <class tOperation, class... tParameters>
void forwardTo(tCall& call, tOperation operation, tParameters&&... parameters)
{
    const auto checkFilled = [&](const auto& argument) {
        if constexpr (requires { argument.allocationFailed(); })
            checkAllocation(argument, call.origin(kStoreLine.number), call.status);
    };
    const auto invokeAndCheck = [&](auto&&... arguments) {
        std::invoke(operation, arguments...);
        (checkFilled(arguments), ...);
    };
    call.forward(invokeAndCheck, parameters...);
}

/// Runs `work(reader)` if the token gives one.
template <class tWork>
void withReader(uint32_t token, tStatus2& status, tWork work)
{
    const tStorageSessionReaderAccessor accessor(token, status);
    if (tStoreReader* reader = accessor.getReader(status))
        work(*reader);
}

/// Takes a writer token or a session token.
template <class tOperation, class... tParameters>
int32_t forwardToReader(const char* source, uint32_t token, tErrorOut errorInfo, tOperation operation,
                        tParameters&&... parameters)
{
    tCall call({kUnlogged, source}, errorInfo);
    withReader(token, call.status, [&](tStoreReader& reader) { forwardTo(call, operation, reader, parameters...); });
    return call.finish();
}

/// Takes a writer token only.
template <class tOperation, class... tParameters>
int32_t forwardToWriter(const char* source, uint32_t token, tErrorOut errorInfo, tOperation operation,
                        tParameters&&... parameters)
{
    tCall call({kUnlogged, source}, errorInfo);
    const auto writers = lockSessionWriterTokenManager(call.status);
    if (tStoreWriter* writer = writers.table().lookUp(token, call.status))
        forwardTo(call, operation, *writer, parameters...);
    return call.finish();
}

/// For an operation that makes an object through the writer and returns its identifier.
template <class tOperation, class... tParameters>
int32_t createInStore(const char* source, uint32_t token, tTextOut created, tErrorOut errorInfo, tOperation operation,
                      tParameters&&... parameters)
{
    return forwardToWriter(source, token, errorInfo, returning(operation), identifierResult(created), parameters...);
}

/// Takes no token and no lock.
template <class tOperation, class... tParameters>
int32_t forwardWithoutToken(const char* source, tTextTarget errorInfo, tOperation operation,
                            tParameters&&... parameters)
{
    tCall call({kUnlogged, source}, errorInfo);
    forwardTo(call, operation, parameters...);
    return call.finish();
}

} // namespace nQOVNAI100
