// Routing-information objects: the framework owns them and interprets their attributes.
#include "qokrxfu/metaRouting.h"
#include "qovnai/bridge/forward.h"
#include "qovnai/metaRouting.h"

using namespace nQOVNAI100;

namespace {

constexpr tExportName kExport{kUnlogged, "vnmetaRouting"};

} // namespace

int32_t DAQmetaRoutingOpen(uint32_t* object, tErrorOut errorInfo) noexcept
{
    return forwardCall(kExport, errorInfo, MAPIDAQmetaRoutingOpen, object);
}

int32_t DAQmetaRoutingGetU32Attribute(uint32_t object, uint32_t attribute, uint32_t* value,
                                      tErrorOut errorInfo) noexcept
{
    return forwardCall(kExport, errorInfo, MAPIDAQmetaRoutingGetU32Attribute, object, attribute, value);
}

int32_t DAQmetaRoutingSetU32Attribute(uint32_t object, uint32_t attribute, uint32_t value, tErrorOut errorInfo) noexcept
{
    return forwardCall(kExport, errorInfo, MAPIDAQmetaRoutingSetU32Attribute, object, attribute, value);
}

int32_t DAQmetaRoutingGetStringAttribute(uint32_t object, uint32_t attribute, tTextOut value,
                                         tErrorOut errorInfo) noexcept
{
    return forwardCall(kExport, errorInfo, MAPIDAQmetaRoutingGetStringAttribute, object, attribute,
                       textResult(kUnlogged, value));
}

int32_t DAQmetaRoutingSetStringAttribute(uint32_t object, uint32_t attribute, tTextIn value,
                                         tErrorOut errorInfo) noexcept
{
    return forwardCall(kExport, errorInfo, MAPIDAQmetaRoutingSetStringAttribute, object, attribute,
                       storedAsOwn(trimmedText(kUnlogged, value)));
}

int32_t DAQmetaRoutingClose(uint32_t object, tErrorOut errorInfo) noexcept
{
    return forwardCall(kExport, errorInfo, MAPIDAQmetaRoutingClose, object);
}
