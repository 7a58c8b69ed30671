// The library attaches once, stays for good and may end the process, so each of these tests has a process of its own.
// That process says on its standard error what happened, and the test compares.
#pragma once

#include <gmock/gmock.h>

#include "standin/journal/journal.h"
#include "standin/vnrt/host.h"

namespace nTest {

using namespace nStandIn;

#ifdef _WIN32
inline constexpr bool kOnWindows = true;
#else
inline constexpr bool kOnWindows = false;
#endif

class tProcessTest : public testing::Test {
protected:
    /// Runs the scenario in a new process, which must end with that code and say those lines.
    static void expectProcess(int exitCode, const std::vector<std::string>& lines,
                              const std::function<void()>& scenario);

    static void say(const std::string& line);

    /// Null when the library refuses. Its message boxes are said as "caption: text".
    static void* loadLibrary();

    static void* mainModule();
};

} // namespace nTest
