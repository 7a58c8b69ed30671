// Strain-gage rosettes. The framework names the calculated channels in the user's language.
#include "qokrxfu/rosettes.h"
#include "qokrxfu/tTask.h"
#include "qovnai/bridge/tLocalizedStringResourceCallback.h"
#include "qovnai/channels/vncreateChannel.h"
#include "qovnai/channelsBridge.h"

using namespace nQOVNAI100;

namespace {

struct tNamesOutput {
    const char* entry;
    tTextOut text;
};

struct tRosetteTarget {
    const uint32_t* application;
    tRefnum refnum;
    tNamesOutput raw;
    tNamesOutput calculated;
    tErrorOut errorInfo;
};

template <class tOperation, class... tParameters>
int32_t createRosette(const char* apiName, tOperation operation, const tRosetteTarget& target,
                      tParameters&&... parameters)
{
    tChannelCall call({apiName, kChannelSource}, target.application, target.refnum, target.errorInfo);
    call.logParameters(parameters...);
    const tTaskLock lock(call.task, call.status);
    if (call.canWork() && call.prepare(storedAsOwn(parameters)...)) {
        tNameList& raw = call.task->channelListCache.getChannelListForInitialization();
        tNameList calculated;
        tLocalizedStringResourceCallback texts;
        call.invoke(operation, call.task, parameters..., texts, raw, calculated);
        tCreatedNames lists[] = {{raw, target.raw.text}, {calculated, target.calculated.text}};
        returnChannelNames(call, call.task, lists);
    }
    return call.finish(textResult(target.raw.entry, target.raw.text),
                       textResult(target.calculated.entry, target.calculated.text), errorReport());
}

struct tLoggedMeasurements : tDescriptor {
    tArrayIn<int32_t> measurements;

    void logParameter(tCall& call) const { call.log.enumArray("rosetteMeasurements", measurements); }
};

} // namespace

int32_t DAQCreateAIRosetteStrainGageChan(const uint32_t* app, tRefnum refnum, tTextIn physicalChannel, tTextIn name,
                                         double minVal, double maxVal, uint32_t rosetteType, double gageOrientation,
                                         tArrayIn<int32_t> measurements, uint32_t strainConfig, double leadResistance,
                                         uint32_t excitationSource, double excitation, double gageFactor,
                                         double gageResistance, double poissonRatio, tTextOut rawNamesOut,
                                         tTextOut calculatedNamesOut, tErrorOut errorInfo) noexcept
{
    return createRosette(
        "DAQCreateAIRosetteStrainGageChan", MAPICreateAIRosetteStrainGageChan,
        {app,
         refnum,
         {"rawStrainChannelsOut", rawNamesOut},
         {"calculatedRosetteChannelsOut", calculatedNamesOut},
         errorInfo},
        loggedOnly(text("channelNameIn", name)), text("physicalChannelName", physicalChannel), text(kUnlogged, name),
        number("minVal", minVal), number("maxVal", maxVal), enumeration("rosetteType", kAIRosetteType, rosetteType),
        number("gageOrientation", gageOrientation), array("rosetteMeasurementTypes", measurements),
        enumeration("strainConfig", kAIStrainGageConfig, strainConfig), number("leadWireResist", leadResistance),
        enumeration("excitSource", kAIExcitationSource, excitationSource), number("excitValue", excitation),
        number("gageFactor", gageFactor), number("nominalGageResist", gageResistance),
        number("poissonRatio", poissonRatio));
}

int32_t DAQCreateAIStrainRosetteChannels(const uint32_t* app, tRefnum refnum, tTextIn name, tTextIn physicalChannel,
                                         uint32_t rosetteType, double gageOrientation, tArrayIn<int32_t> measurements,
                                         tTextOut rawNamesOut, tTextOut calculatedNamesOut,
                                         tErrorOut errorInfo) noexcept
{
    return createRosette("DAQCreateAIStrainRosetteChannels", MAPICreateStrainRosetteChannels,
                         {app,
                          refnum,
                          {"rawChannelNamesOut", rawNamesOut},
                          {"calculatedChannelNamesOut", calculatedNamesOut},
                          errorInfo},
                         text("channelNameIn", name), tLoggedMeasurements{{}, measurements},
                         text("physicalChannelName", physicalChannel),
                         enumeration("rosetteType", kAIRosetteType, rosetteType), gageOrientation,
                         array(kUnlogged, measurements));
}
