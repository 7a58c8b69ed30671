// Start and reference triggers.
#include "qokrxa/attributeIDs.h"
#include "qokrxfu/triggers.h"
#include "qovnai/tasks/singleTerminal.h"
#include "qovnai/timing/configureTask.h"
#include "qovnai/triggers.h"

using namespace nQOVNAI100;

namespace {

constexpr char kSource[] = "vntrigger";

auto pretrigger(uint32_t samples)
{
    return number("pretriggerSamples", samples);
}

/// The three arrays of a multi-edge trigger. The caller gives a slope and a level for each source, which may name
/// several channels; the framework takes them for each channel.
class tEdges : public tDescriptor {
public:
    tEdges(tTextArrayIn sources, tArrayIn<int32_t> slopes, tArrayIn<double> levels, tLine line)
        : _sources(textArray("triggerSources", sources)), _slopes(array("triggerSlopeArray", slopes)),
          _levels(array("triggerLevelArray", levels)), _line(line)
    {
    }

    void logParameter(tCall& call) const
    {
        if (!_sources.array.view().empty())
            _sources.logParameter(call);
        _slopes.logParameter(call);
        _levels.logParameter(call);
    }

    void convert(tCall& call)
    {
        _sources.convert(call);
        cpVectorToStringWc(_sources.texts, joinedSources, call.status);
        checkAllocation(joinedSources, call.origin(_line.number), call.status);
        _slopes.convert(call);
        _levels.convert(call);
        if (std::min(_slopes.values.size(), _levels.values.size()) < _sources.texts.size())
            call.fail(kErrorOperationNotPossible, _line.number);
        for (size_t i = 0; i < _sources.texts.size() && call.isClean(); ++i)
            expand(i, call);
    }

    tWideString joinedSources;
    tVector<tSlope> channelSlopes;
    tVector<double> channelLevels;

private:
    void expand(size_t source, tCall& call)
    {
        tNameVector channels;
        parseColonSyntaxStringToVectorW(_sources.texts[source], channels, call.status);
        for (size_t i = 0; i < channels.size() && call.isClean(); ++i)
            if (!channelSlopes.push_back(_slopes.values[source]) || !channelLevels.push_back(_levels.values[source]))
                call.fail(kErrorOutOfMemory, _line.number);
    }

    tTextArray _sources;
    tArray<int32_t> _slopes;
    tArray<double> _levels;
    tLine _line;
};

} // namespace

int32_t DAQDisableStartTrig(tTask* task, tErrorOut errorInfo) noexcept
{
    return configureTask({"DAQDisableStartTrig", kSource}, MAPIDisableStartTrig, task, errorInfo);
}

int32_t DAQDisableRefTrig(tTask* task, tErrorOut errorInfo) noexcept
{
    return configureTask({"DAQDisableRefTrig", kSource}, MAPIDisableRefTrig, task, errorInfo);
}

int32_t DAQCfgDigEdgeStartTrig(tTask* task, tTextIn source, int32_t edge, tErrorOut errorInfo) noexcept
{
    return configureTask({"DAQCfgDigEdgeStartTrig", kSource}, MAPICfgDigEdgeStartTrig, task, errorInfo,
                         singleTerminal("triggerSource", kDigitalEdgeStartTriggerSource, source, 77_line),
                         number("triggerEdge", edge));
}

int32_t DAQCfgDigEdgeRefTrig(tTask* task, tTextIn source, int32_t edge, uint32_t pretriggerSamples,
                             tErrorOut errorInfo) noexcept
{
    return configureTask({"DAQCfgDigEdgeRefTrig", kSource}, MAPICfgDigEdgeRefTrig, task, errorInfo,
                         singleTerminal("triggerSource", kDigitalEdgeReferenceTriggerSource, source, 392_line),
                         number("triggerEdge", edge), pretrigger(pretriggerSamples));
}

int32_t DAQCfgAnlgEdgeStartTrig(tTask* task, tTextIn source, int32_t slope, double level, tErrorOut errorInfo) noexcept
{
    return configureTask({"DAQCfgAnlgEdgeStartTrig", kSource}, MAPICfgAnlgEdgeStartTrig, task, errorInfo,
                         filteredText("triggerSource", source, 121_line), number("triggerSlope", slope),
                         number("triggerLevel", level));
}

int32_t DAQCfgAnlgEdgeRefTrig(tTask* task, tTextIn source, int32_t slope, double level, uint32_t pretriggerSamples,
                              tErrorOut errorInfo) noexcept
{
    return configureTask({"DAQCfgAnlgEdgeRefTrig", kSource}, MAPICfgAnlgEdgeRefTrig, task, errorInfo,
                         filteredText("triggerSource", source, 439_line), number("triggerSlope", slope),
                         number("triggerLevel", level), pretrigger(pretriggerSamples));
}

int32_t DAQCfgAnlgMultiEdgeStartTrig(tTask* task, tTextArrayIn sources, tArrayIn<int32_t> slopes,
                                     tArrayIn<double> levels, tErrorOut errorInfo) noexcept
{
    tEdges edges(sources, slopes, levels, 205_line);
    return configureTask({"DAQCfgAnlgMultiEdgeStartTrig", kSource}, MAPICfgAnlgMultiEdgeStartTrig, task, errorInfo,
                         edges, edges.joinedSources, edges.channelSlopes, edges.channelLevels);
}

int32_t DAQCfgAnlgMultiEdgeRefTrig(tTask* task, tTextArrayIn sources, tArrayIn<int32_t> slopes, tArrayIn<double> levels,
                                   uint32_t pretriggerSamples, tErrorOut errorInfo) noexcept
{
    tEdges edges(sources, slopes, levels, 491_line);
    return configureTask({"DAQCfgAnlgMultiEdgeRefTrig", kSource}, MAPICfgAnlgMultiEdgeRefTrig, task, errorInfo, edges,
                         edges.joinedSources, edges.channelSlopes, edges.channelLevels, pretrigger(pretriggerSamples));
}

int32_t DAQCfgAnlgWindowStartTrig(tTask* task, tTextIn source, int32_t when, double top, double bottom,
                                  tErrorOut errorInfo) noexcept
{
    return configureTask({"DAQCfgAnlgWindowStartTrig", kSource}, MAPICfgAnlgWindowStartTrig, task, errorInfo,
                         filteredText("triggerSource", source, 269_line), number("triggerWhen", when),
                         number("windowTop", top), number("windowBottom", bottom));
}

int32_t DAQCfgAnlgWindowRefTrig(tTask* task, tTextIn source, int32_t when, double top, double bottom,
                                uint32_t pretriggerSamples, tErrorOut errorInfo) noexcept
{
    return configureTask({"DAQCfgAnlgWindowRefTrig", kSource}, MAPICfgAnlgWindowRefTrig, task, errorInfo,
                         filteredText("triggerSource", source, 558_line), number("triggerWhen", when),
                         number("windowTop", top), number("windowBottom", bottom), pretrigger(pretriggerSamples));
}

int32_t DAQCfgDigPatternStartTrig(tTask* task, tTextIn lines, tTextIn pattern, int32_t when,
                                  tErrorOut errorInfo) noexcept
{
    return configureTask({"DAQCfgDigPatternStartTrig", kSource}, MAPICfgDigPatternStartTrig, task, errorInfo,
                         split(filteredText("triggerSource", lines, 606_line)),
                         filteredText("triggerPattern", pattern, 615_line), number("triggerWhen", when));
}

int32_t DAQCfgDigPatternRefTrig(tTask* task, tTextIn lines, tTextIn pattern, int32_t when, uint32_t pretriggerSamples,
                                tErrorOut errorInfo) noexcept
{
    return configureTask({"DAQCfgDigPatternRefTrig", kSource}, MAPICfgDigPatternRefTrig, task, errorInfo,
                         split(filteredText("triggerSource", lines, 663_line)),
                         filteredText("triggerPattern", pattern, 672_line), number("triggerWhen", when),
                         pretrigger(pretriggerSamples));
}

int32_t DAQCfgTimeStartTrig(tTask* task, const tHostTimestamp* when, int32_t timescale, tErrorOut errorInfo) noexcept
{
    return configureTask<tAfterError::skip>({"DAQCfgTimeStartTrig", kSource}, MAPICfgTimeStartTrig, task, errorInfo,
                                            timestampIn("triggerWhen", when),
                                            enumeration("timescale", kStartTriggerTimescale, timescale));
}
