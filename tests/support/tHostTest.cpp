#include "support/tHostTest.h"

#include "qovnai/bridge.h"
#include "standin/qokrxfu/memory.h"

namespace nTest {

namespace {

template <class tFilter>
std::vector<std::string> textsOf(tFilter isWanted)
{
    std::vector<std::string> texts;
    for (const tJournalEntry& entry : journal())
        if (isWanted(entry))
            texts.push_back(entry.text());
    return texts;
}

} // namespace

tHostTest::tHostTest() : _platformBlocksBefore(livePlatformBlocks())
{
    SetVNRTModule(nHost::runtimeModule());
    clearJournal();
}

tHostTest::~tHostTest()
{
    EXPECT_THAT(resetStandIns(), IsEmpty());
    if (!_mayKeepMemory) {
        EXPECT_LE(livePlatformBlocks(), _platformBlocksBefore) << "platform memory leaked";
    }
}

void expectOutOfMemoryFrom(std::span<const tSourcedCall> calls, const tHostText& errorInfo)
{
    for (const auto& [origin, call] : calls) {
        SCOPED_TRACE(origin);
        platformAllocations.failNth(1);
        EXPECT_EQ(call(), -50352);
        platformAllocations.failNth(0);
        EXPECT_THAT(errorInfo.text(), HasSubstr(std::string("qovnaiu ") + origin));
    }
}

void expectInFreshProcess(const std::function<void()>& scenario)
{
    const auto runAndExit = [&] {
        scenario();
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int i = 0; i < result.total_part_count(); ++i)
            std::cerr << result.GetTestPartResult(i);
        std::_Exit(result.Failed());
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(runAndExit(), testing::ExitedWithCode(0), "");
}

std::vector<std::string> callsOf(std::string_view name)
{
    return textsOf([&](const tJournalEntry& entry) { return entry.name == name; });
}

std::vector<std::string> operations()
{
    return textsOf([](const tJournalEntry& entry) { return entry.kind == tCallKind::operation; });
}

std::vector<std::string> orderOf(const std::vector<std::string>& names)
{
    std::vector<std::string> order;
    for (const tJournalEntry& entry : journal())
        if (std::ranges::count(names, entry.name) > 0)
            order.push_back(entry.name);
    return order;
}

} // namespace nTest
