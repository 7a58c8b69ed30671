// A strain-gage rosette is a raw channel for each gage, and the channels that are calculated from those.
#pragma once

#include "qokrxfu/enumerations.h"
#include "qokrxfu/iLocalizedStringResourceCallback.h"

namespace nQOVOTA100 {

using tRosetteMeasurements = tVector<tStrainGageRosetteMeasurementType>;

KYREX_API void MAPICreateAIRosetteStrainGageChan(
    tTask* task, const tWideString& physicalChannel, const tWideString& name, double minVal, double maxVal,
    tStrainGageRosetteType rosetteType, double gageOrientation, const tRosetteMeasurements& measurements,
    tStrainGageBridgeType strainConfig, double leadResistance, tExcitationSource excitationSource, double excitation,
    double gageFactor, double gageResistance, double poissonRatio, iLocalizedStringResourceCallback& texts,
    tNameList& raw, tNameList& calculated, tStatus2& status);
KYREX_API void MAPICreateStrainRosetteChannels(tTask* task, const tWideString& name, const tWideString& physicalChannel,
                                               tStrainGageRosetteType rosetteType, double gageOrientation,
                                               const tRosetteMeasurements& measurements,
                                               iLocalizedStringResourceCallback& texts, tNameList& raw,
                                               tNameList& calculated, tStatus2& status);

} // namespace nQOVOTA100
