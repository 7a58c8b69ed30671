// Routes between terminals, made at once and outside any task.
#include "qokrxfu/terminalRouting.h"
#include "qovnai/bridge/forward.h"
#include "qovnai/terminalRouting.h"

using namespace nQOVNAI100;

namespace {

// Connects, disconnects and tristates terminals, each by one framework function that is reached
// through route. No task is passed, so the terminal names alone say what is meant.
constexpr char kSource[] = "vnimmediateRouting";

// Parameters must come in the order the operation expects, since they are expanded as they stand.
// The error text is appended here, after them, so callers pass only their own arguments.
template <class tOperation, class... tParameters>
int32_t route(const char* apiName, tOperation operation, tErrorOut errorInfo, tParameters&&... parameters)
{
    return forwardCall({apiName, kSource}, errorInfo, operation, storedAsOwn(parameters)...,
                       errorTextAsGiven("extErrorInfo"));
}

// Lets namedValue pair the number with a name: a modifier of 1 is InvertPolarityYes.
constexpr tValueName kModifiers[] = {{0, "InvertPolarityNo"}, {1, "InvertPolarityYes"}};

} // namespace

int32_t DAQConnectTerminals(tTextIn source, tTextIn destination, uint32_t modifier, tErrorOut errorInfo) noexcept
{
    return route("DAQConnectTerminals", MAPIDAQConnectTerminals, errorInfo, trimmedText("sourceTerminal", source),
                 trimmedText("destinationTerminal", destination), namedValue("modifySignal", kModifiers, modifier));
}

int32_t DAQDisconnectTerminals(tTextIn source, tTextIn destination, tErrorOut errorInfo) noexcept
{
    return route("DAQDisconnectTerminals", MAPIDAQDisconnectTerminals, errorInfo, trimmedText("sourceTerminal", source),
                 trimmedText("destinationTerminal", destination));
}

int32_t DAQTristateOutputTerminal(tTextIn terminal, tErrorOut errorInfo) noexcept
{
    return route("DAQTristateOutputTerminal", MAPIDAQTristateOutputTerminal, errorInfo,
                 trimmedText("outputTerminal", terminal));
}
