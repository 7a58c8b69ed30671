// The one body of all operations that create channels.
#pragma once

#include "standin/qokrxfu/tasks.h"

namespace nStandIn {

/// Adds a channel for each physical channel, or one for all the lines of a port; the operation's name says of which
/// class they are. Those that are given no name take that of their physical channel.
void addChannels(std::string_view operation, tTask* task, const tWideString& physicalChannels, const tWideString& names,
                 tNameList& created, tStatus2& status);

/// For an operation that takes the physical channel, the name, its own values, the list to fill and the status.
template <class... tRest>
void createChannels(const char* operation, tTask* task, const tWideString& physicalChannels, const tWideString& names,
                    tRest&&... rest)
{
    const auto last = std::tie(rest...);
    tStatus2& status = std::get<sizeof...(rest) - 1>(last);
    if (recordOperation(operation, task, physicalChannels, names, rest...))
        addChannels(operation, task, physicalChannels, names, std::get<sizeof...(rest) - 2>(last), status);
}

} // namespace nStandIn
