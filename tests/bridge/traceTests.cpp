/*
 * Checks the trace output: the length and literal treatment of messages, the self-description of
 * the destination, and the prefix of a line. The sink and the indentation table are global, so
 * each test that changes one puts it back.
 */
#include "qoteph/trace.h"

#include "support/tHostTest.h"

using namespace nQOVNAI100;
using namespace nTest;

namespace {

using namespace nQOTEPH000;

TEST(Trace, CutsMessagesAndTakesThemLiterally)
{
    // Static, so that the sink can reach it without a capture; it therefore has to be emptied for
    // repeated runs.
    static std::vector<std::string> written;
    written.clear();
    const auto debugger = std::exchange(traceOutputPath.sink, [](const char* text) { written.emplace_back(text); });
    trace.destination->write(std::string(600, 'x').c_str());
    trace.destination->write("abcdef", 3);
    trace.destination->write("%s%n", SIZE_MAX);
    trace.destination->write("%d");
    traceOutputPath.sink = debugger;
    EXPECT_THAT(written, ElementsAre(std::string(511, 'x'), "abc", "%s%n", "%d"));
}

TEST(Trace, DescribesItsDestinationWithinTheBuffer)
{
    char buffer[8];
    size_t needed = 0;
    // Seven characters and the terminator fill the buffer. The result points at the terminator,
    // and the needed size is that of the whole text, not of the part written.
    EXPECT_EQ(trace.destination->describe(buffer, sizeof buffer, &needed), buffer + 7);
    EXPECT_STREQ(buffer, " --dest");
    EXPECT_EQ(needed, 20u);
    EXPECT_EQ(trace.destination->describe(nullptr, 0, nullptr), nullptr);
}

std::string prefix(tOrigin origin, size_t size = 100)
{
    // The filling of question marks would expose a missing terminator.
    std::vector<char> buffer(size, '?');
    char* end = writeTracePrefix(buffer.data(), size, origin);
    EXPECT_EQ(*end, '\0');
    return {buffer.data(), end};
}

TEST(Trace, PrefixesLinesInFixedColumns)
{
    EXPECT_EQ(prefix({"vntasks", 7}), "[   qovnaiu|" + std::string(25, ' ') + "vntasks|0007] ");
    EXPECT_EQ(prefix({"vntasks", 7}, 7), "[   qo");

    const uint32_t thisThread = nOS::getCurrentThreadId();
    // Only the last entry is both active and of this thread, so the prefix grows by its 2 spaces
    // and not by 9 or 5.
    traceIndentation = {{{thisThread, 9, false}, {thisThread + 1, 5, true}, {thisThread, 2, true}}};
    const std::string tail(32, 'b');
    // File names keep their last 32 characters and line numbers their last four digits, so 123456
    // becomes 3456.
    EXPECT_EQ(prefix({("aaa" + tail).c_str(), 123456}), "[   qovnaiu|" + tail + "|3456]   ");
    traceIndentation = {};
}

} // namespace
