#include "qokrxfu/rosettes.h"

#include "standin/qokrxfu/channelCreation.h"

namespace nQOVOTA100 {

using namespace nStandIn;

namespace {

/// The calculated channels are named by the texts 1, 2 and so on.
void addRosette(tTask* task, const tWideString& physicalChannel, size_t measurements,
                iLocalizedStringResourceCallback& texts, tNameList& raw, tNameList& calculated, tStatus2& status)
{
    addChannels("MAPICreateAI", task, physicalChannel, {}, raw, status);
    for (uint32_t id = 1; id <= measurements && status.isNotFatal(); ++id) {
        tWideString name;
        texts.getLocalizedString(id, name, status);
        if (name.empty() || !calculated.push_back(std::move(name)))
            setFrameworkStatus(status, kStandInOutOfMemory, __func__);
    }
}

} // namespace

void MAPICreateAIRosetteStrainGageChan(tTask* task, const tWideString& physicalChannel, const tWideString& name,
                                       double minVal, double maxVal, tStrainGageRosetteType rosetteType,
                                       double gageOrientation, const tRosetteMeasurements& measurements,
                                       tStrainGageBridgeType strainConfig, double leadResistance,
                                       tExcitationSource excitationSource, double excitation, double gageFactor,
                                       double gageResistance, double poissonRatio,
                                       iLocalizedStringResourceCallback& texts, tNameList& raw, tNameList& calculated,
                                       tStatus2& status)
{
    if (recordOperation(__func__, task, physicalChannel, name, minVal, maxVal, rosetteType, gageOrientation,
                        measurements, strainConfig, leadResistance, excitationSource, excitation, gageFactor,
                        gageResistance, poissonRatio, status))
        addRosette(task, physicalChannel, measurements.size(), texts, raw, calculated, status);
}

void MAPICreateStrainRosetteChannels(tTask* task, const tWideString& name, const tWideString& physicalChannel,
                                     tStrainGageRosetteType rosetteType, double gageOrientation,
                                     const tRosetteMeasurements& measurements, iLocalizedStringResourceCallback& texts,
                                     tNameList& raw, tNameList& calculated, tStatus2& status)
{
    if (recordOperation(__func__, task, name, physicalChannel, rosetteType, gageOrientation, measurements, status))
        addRosette(task, physicalChannel, measurements.size(), texts, raw, calculated, status);
}

} // namespace nQOVOTA100
