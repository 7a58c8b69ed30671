// Where the task-configuration assistant lies, and which machine it is to work on.
#pragma once

#include "qokrxfu/storageSession.h"

namespace nQOWEND100 {

/// Takes results from another module. An item is valid during the call only.
template <class tItem>
class iItemAdder {
public:
    virtual ~iItemAdder() = default;
    virtual void addItem(tItem item, nQORUSK100::tStatus2& status) = 0;
};

/// The folder's name ends in a separator.
KYREX_API void getQOAssistantDirectoryName(iItemAdder<const char*>& folder, nQORUSK100::tStatus2& status);
KYREX_API void getTargetHostnameForAssistantInSession(nQOZEV100::iStorageSession* session,
                                                      iItemAdder<const char16_t*>& hostName,
                                                      nQORUSK100::tStatus2& status);

} // namespace nQOWEND100
