// The fixture of every test, and its view of the journal.
#pragma once

#include <functional>
#include <span>

#include <gmock/gmock.h>

#include "standin/QuillonLog/logger.h"
#include "standin/qokrxfu/tasks.h"
#include "support/hostData.h"

namespace nTest {

using namespace nStandIn;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// An error and a warning of the framework's, for scripts.
inline constexpr int32_t kSomeError = -200999;
inline constexpr int32_t kSomeWarning = 200999;

/// Acts as the host, and checks afterwards that no handle or memory leaked, that no lock, reference or abort
/// registration is left, and that every log record was well-formed.
class tHostTest : public testing::Test {
protected:
    tHostTest();
    ~tHostTest() override;

    /// For a test that fills one of the library's process-wide caches, whose memory outlasts it.
    void expectCachedMemory() { _mayKeepMemory = true; }

private:
    int64_t _platformBlocksBefore;
    bool _mayKeepMemory = false;
};

/// The same with a task, "myTask", and an error output.
class tTaskTest : public tHostTest {
protected:
    tStandInTask* const task = makeTask("myTask");
    tHostText errorInfo;
};

/// A call, named by the source that its error report must show, such as "vnnetwork:0".
using tSourcedCall = std::pair<const char*, std::function<int32_t()>>;
/// Each call, with its first platform allocation failing, gives -50352 and writes an error output that names its
/// source.
void expectOutOfMemoryFrom(std::span<const tSourcedCall> calls, const tHostText& errorInfo);

/// Runs the scenario's expectations in a new process: for what the library does only once in the life of one.
void expectInFreshProcess(const std::function<void()>& scenario);

/// The calls of that name so far, each as "name(arguments)".
std::vector<std::string> callsOf(std::string_view name);
/// The framework operations so far, in the same form.
std::vector<std::string> operations();
/// The names of the calls so far that are among `names`, in the order in which they were made.
std::vector<std::string> orderOf(const std::vector<std::string>& names);

} // namespace nTest
