// Work on channels that a task already holds.
#pragma once

#include "qokrxfu/enumerations.h"

namespace nQOVOTA100 {

KYREX_API void MAPIRollbackFailedChannelCreations(tTask* task, const tWideString& channels, tStatus2& status);
KYREX_API void MAPISetCJCParameters(tTask* task, const tNameList& channels, tCJCSource source,
                                    const tWideString& cjcChannel, tStatus2& status);

} // namespace nQOVOTA100

namespace nQOFRAX100 {

using namespace nQOVOTA100;

class iChannelManager : public nQOKEL100::tObject {
public:
    static constexpr auto ___classID = nQOKEL100::makeClassID("nQOFRAX100::iChannelManager");
    KYREX_API static const nQOKEL100::tClass* staticGetClass();

    /// The name under which the task holds the channel.
    virtual void getChannelName(const tWideString& channel, tWideString& name, tStatus2& status) = 0;
};

} // namespace nQOFRAX100

namespace nQOPIVA200 {

using namespace nQOVOTA100;

/// Stores attributes that the user defines.
class iCustomAttributesWriter : public nQOKEL100::tObject {
public:
    static constexpr auto ___classID = nQOKEL100::makeClassID("nQOPIVA200::iCustomAttributesWriter");
    KYREX_API static const nQOKEL100::tClass* staticGetClass();

    virtual void writeBool(const tNameList& channels, const tString& name, uint32_t value, tStatus2& status) = 0;
    virtual void writeI32(const tNameList& channels, const tString& name, int32_t value, tStatus2& status) = 0;
    virtual void writeF64(const tNameList& channels, const tString& name, double value, tStatus2& status) = 0;
    virtual void writeString(const tNameList& channels, const tString& name, const tString& value,
                             tStatus2& status) = 0;
};

} // namespace nQOPIVA200
