// The accessors of a device's calibration dates and temperature.
#include "qokrxfu/calibrationAttributes.h"
#include "qovnai/calibration/vncalibration.h"
#include "qovnai/calibrationAttributes.h"
#include "qovnai/tasks/locatedName.h"

using namespace nQOVNAI100;

namespace {

/// The device's name, completed with the location of the session's target.
struct tActiveDevice : tDescriptor {
    tActiveDevice(const void* ofSession, const tTextIn* device, tNameLines atLines)
        : session(ofSession), given(orEmpty(device)), lines(atLines)
    {
    }

    void logParameter(tCall& call) const { call.log.text("activeDevice", given.view()); }
    void convert(tCall& call)
    {
        located = locateName(call, session, given, lines, tManagerLookup::whenNeeded, trimWhitespace);
    }
    const tWideString& argument() const { return located; }

    const void* session;
    tTextIn given;
    tNameLines lines;
    tWideString located;
};

/// Written whatever the status.
struct tDateResult : tDescriptor {
    tHostTimestamp* pointer;
    tZJTimeAbsolute time{};

    void logParameter(tCall& call) const { address("dateValue", pointer).logParameter(call); }
    tZJTimeAbsolute& argument() { return time; }
    void writeBack(tCall&)
    {
        if (pointer)
            *pointer = toHostTimestamp(time);
    }
    void logResult(tCall& call) const { timestampWords(pointer).logResult(call); }
};

int32_t getDate(const char* apiName, decltype(nQOVOTA100::get1862)* operation, tActiveDevice device,
                uint32_t attributeID, tHostTimestamp* time, tErrorOut* errorInfo)
{
    return forwardCall({apiName, kCalibrationSource}, errorInfo, operation, device,
                       loggedOnly(number("uniqueID", attributeID, tLogType::attributeOfGet)), tDateResult{{}, time},
                       callersErrorText());
}

} // namespace

int32_t get1862(void* session, const tTextIn* device, uint32_t attributeID, tHostTimestamp* time,
                tErrorOut* errorInfo) noexcept
{
    return getDate("getSelfCalLastDateAndTime", nQOVOTA100::get1862,
                   {session, device, {.location = 2208, .name = 2223, .joined = 2223}}, attributeID, time, errorInfo);
}

int32_t get1865(void* session, const tTextIn* device, uint32_t attributeID, tHostTimestamp* time,
                tErrorOut* errorInfo) noexcept
{
    return getDate("getExtCalLastDateAndTime", nQOVOTA100::get1865,
                   {session, device, {.location = 2266, .name = 2281, .joined = 2281}}, attributeID, time, errorInfo);
}

int32_t set1867(void* session, const tTextIn* device, uint32_t attributeID, const double* temperature,
                tErrorOut* errorInfo) noexcept
{
    // Unlike other setters, this one logs its attribute with the type code of a get.
    return forwardCall({"SetExtCalLastTemp", kCalibrationSource}, errorInfo, nQOVOTA100::set1867,
                       tActiveDevice(session, device, {.location = 4940, .name = 4943, .joined = 4957}),
                       loggedOnly(number("attributeID", attributeID, tLogType::attributeOfGet)),
                       pointee("*ptrToValue", temperature), errorTextAsGiven("extendedErrorInfoHdlPtr"));
}
