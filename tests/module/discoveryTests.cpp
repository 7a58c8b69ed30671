#include <map>
#include <thread>

#include "module/tProcessTest.h"
#include "module/tThreadLocalSlot.h"
#include "qovnai/bridge.h"
#include "qovnai/tasks.h"
#include "support/tHostTest.h"

/// The other export by which a program is known as a host.
extern "C" MODULE_EXPORT tHostHandle AZNewHandle(size_t size)
{
    return nStandIn::nHost::newHandle(size);
}

#define EXPORTED(name) reinterpret_cast<decltype(&name)>(nHost::findSymbol(loadLibrary(), #name))

namespace nTest {

namespace {

constexpr int kSlotCount = 8;

class Discovery : public tProcessTest {
protected:
    void* load(const std::string& name)
    {
        void* module = nHost::loadModule(name);
        _names[module] = name;
        return module;
    }

    static void poseAsNoHost()
    {
        nHost::hideSymbol("gVNRTVersion", mainModule());
        nHost::hideSymbol("AZNewHandle", mainModule());
    }

    /// Provokes an error report, for which the library calls the host (`GetLangStr` first), and says which module
    /// served.
    void callHost()
    {
        tHostText errorInfo;
        uint8_t isDone = 0;
        script("MAPIIsTaskDone", {.code = kSomeError});
        EXPORTED(DAQIsTaskDone)(nullptr, 0, &isDone, errorInfo);
        say(_names[nHost::lastRuntimeCalled()]);
    }

    void callHost(void* module)
    {
        EXPORTED(SetVNRTModule)(module);
        callHost();
    }

    /// Takes all slots, and gives the modules "vnrt1" and onward: one more than that.
    std::vector<void*> fillSlots()
    {
        std::vector<void*> modules;
        for (int i = 1; i <= kSlotCount + 1; ++i)
            modules.push_back(load("vnrt" + std::to_string(i)));
        for (int i = 0; i < kSlotCount; ++i)
            callHost(modules[i]);
        return modules;
    }

    static std::vector<std::string> afterFillingSlots(const std::vector<std::string>& rest)
    {
        std::vector<std::string> lines;
        for (int i = 1; i <= kSlotCount; ++i)
            lines.push_back("vnrt" + std::to_string(i));
        lines.insert(lines.end(), rest.begin(), rest.end());
        return lines;
    }

private:
    std::map<void*, std::string> _names{{mainModule(), "program"}};
};

TEST_F(Discovery, EachSourceComesBeforeTheOnesAfterIt)
{
    expectProcess(0, {"vnffrt", "vnrt", "program", "program", "vnrt1", "vnrt2", "vnrt1", "vnrt1", "program"}, [&] {
        poseAsNoHost();
        load("vnffrt");
        callHost();
        load("vnrt");
        callHost();

        for (const char* missing : {"gVNRTVersion", "AZNewHandle"}) {
            resetStandIns();
            nHost::hideSymbol(missing, mainModule());
            callHost();
        }

        callHost(load("vnrt1"));

        const tThreadLocalSlot slot;
        slot.set(load("vnrt2"));
        EXPORTED(SetVNRTTLSIndex)(slot.index());
        callHost();
        std::thread([&] { callHost(); }).join(); // Its slot is null.

        EXPORTED(SetVNRTTLSIndex)(kNoSlot);
        callHost();
        callHost(nullptr);
    });
}

TEST_F(Discovery, TheSlotOfAnUnloadedRuntimeIsReclaimed)
{
    expectProcess(0, afterFillingSlots({"vnrt9", "vnrt1", "vnrt8", "vnrt9"}), [&] {
        const std::vector<void*> modules = fillSlots();
        nHost::unloadModule(modules[3]);
        for (void* module : {modules[8], modules[0], modules[7], modules[8]})
            callHost(module);
    });
}

TEST_F(Discovery, ANinthRuntimeEndsTheProcess)
{
    const std::string message = "Fatal Error: varnelov.lib was unable to locate a suitable location to resolve "
                                "\"GetLangStr\". This may happen when too many instances of Varnelo have been loaded "
                                "into the same process.";
    expectProcess(1, afterFillingSlots({message}), [&] { callHost(fillSlots().back()); });
}

TEST_F(Discovery, NoHostEndsTheProcess)
{
    expectProcess(1, {"Fatal Error: varnelov.lib was not called from a Varnelo process."}, [&] {
        poseAsNoHost();
        callHost();
    });
}

TEST_F(Discovery, AMissingFunctionEndsTheProcess)
{
    expectProcess(1, {"Fatal Error: varnelov.lib could not locate \"GetLangStr\"."}, [&] {
        nHost::hideSymbol("GetLangStr");
        callHost(nHost::runtimeModule());
    });
}

} // namespace

} // namespace nTest
