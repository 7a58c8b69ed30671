// Counter inputs and outputs.
#include "qokrxfu/channelCreation.h"
#include "qovnai/channels/vncreateChannel.h"
#include "qovnai/channelsCounter.h"
#include "qovnai/tasks/singleTerminal.h"

using namespace nQOVNAI100;

int32_t DAQCreateCIFreqChan(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name, double minVal,
                            double maxVal, uint32_t units, uint32_t startingEdge, uint32_t measMethod, double measTime,
                            uint32_t divisor, tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateCIFreqChan", MAPICreateCIFreqChan,
                         {app, refnum, counter, name, namesOut, errorInfo, "counter"}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kCIFrequencyUnits, units),
                         enumeration("startingEdge", kCIFrequencyStartingEdge, startingEdge),
                         enumeration("measMethod", kCIFrequencyMethod, measMethod), number("measTime", measTime),
                         number("divisor", divisor), trimmedText("customScaleName", customScale));
}

int32_t DAQCreateCIPeriodChan(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name, double minVal,
                              double maxVal, uint32_t units, uint32_t startingEdge, uint32_t measMethod,
                              double measTime, uint32_t divisor, tTextIn customScale, tTextOut namesOut,
                              tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateCIPeriodChan", MAPICreateCIPeriodChan,
                         {app, refnum, counter, name, namesOut, errorInfo, "counter"}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kCIPeriodUnits, units),
                         enumeration("startingEdge", kCIPeriodStartingEdge, startingEdge),
                         enumeration("measMethod", kCIPeriodMethod, measMethod), number("measTime", measTime),
                         number("divisor", divisor), trimmedText("customScaleName", customScale));
}

int32_t DAQCreateCICountEdgesChan(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name, uint32_t edge,
                                  uint32_t initialCount, uint32_t countDirection, tTextOut namesOut,
                                  tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateCICountEdgesChan", MAPICreateCICountEdgesChan,
                         {app, refnum, counter, name, namesOut, errorInfo, "counter"},
                         enumeration("edge", kCICountEdgesActiveEdge, edge), number("initialCount", initialCount),
                         enumeration("countDirection", kCICountEdgesDirection, countDirection));
}

int32_t DAQCreateCIDutyCycleChan(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name, double minFreq,
                                 double maxFreq, uint32_t startingEdge, tTextIn customScale, tTextOut namesOut,
                                 tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateCIDutyCycleChan", MAPICreateCIDutyCycleChan,
                         {app, refnum, counter, name, namesOut, errorInfo, "counter"}, number("minFreq", minFreq),
                         number("maxFreq", maxFreq),
                         enumeration("startingEdge", kCIDutyCycleStartingEdge, startingEdge),
                         trimmedText("customScaleName", customScale));
}

int32_t DAQCreateCIPulseWidthChan(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name, double minVal,
                                  double maxVal, uint32_t units, uint32_t startingEdge, tTextIn customScale,
                                  tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateCIPulseWidthChan", MAPICreateCIPulseWidthChan,
                         {app, refnum, counter, name, namesOut, errorInfo, "counter"}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kCIPulseWidthUnits, units),
                         enumeration("startingEdge", kCIPulseWidthStartingEdge, startingEdge),
                         trimmedText("customScaleName", customScale));
}

int32_t DAQCreateCISemiPeriodChan(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name, double minVal,
                                  double maxVal, uint32_t units, tTextIn customScale, tTextOut namesOut,
                                  tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateCISemiPeriodChan", MAPICreateCISemiPeriodChan,
                         {app, refnum, counter, name, namesOut, errorInfo, "counter"}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kCISemiPeriodUnits, units),
                         trimmedText("customScaleName", customScale));
}

int32_t DAQCreateCITwoEdgeSepChan(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name, double minVal,
                                  double maxVal, uint32_t units, uint32_t firstEdge, uint32_t secondEdge,
                                  tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateCITwoEdgeSepChan", MAPICreateCITwoEdgeSepChan,
                         {app, refnum, counter, name, namesOut, errorInfo, "counter"}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kCITwoEdgeUnits, units),
                         enumeration("firstEdge", kCITwoEdgeFirstEdge, firstEdge),
                         enumeration("secondEdge", kCITwoEdgeSecondEdge, secondEdge),
                         trimmedText("customScaleName", customScale));
}

int32_t DAQCreateCILinEncoderChan(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name,
                                  uint32_t decodingType, uint32_t zIndexEnable, double zIndexValue,
                                  uint32_t zIndexPhase, uint32_t units, double distPerPulse, double initialPos,
                                  tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateCILinEncoderChan", MAPICreateCILinEncoderChan,
                         {app, refnum, counter, name, namesOut, errorInfo, "counter"},
                         enumeration("decodingType", kCIEncoderDecodingType, decodingType),
                         boolean("ZidxEnable", zIndexEnable), number("ZidxVal", zIndexValue),
                         enumeration("ZidxPhase", kCIEncoderZIndexPhase, zIndexPhase),
                         enumeration("units", kCILinearEncoderUnits, units), number("distPerPulse", distPerPulse),
                         number("initialPos", initialPos), trimmedText("customScaleName", customScale));
}

int32_t DAQCreateCIAngEncoderChan(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name,
                                  uint32_t decodingType, uint32_t zIndexEnable, double zIndexValue,
                                  uint32_t zIndexPhase, uint32_t units, uint32_t pulsesPerRev, double initialAngle,
                                  tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateCIAngEncoderChan", MAPICreateCIAngEncoderChan,
                         {app, refnum, counter, name, namesOut, errorInfo, "counter"},
                         enumeration("decodingType", kCIEncoderDecodingType, decodingType),
                         boolean("ZidxEnable", zIndexEnable), number("ZidxVal", zIndexValue),
                         enumeration("ZidxPhase", kCIEncoderZIndexPhase, zIndexPhase),
                         enumeration("units", kCIAngularEncoderUnits, units), number("pulsesPerRev", pulsesPerRev),
                         number("initialAngle", initialAngle), trimmedText("customScaleName", customScale));
}

int32_t DAQCreateCILinVelocityChan(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name, double minVal,
                                   double maxVal, uint32_t decodingType, uint32_t units, double distPerPulse,
                                   tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateCILinVelocityChan", MAPICreateCILinVelocityChan,
                         {app, refnum, counter, name, namesOut, errorInfo, "counter"}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("decodingType", kCIEncoderDecodingType, decodingType),
                         enumeration("units", kCILinearVelocityUnits, units), number("distPerPulse", distPerPulse),
                         trimmedText("customScaleName", customScale));
}

int32_t DAQCreateCIAngVelocityChan(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name, double minVal,
                                   double maxVal, uint32_t decodingType, uint32_t units, uint32_t pulsesPerRev,
                                   tTextIn customScale, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateCIAngVelocityChan", MAPICreateCIAngVelocityChan,
                         {app, refnum, counter, name, namesOut, errorInfo, "counter"}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("decodingType", kCIEncoderDecodingType, decodingType),
                         enumeration("units", kCIAngularVelocityUnits, units), number("pulsesPerRev", pulsesPerRev),
                         trimmedText("customScaleName", customScale));
}

int32_t DAQCreateCIGPSTimestampChan(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name, uint32_t units,
                                    uint32_t syncMethod, tTextIn customScale, tTextOut namesOut,
                                    tErrorOut errorInfo) noexcept
{
    return createChannel(
        "DAQCreateCIGPSTimestampChan", MAPICreateCIGPSTimestampChan,
        {app, refnum, counter, name, namesOut, errorInfo, "counter"}, enumeration("units", kCITimestampUnits, units),
        enumeration("syncMethod", kCIGPSSyncMethod, syncMethod), trimmedText("customScaleName", customScale));
}

int32_t DAQCreateCIPulseChanFreq(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name, double minVal,
                                 double maxVal, uint32_t units, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateCIPulseChanFreq", MAPICreateCIPulseChanFreq,
                         {app, refnum, counter, name, namesOut, errorInfo, "counter"}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kCIPulseFrequencyUnits, units));
}

int32_t DAQCreateCIPulseChanTime(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name, double minVal,
                                 double maxVal, uint32_t units, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateCIPulseChanTime", MAPICreateCIPulseChanTime,
                         {app, refnum, counter, name, namesOut, errorInfo, "counter"}, number("minVal", minVal),
                         number("maxVal", maxVal), enumeration("units", kCIPulseTimeUnits, units));
}

int32_t DAQCreateCIPulseChanTicks(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name,
                                  tTextIn sourceTerminal, double minVal, double maxVal, tTextOut namesOut,
                                  tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateCIPulseChanTicks", MAPICreateCIPulseChanTicks,
                         {app, refnum, counter, name, namesOut, errorInfo, "counter"},
                         singleTerminal("sourceTerminal", kCITimebaseSource, sourceTerminal), number("minVal", minVal),
                         number("maxVal", maxVal));
}

int32_t DAQCreateCOPulseChanFreq(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name, uint32_t units,
                                 uint32_t idleState, double initialDelay, double freq, double dutyCycle,
                                 tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateCOPulseChanFreq", MAPICreateCOPulseChanFreq,
                         {app, refnum, counter, name, namesOut, errorInfo, "counter"},
                         enumeration("units", kCOPulseFrequencyUnits, units),
                         enumeration("idleState", kCOIdleState, idleState), number("initialDelay", initialDelay),
                         number("freq", freq), number("dutyCycle", dutyCycle));
}

int32_t DAQCreateCOPulseChanTime(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name, uint32_t units,
                                 uint32_t idleState, double initialDelay, double lowTime, double highTime,
                                 tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateCOPulseChanTime", MAPICreateCOPulseChanTime,
                         {app, refnum, counter, name, namesOut, errorInfo, "counter"},
                         enumeration("units", kCOPulseTimeUnits, units),
                         enumeration("idleState", kCOIdleState, idleState), number("initialDelay", initialDelay),
                         number("lowTime", lowTime), number("highTime", highTime));
}

int32_t DAQCreateCOPulseChanTicks(const uint32_t* app, tRefnum refnum, tTextIn counter, tTextIn name,
                                  tTextIn sourceTerminal, uint32_t idleState, uint32_t initialDelay, uint32_t lowTicks,
                                  uint32_t highTicks, tTextOut namesOut, tErrorOut errorInfo) noexcept
{
    return createChannel("DAQCreateCOPulseChanTicks", MAPICreateCOPulseChanTicks,
                         {app, refnum, counter, name, namesOut, errorInfo, "counter"},
                         singleTerminal("sourceTerminal", kCOTimebaseSource, sourceTerminal),
                         enumeration("idleState", kCOIdleState, idleState), number("initialDelay", initialDelay),
                         number("lowTicks", lowTicks), number("highTicks", highTicks));
}
