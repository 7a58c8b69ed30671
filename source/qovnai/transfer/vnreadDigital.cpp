// Reads of digital inputs.
#include <array>

#include "qovnai/read.h"
#include "qovnai/transfer/vnread.h"

using namespace nQOVNAI100;

namespace {

/// The framework has two states for a high line.
constexpr uint8_t isHigh(uint8_t state)
{
    return state == 1 || state == 4;
}

/// `isHigh` of every state, looked up in one load where a line state is turned into a boolean.
constexpr auto kIsHigh = [] {
    std::array<uint8_t, 256> table{};
    for (size_t state = 0; state < table.size(); ++state)
        table[state] = isHigh(static_cast<uint8_t>(state));
    return table;
}();

template <class tArray, class tWork>
int32_t readLines(const char* apiName, const tReadRequest& request, tArray data, tWork work)
{
    return readArray({apiName}, request, data, [&](tRead& read) {
        work(read);
        if (read.isClean() && data.exists())
            std::ranges::transform(data.current().view(), (*data.handle)->elements(),
                                   [](uint8_t state) { return kIsHigh[state]; });
    });
}

} // namespace

int32_t DAQRead1Chan1Samp1LineBool(tTask* task, double timeout, uint8_t* data, tErrorOut errorInfo) noexcept
{
    return runRead({"DAQRead1Chan1Samp1LineBool"}, {task, errorInfo, timeout},
                   result("*data", data, {}, tLogType::boolean), [data](tRead& read) {
                       readOnlyChannel(read, kLineStates, 1, data, kOneLine);
                       *data = isHigh(*data);
                   });
}

int32_t DAQRead1Chan1SampNLine1DBool_130(tTask* task, double timeout, int32_t incomingStatus, tArrayOut<uint8_t> data,
                                         tErrorOut errorInfo) noexcept
{
    return readLines(
        "DAQRead1Chan1SampNLine1DBool", {task, errorInfo, timeout, incomingStatus}, data, [data](tRead& read) {
            const bool hasChannel = read.channelCount(kLineStates.kind) > 0 && read.isClean();
            const uint32_t lines =
                hasChannel ? read.reader->getLineCount(kLineStates.kind, 0, kLineStates.format, read.status) : 0;
            const bool wasRead = read.makeRoom(data, lines, 2585_line) &&
                                 readOnlyChannel(read, kLineStates, 1, (*data.handle)->elements()) > 0;
            setSize(data, wasRead ? lines : 0);
        });
}

int32_t DAQRead1Chan1SampNLine1DBool(tTask* task, double timeout, tArrayOut<uint8_t> data, tErrorOut errorInfo) noexcept
{
    return DAQRead1Chan1SampNLine1DBool_130(task, timeout, 0, data, errorInfo);
}

int32_t DAQReadNChan1Samp1Line1DBool_130(tTask* task, double timeout, int32_t incomingStatus, tArrayOut<uint8_t> data,
                                         tErrorOut errorInfo) noexcept
{
    return readLines("DAQReadNChan1Samp1Line1DBool", {task, errorInfo, timeout, incomingStatus}, data,
                     [data](tRead& read) { readOneOfEach(read, kLineStates, data, 2696_line, kOneLine); });
}

int32_t DAQReadNChan1Samp1Line1DBool(tTask* task, double timeout, tArrayOut<uint8_t> data, tErrorOut errorInfo) noexcept
{
    return DAQReadNChan1Samp1Line1DBool_130(task, timeout, 0, data, errorInfo);
}

int32_t DAQReadNChan1SampNLine2DBool_130(tTask* task, double timeout, int32_t incomingStatus, tArray2DOut<uint8_t> data,
                                         tErrorOut errorInfo) noexcept
{
    return readLines(
        "DAQReadNChan1SampNLine2DBool", {task, errorInfo, timeout, incomingStatus}, data, [data](tRead& read) {
            const uint32_t channels = read.channelCount(kLineStates.kind);
            const uint32_t lines =
                read.isClean()
                    ? read.reader->getNumBooleansPerChannel(kLineStates.kind, kLineStates.format, read.status)
                    : 0;
            bool wasRead = false;
            if (const uint64_t states = uint64_t{channels} * lines; read.makeRoom(data, states, 2827_line)) {
                std::fill_n((*data.handle)->elements(), states, 0);
                wasRead = readRows(read, kLineStates, 1, (*data.handle)->elements(), channels == 1) > 0;
            }
            setSize(data, wasRead ? channels : 0, wasRead ? lines : 0);
        });
}

int32_t DAQReadNChan1SampNLine2DBool(tTask* task, double timeout, tArray2DOut<uint8_t> data,
                                     tErrorOut errorInfo) noexcept
{
    return DAQReadNChan1SampNLine2DBool_130(task, timeout, 0, data, errorInfo);
}

int32_t DAQRead1Chan1SampU8Port(tTask* task, double timeout, uint8_t* data, tErrorOut errorInfo) noexcept
{
    return readScalar("DAQRead1Chan1SampU8Port", kPortU8, {task, errorInfo, timeout}, data);
}

int32_t DAQRead1ChanNSamp1DU8Port_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                      tArrayOut<uint8_t> data, tErrorOut errorInfo) noexcept
{
    return readSamples({"DAQRead1ChanNSamp1DU8Port", 3226_line, tReadLog::withoutSampleCount}, kPortU8,
                       {task, errorInfo, timeout, incomingStatus, numSamples}, data);
}

int32_t DAQRead1ChanNSamp1DU8Port(tTask* task, int32_t numSamples, double timeout, tArrayOut<uint8_t> data,
                                  tErrorOut errorInfo) noexcept
{
    return DAQRead1ChanNSamp1DU8Port_130(task, numSamples, timeout, 0, data, errorInfo);
}

int32_t DAQReadNChan1Samp1DU8Port_130(tTask* task, double timeout, int32_t incomingStatus, tArrayOut<uint8_t> data,
                                      tErrorOut errorInfo) noexcept
{
    return readScan({"DAQReadNChan1Samp1DU8Port", 3115_line}, kPortU8, {task, errorInfo, timeout, incomingStatus},
                    data);
}

int32_t DAQReadNChan1Samp1DU8Port(tTask* task, double timeout, tArrayOut<uint8_t> data, tErrorOut errorInfo) noexcept
{
    return DAQReadNChan1Samp1DU8Port_130(task, timeout, 0, data, errorInfo);
}

int32_t DAQReadNChanNSamp2DU8Port_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                      tArray2DOut<uint8_t> data, tErrorOut errorInfo) noexcept
{
    return readMatrix({"DAQReadNChanNSamp2DU8Port", 2974_line, tReadLog::withoutSampleCount}, kPortU8,
                      {task, errorInfo, timeout, incomingStatus, numSamples}, data);
}

int32_t DAQReadNChanNSamp2DU8Port(tTask* task, int32_t numSamples, double timeout, tArray2DOut<uint8_t> data,
                                  tErrorOut errorInfo) noexcept
{
    return DAQReadNChanNSamp2DU8Port_130(task, numSamples, timeout, 0, data, errorInfo);
}

int32_t DAQRead1Chan1SampU16Port(tTask* task, double timeout, uint16_t* data, tErrorOut errorInfo) noexcept
{
    return readScalar("DAQRead1Chan1SampU16Port", kPortU16, {task, errorInfo, timeout}, data);
}

int32_t DAQRead1ChanNSamp1DU16Port_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                       tArrayOut<uint16_t> data, tErrorOut errorInfo) noexcept
{
    return readSamples({"DAQRead1ChanNSamp1DU16Port", 3667_line, tReadLog::withoutSampleCount}, kPortU16,
                       {task, errorInfo, timeout, incomingStatus, numSamples}, data);
}

int32_t DAQRead1ChanNSamp1DU16Port(tTask* task, int32_t numSamples, double timeout, tArrayOut<uint16_t> data,
                                   tErrorOut errorInfo) noexcept
{
    return DAQRead1ChanNSamp1DU16Port_130(task, numSamples, timeout, 0, data, errorInfo);
}

int32_t DAQReadNChan1Samp1DU16Port_130(tTask* task, double timeout, int32_t incomingStatus, tArrayOut<uint16_t> data,
                                       tErrorOut errorInfo) noexcept
{
    return readScan({"DAQReadNChan1Samp1DU16Port", 3557_line}, kPortU16, {task, errorInfo, timeout, incomingStatus},
                    data);
}

int32_t DAQReadNChan1Samp1DU16Port(tTask* task, double timeout, tArrayOut<uint16_t> data, tErrorOut errorInfo) noexcept
{
    return DAQReadNChan1Samp1DU16Port_130(task, timeout, 0, data, errorInfo);
}

int32_t DAQReadNChanNSamp2DU16Port_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                       tArray2DOut<uint16_t> data, tErrorOut errorInfo) noexcept
{
    return readMatrix({"DAQReadNChanNSamp2DU16Port", 3415_line, tReadLog::withoutSampleCount}, kPortU16,
                      {task, errorInfo, timeout, incomingStatus, numSamples}, data);
}

int32_t DAQReadNChanNSamp2DU16Port(tTask* task, int32_t numSamples, double timeout, tArray2DOut<uint16_t> data,
                                   tErrorOut errorInfo) noexcept
{
    return DAQReadNChanNSamp2DU16Port_130(task, numSamples, timeout, 0, data, errorInfo);
}

int32_t DAQRead1Chan1SampU32Port(tTask* task, double timeout, uint32_t* data, tErrorOut errorInfo) noexcept
{
    return readScalar("DAQRead1Chan1SampU32Port", kPortU32, {task, errorInfo, timeout}, data);
}

int32_t DAQRead1ChanNSamp1DU32Port_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                       tArrayOut<uint32_t> data, tErrorOut errorInfo) noexcept
{
    return readSamples({"DAQRead1ChanNSamp1DU32Port", 4111_line, tReadLog::withoutSampleCount}, kPortU32,
                       {task, errorInfo, timeout, incomingStatus, numSamples}, data);
}

int32_t DAQRead1ChanNSamp1DU32Port(tTask* task, int32_t numSamples, double timeout, tArrayOut<uint32_t> data,
                                   tErrorOut errorInfo) noexcept
{
    return DAQRead1ChanNSamp1DU32Port_130(task, numSamples, timeout, 0, data, errorInfo);
}

int32_t DAQReadNChan1Samp1DU32Port_130(tTask* task, double timeout, int32_t incomingStatus, tArrayOut<uint32_t> data,
                                       tErrorOut errorInfo) noexcept
{
    return readScan({"DAQReadNChan1Samp1DU32Port", 3999_line}, kPortU32, {task, errorInfo, timeout, incomingStatus},
                    data);
}

int32_t DAQReadNChan1Samp1DU32Port(tTask* task, double timeout, tArrayOut<uint32_t> data, tErrorOut errorInfo) noexcept
{
    return DAQReadNChan1Samp1DU32Port_130(task, timeout, 0, data, errorInfo);
}

int32_t DAQReadNChanNSamp2DU32Port_130(tTask* task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                       tArray2DOut<uint32_t> data, tErrorOut errorInfo) noexcept
{
    return readMatrix({"DAQReadNChanNSamp2DU32Port", 3857_line, tReadLog::withoutSampleCount}, kPortU32,
                      {task, errorInfo, timeout, incomingStatus, numSamples}, data);
}

int32_t DAQReadNChanNSamp2DU32Port(tTask* task, int32_t numSamples, double timeout, tArray2DOut<uint32_t> data,
                                   tErrorOut errorInfo) noexcept
{
    return DAQReadNChanNSamp2DU32Port_130(task, numSamples, timeout, 0, data, errorInfo);
}
