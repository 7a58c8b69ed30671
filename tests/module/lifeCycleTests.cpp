#include <thread>

#include "module/tProcessTest.h"
#include "support/tHostTest.h"

namespace nTest {

namespace {

const std::string kFileName = kOnWindows ? "qovnaiu.dll" : "qovnaiu.so";

class LifeCycle : public tProcessTest {
protected:
    /// Says each step of the library as it happens: the last ones come after `main` has ended.
    static void narrate(int32_t cacheCode = 0)
    {
        script("pkgModulePackageEventLog", {.during = sayPackageEvent});
        script("_zubLogEvent", {.during = sayLoggedEvent});
        script("verifyCacheCreation", {.code = cacheCode, .during = [] { say("verifyCacheCreation"); }});
        script("hideLeaks", {.during = [] { say("hideLeaks"); }});
    }

    /// Without the build description.
    static void sayPackageEvent()
    {
        const std::vector<tValue> arguments = journal().back().arguments;
        say(arguments[1].text + " " + arguments[3].text + " " + arguments[0].text);
    }

    /// Without the file's folder and the message's line break.
    static void sayLoggedEvent()
    {
        const std::vector<tValue> arguments = journal().back().arguments;
        std::string message = arguments[4].text;
        const size_t folder = message.find(" of ") + 4;
        message.erase(folder, message.find_last_of("/\\") + 1 - folder);
        message.pop_back();
        say(arguments[0].text + " " + arguments[2].text + " " + message);
    }

    static std::string event(int number) { return kFileName + " zjMain " + std::to_string(number); }

    /// The twin's loader cannot be refused, so it detaches only when the process ends.
    static std::vector<std::string> failedAttach(int32_t code, std::vector<std::string> startUp)
    {
        startUp.push_back("zjpkg32u 10 DllMain(DLL_PROCESS_ATTACH) of " + kFileName + " failed with status " +
                          std::to_string(code));
        startUp.push_back(kOnWindows ? event(1) : "loaded");
        startUp.push_back(kOnWindows ? "refused" : event(1));
        return startUp;
    }
};

TEST_F(LifeCycle, AttachesOnceAndStaysUntilTheProcessEnds)
{
    expectProcess(
        0, {event(0), event(2), "verifyCacheCreation", "freed", "loaded again", "hideLeaks", event(3), event(1)}, [] {
            narrate();
            void* library = loadLibrary();
            std::thread([] {}).join();
            nHost::unloadModule(library);
            say("freed");
            say(loadLibrary() == library ? "loaded again" : "moved");
        });
}

TEST_F(LifeCycle, AWarningDoesNotFailTheAttach)
{
    expectProcess(0, {event(0), event(2), "verifyCacheCreation", "loaded", "hideLeaks", event(3), event(1)}, [] {
        narrate(kSomeWarning);
        say(loadLibrary() ? "loaded" : "refused");
    });
}

TEST_F(LifeCycle, AFailedStartUpIsLoggedAndNotTornDown)
{
    expectProcess(0, failedAttach(kSomeError, {event(0), event(2), "verifyCacheCreation"}), [] {
        narrate(kSomeError);
        say(loadLibrary() ? "loaded" : "refused");
    });
}

TEST_F(LifeCycle, ALostStringPackClassNameFailsTheAttach)
{
    expectProcess(0, failedAttach(-50352, {event(0), event(2), "verifyCacheCreation"}), [] {
        narrate();
        platformAllocations.failNth(1);
        say(loadLibrary() ? "loaded" : "refused");
    });
}

} // namespace

} // namespace nTest
