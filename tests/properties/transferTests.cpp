// The attributes of reads and writes that the library serves itself.
#include "properties/tPropertyTest.h"
#include "qovnai/transferProperties.h"

namespace nTest {
namespace {

using tTransferPropertyTest = tPropertyTest;

TEST_F(tTransferPropertyTest, theTasksCopyFollowsOnlyAChangeThatSucceeded)
{
    auto& mode = defineAttribute<tI32Attribute>(task, onReader, 0x1225, kSamplesOnly);
    EXPECT_EQ(call(set1225, 10141), "0");
    EXPECT_EQ(mode.coercedValue, 10141);

    EXPECT_EQ(call(set1225, 10286), "-200077");
    EXPECT_THAT(errorInfo.text(), HasSubstr("readAttributes:89"));
    EXPECT_THAT(errorInfo.text(), EndsWith("10287,10140,10141"));
    mode.refuseChanges();
    EXPECT_EQ(call(set1225, 10140), "-200557");

    clearJournal();
    EXPECT_EQ(call(get1225), "0 10141");
    EXPECT_THAT(operations(), IsEmpty());
    EXPECT_EQ(call(reset1225), "0");
    EXPECT_EQ(task->readState.waveformAttributeMode, kSamplesOnly);

    auto& readAll = defineAttribute<tU32Attribute>(task, onReader, 0x1215);
    EXPECT_EQ(call(set1215, 2), "0");
    EXPECT_EQ(task->readState.readAllAvailable, 1u);
    readAll.commitWith([](tStatus2& status) { return status.setCode(kSomeError), 0; });
    EXPECT_EQ(call(reset1215), "-200999");
    EXPECT_EQ(call(get1215), "0 1");
}

TEST_F(tTransferPropertyTest, theReaderAndTheWriterAnswerForThemselves)
{
    EXPECT_EQ(call(get217E), "-200092 0");
    EXPECT_THAT(errorInfo.text(), HasSubstr("tTask:46"));

    task->addChannel({"in", "Dev0/port0", tChannelClass::digitalInput, 8});
    task->addChannel({"out", "Dev0/port1", tChannelClass::digitalOutput, 3});
    EXPECT_EQ(call(get217B), "0 3");
    EXPECT_EQ(call(get217E), "0 1");
    EXPECT_EQ(callsOf("getNumChannels").size(), 4u + 3u);
    EXPECT_EQ(call(get217C), "0 8");
    EXPECT_EQ(call(get217F), "0 3");
    EXPECT_EQ(operations().back(), "getNumBooleansPerChannel(2, 17)");

    clearJournal();
    script("getNumChannels", {.code = kSomeError, .skip = 1});
    EXPECT_EQ(call(get217B), "-200999 2");
    EXPECT_EQ(operations().size(), 2u);

    task->reader = nullptr;
    EXPECT_EQ(call(get217A), "-200092 0");
    EXPECT_EQ(call(get217D), "0 2");
    EXPECT_EQ(call(get1823), "-200092 77");
}

TEST_F(tTransferPropertyTest, theChannelsToReadAreOneText)
{
    auto& channels = defineAttribute<tWstringVtrAttribute>(task, onReader, 0x1823);
    EXPECT_EQ(call(set1823, "ai1:0"), "0");
    EXPECT_EQ(toValue(channels.coercedValue), listOf({"ai1", "ai0"}));
    EXPECT_EQ(call(reset1823), "0");
    EXPECT_TRUE(channels.coercedValue.empty());

    nLogger::switchOn();
    active = "x";
    EXPECT_EQ(call(get1823), "0 ai0, ai1");
    EXPECT_EQ(lastLog(), "getReadChannelsToRead[taskName:79=myTask, channels:79=x] "
                         "[channelsToRead:79=ai0, ai1, extendedErrorInfo:79=]");
}

} // namespace
} // namespace nTest
