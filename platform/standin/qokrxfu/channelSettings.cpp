#include "qokrxfu/channelSettings.h"

#include "standin/qokrxfu/channelStrings.h"
#include "standin/qokrxfu/taskInterfaces.h"

using namespace nStandIn;

namespace {

/// Marks each name that it resolves.
struct tChannelManager final : nQOFRAX100::iChannelManager {
    void* dynamicCast(nQOKEL100::tClassID id) override { return id == ___classID ? this : nullptr; }

    void getChannelName(const tWideString& channel, tWideString& name, tStatus2& status) override
    {
        if (recordService(__func__, channel, status))
            storeText("resolved " + toUTF8(channel), name, status);
    }
} channelManager;

struct tWriter final : nQOPIVA200::iCustomAttributesWriter {
    void* dynamicCast(nQOKEL100::tClassID id) override { return id == ___classID ? this : nullptr; }

    void writeBool(const tNameList& channels, const tString& name, uint32_t value, tStatus2& status) override
    {
        write(__func__, channels, name, value, status);
    }
    void writeI32(const tNameList& channels, const tString& name, int32_t value, tStatus2& status) override
    {
        write(__func__, channels, name, value, status);
    }
    void writeF64(const tNameList& channels, const tString& name, double value, tStatus2& status) override
    {
        write(__func__, channels, name, value, status);
    }
    void writeString(const tNameList& channels, const tString& name, const tString& value, tStatus2& status) override
    {
        write(__func__, channels, name, value, status);
    }

    template <class T>
    static void write(const char* function, const tNameList& channels, const tString& name, const T& value,
                      tStatus2& status)
    {
        if (recordOperation(function, channels, name, value, status) && channels.allocationFailed())
            setFrameworkStatus(status, kStandInOutOfMemory, function);
    }
} writer;

const tInterfaceClass kManagerClass("iChannelManager",
                                    [](tStandInTask&) -> nQOKEL100::tObject* { return &channelManager; });
const tInterfaceClass kWriterClass("iCustomAttributesWriter",
                                   [](tStandInTask&) -> nQOKEL100::tObject* { return &writer; });

} // namespace

const nQOKEL100::tClass* nQOFRAX100::iChannelManager::staticGetClass()
{
    return &kManagerClass;
}

const nQOKEL100::tClass* nQOPIVA200::iCustomAttributesWriter::staticGetClass()
{
    return &kWriterClass;
}
