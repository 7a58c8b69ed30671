// The external calibration of the ZAMP modules: a setup and an adjust for each point.
#include "qokrxa/channelAttributeIDs.h"
#include "qokrxfu/calibrationZAMP.h"
#include "qovnai/calibration/vncalibration.h"
#include "qovnai/calibrationZAMP.h"

using namespace nQOVNAI100;

namespace {

/// The values that tell the framework which model and step a call is for.
struct tModel {
    tCalFunction setup;
    tCalFunction adjust;
};

constexpr tModel k5318{13593, 13594};
constexpr tModel k5027{14664, 14665};
constexpr tModel k5961{14666, 14667};
constexpr tModel k5746{14759, 14760};
constexpr tModel k5139{13595, 13596};
constexpr tModel k5259{13597, 13598};
constexpr tModel k5917{14761, 14762};
constexpr tModel k5184{14625, 14626};
constexpr tModel k5732{14627, 14628};
constexpr tModel k5583{14623, 14624};
constexpr tModel k5405{14675, 14676};
constexpr tModel k5694{14677, 14678};
constexpr tModel k5251{14679, 14680};
constexpr tModel k546x{14671, 14672};
constexpr tModel k5386{14673, 14674};
constexpr tModel k5872{14669, 14670};
constexpr tCalFunction kAdjust5732Excitation = 14622;

constexpr double kGainOf5027 = 100.0;
constexpr double kGainOf5961 = 0.1;
constexpr double kGainOf5917 = 42.0;

int32_t setUpGain(const char* apiName, tModel model, uint32_t calHandle, tTextIn channels, double gain,
                  tErrorOut errorInfo)
{
    return inSession(apiName, zampAIChanGainCalSetup, calHandle, errorInfo, channelNames(channels),
                     number("gain", gain), model.setup);
}

/// The gain is not the caller's, and so is not logged.
int32_t setUpFixedGain(const char* apiName, tModel model, double gain, uint32_t calHandle, tTextIn channels,
                       tErrorOut errorInfo)
{
    return inSession(apiName, zampAIChanGainCalSetup, calHandle, errorInfo, channelNames(channels), gain, model.setup);
}

int32_t adjustGain(const char* apiName, tModel model, uint32_t calHandle, double reference, double output,
                   tErrorOut errorInfo)
{
    return inSession(apiName, zampAIChanGainCalAdjust, calHandle, errorInfo, number("refInputValue", reference),
                     number("outputValue", output), model.adjust);
}

} // namespace

int32_t DAQZAMP5318CalSetup(uint32_t calHandle, tTextIn channels, double gain, tErrorOut errorInfo) noexcept
{
    return setUpGain("DAQZAMP5318CalSetup", k5318, calHandle, channels, gain, errorInfo);
}

int32_t DAQZAMP5318CalAdjust(uint32_t calHandle, double reference, double output, tErrorOut errorInfo) noexcept
{
    return adjustGain("DAQZAMP5318CalAdjust", k5318, calHandle, reference, output, errorInfo);
}

int32_t DAQZAMP5027CalSetup(uint32_t calHandle, tTextIn channels, tErrorOut errorInfo) noexcept
{
    return setUpFixedGain("DAQZAMP5027CalSetup", k5027, kGainOf5027, calHandle, channels, errorInfo);
}

int32_t DAQZAMP5027CalAdjust(uint32_t calHandle, double reference, double output, tErrorOut errorInfo) noexcept
{
    return adjustGain("DAQZAMP5027CalAdjust", k5027, calHandle, reference, output, errorInfo);
}

int32_t DAQZAMP5961CalSetup(uint32_t calHandle, tTextIn channels, tErrorOut errorInfo) noexcept
{
    return setUpFixedGain("DAQZAMP5961CalSetup", k5961, kGainOf5961, calHandle, channels, errorInfo);
}

int32_t DAQZAMP5961CalAdjust(uint32_t calHandle, double reference, double output, tErrorOut errorInfo) noexcept
{
    return adjustGain("DAQZAMP5961CalAdjust", k5961, calHandle, reference, output, errorInfo);
}

int32_t DAQZAMP5746CalSetup(uint32_t calHandle, tTextIn channels, double gain, tErrorOut errorInfo) noexcept
{
    return setUpGain("DAQZAMP5746CalSetup", k5746, calHandle, channels, gain, errorInfo);
}

int32_t DAQZAMP5746CalAdjust(uint32_t calHandle, double reference, double output, tErrorOut errorInfo) noexcept
{
    return adjustGain("DAQZAMP5746CalAdjust", k5746, calHandle, reference, output, errorInfo);
}

int32_t DAQZAMP5139CalSetup(uint32_t calHandle, tTextIn channels, double gain, tErrorOut errorInfo) noexcept
{
    return setUpGain("DAQZAMP5139CalSetup", k5139, calHandle, channels, gain, errorInfo);
}

int32_t DAQZAMP5139CalAdjust(uint32_t calHandle, double reference, double output, tErrorOut errorInfo) noexcept
{
    return adjustGain("DAQZAMP5139CalAdjust", k5139, calHandle, reference, output, errorInfo);
}

int32_t DAQZAMP5259CalSetup(uint32_t calHandle, tTextIn channels, double gain, tErrorOut errorInfo) noexcept
{
    return setUpGain("DAQZAMP5259CalSetup", k5259, calHandle, channels, gain, errorInfo);
}

int32_t DAQZAMP5259CalAdjust(uint32_t calHandle, double reference, double output, tErrorOut errorInfo) noexcept
{
    return adjustGain("DAQZAMP5259CalAdjust", k5259, calHandle, reference, output, errorInfo);
}

int32_t DAQZAMP5917CalSetup(uint32_t calHandle, tTextIn channels, tErrorOut errorInfo) noexcept
{
    return setUpFixedGain("DAQZAMP5917CalSetup", k5917, kGainOf5917, calHandle, channels, errorInfo);
}

int32_t DAQZAMP5917CalAdjust(uint32_t calHandle, double reference, double output, tErrorOut errorInfo) noexcept
{
    return adjustGain("DAQZAMP5917CalAdjust", k5917, calHandle, reference, output, errorInfo);
}

int32_t DAQZAMP5184CalSetup(uint32_t calHandle, tTextIn channels, double gain, tErrorOut errorInfo) noexcept
{
    return setUpGain("DAQZAMP5184CalSetup", k5184, calHandle, channels, gain, errorInfo);
}

int32_t DAQZAMP5184CalAdjust(uint32_t calHandle, double reference, double output, tErrorOut errorInfo) noexcept
{
    return adjustGain("DAQZAMP5184CalAdjust", k5184, calHandle, reference, output, errorInfo);
}

int32_t DAQZAMP5732CalSetup(uint32_t calHandle, tTextIn channels, double gain, tErrorOut errorInfo) noexcept
{
    return setUpGain("DAQZAMP5732CalSetup", k5732, calHandle, channels, gain, errorInfo);
}

int32_t DAQZAMP5732CalAdjust(uint32_t calHandle, double reference, double output, tErrorOut errorInfo) noexcept
{
    return adjustGain("DAQZAMP5732CalAdjust", k5732, calHandle, reference, output, errorInfo);
}

int32_t DAQZAMP5732CurrentExcitCalAdjust(uint32_t calHandle, tTextIn channels, double measuredCurrent,
                                         tErrorOut errorInfo) noexcept
{
    return inSession("DAQZAMP5732CurrentExcitCalAdjust", zampAIChanCurrentExcitCalAdjust, calHandle, errorInfo,
                     channelNames(channels), number("measuredCurrent", measuredCurrent), kAdjust5732Excitation);
}

int32_t DAQZAMP5583CalSetup(uint32_t calHandle, tTextIn channels, int32_t range, uint32_t dacValue,
                            tErrorOut errorInfo) noexcept
{
    return inSession("DAQZAMP5583CalSetup", zampAOChanRangeCalSetup, calHandle, errorInfo, channelNames(channels),
                     enumeration("range", kZAMP5583Range, range), number("dacValue", dacValue), k5583.setup);
}

int32_t DAQZAMP5583CalAdjust(uint32_t calHandle, double measuredOutput, tErrorOut errorInfo) noexcept
{
    return inSession("DAQZAMP5583CalAdjust", zampAOChanRangeCalAdjust, calHandle, errorInfo,
                     number("measuredOutput", measuredOutput), k5583.adjust);
}

int32_t DAQZAMP5405CalSetup(uint32_t calHandle, tTextIn channels, double gain, tErrorOut errorInfo) noexcept
{
    return setUpGain("DAQZAMP5405CalSetup", k5405, calHandle, channels, gain, errorInfo);
}

int32_t DAQZAMP5405CalAdjust(uint32_t calHandle, double reference, double output, tErrorOut errorInfo) noexcept
{
    return adjustGain("DAQZAMP5405CalAdjust", k5405, calHandle, reference, output, errorInfo);
}

int32_t DAQZAMP5694CalSetup(uint32_t calHandle, tTextIn channels, double gain, tErrorOut errorInfo) noexcept
{
    return setUpGain("DAQZAMP5694CalSetup", k5694, calHandle, channels, gain, errorInfo);
}

int32_t DAQZAMP5694CalAdjust(uint32_t calHandle, double reference, double output, tErrorOut errorInfo) noexcept
{
    return adjustGain("DAQZAMP5694CalAdjust", k5694, calHandle, reference, output, errorInfo);
}

int32_t DAQZAMP5251CalSetup(uint32_t calHandle, tTextIn channels, double gain, tErrorOut errorInfo) noexcept
{
    return setUpGain("DAQZAMP5251CalSetup", k5251, calHandle, channels, gain, errorInfo);
}

int32_t DAQZAMP5251CalAdjust(uint32_t calHandle, double reference, double output, tErrorOut errorInfo) noexcept
{
    return adjustGain("DAQZAMP5251CalAdjust", k5251, calHandle, reference, output, errorInfo);
}

int32_t DAQZAMP546xCalSetup(uint32_t calHandle, tTextIn channels, double gain, tErrorOut errorInfo) noexcept
{
    return setUpGain("DAQZAMP546xCalSetup", k546x, calHandle, channels, gain, errorInfo);
}

int32_t DAQZAMP546xCalAdjust(uint32_t calHandle, double reference, double output, tErrorOut errorInfo) noexcept
{
    return adjustGain("DAQZAMP546xCalAdjust", k546x, calHandle, reference, output, errorInfo);
}

int32_t DAQZAMP5386CalSetup(uint32_t calHandle, tTextIn channels, double excitationVoltage, double excitationFrequency,
                            tErrorOut errorInfo) noexcept
{
    return inSession("DAQZAMP5386CalSetup", zampAIChanExcitVoltageFreqCalSetup, calHandle, errorInfo,
                     channelNames(channels), number("excitationVoltage", excitationVoltage),
                     number("excitationFreq", excitationFrequency), k5386.setup);
}

int32_t DAQZAMP5386CalAdjust(uint32_t calHandle, double reference, double output, tTextIn inputSource,
                             tErrorOut errorInfo) noexcept
{
    return inSession("DAQZAMP5386CalAdjust", zampAIChanExcitVoltageFreqCalAdjust, calHandle, errorInfo,
                     number("refInputValue", reference), number("outputValue", output),
                     text("inputCalSrc", inputSource), k5386.adjust);
}

int32_t DAQZAMP5872CalSetup(uint32_t calHandle, tTextIn channels, double highFrequencyLimit,
                            tErrorOut errorInfo) noexcept
{
    return inSession("DAQZAMP5872CalSetup", zampAIChanFreqCalSetup, calHandle, errorInfo, channelNames(channels),
                     number("highFreqLimit", highFrequencyLimit), k5872.setup);
}

int32_t DAQZAMP5872CalAdjust(uint32_t calHandle, double reference, double measuredOutput, tErrorOut errorInfo) noexcept
{
    return inSession("DAQZAMP5872CalAdjust", zampAIChanFreqCalAdjust, calHandle, errorInfo,
                     number("refInputValue", reference), number("measuredOutput", measuredOutput), k5872.adjust);
}
