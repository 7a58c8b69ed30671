// Digital inputs and outputs.
#include "qokrxfu/channelCreation.h"
#include "qovnai/channels.h"
#include "qovnai/channels/vncreateChannel.h"

using namespace nQOVNAI100;

int32_t DAQCreateDIChan(const uint32_t* app, tRefnum refnum, tTextIn lines, tTextIn name, uint32_t grouping,
                        tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateDIChan", grouping == kChannelPerLine ? MAPICreateDILineChan : MAPICreateDIPortChan,
                         {app, refnum, lines, name, namesOut, errorInfo, "lines"}, loggedOnly(lineGrouping(grouping)));
}

int32_t DAQCreateDOChan(const uint32_t* app, tRefnum refnum, tTextIn lines, tTextIn name, uint32_t grouping,
                        tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateDOChan", grouping == kChannelPerLine ? MAPICreateDOLineChan : MAPICreateDOPortChan,
                         {app, refnum, lines, name, namesOut, errorInfo, "lines"}, loggedOnly(lineGrouping(grouping)));
}
