// What the calibration exports share. The library keeps nothing between them, takes no lock but a task's and checks no
// value: sessions and their steps are the framework's.
#pragma once

#include "qovnai/bridge/forward.h"

namespace nQOVNAI100 {

inline constexpr char kCalibrationSource[] = "vncalibration";

/// For an export that needs no session; its first parameter names the device.
template <class tOperation, class... tParameters>
int32_t onDevice(const char* apiName, tOperation operation, tErrorOut errorInfo, tParameters&&... parameters)
{
    return forwardCall({apiName, kCalibrationSource}, errorInfo, operation, storedAsOwn(parameters)..., errorReport());
}

/// A step of an external calibration whose log has no error entry but those among the parameters.
template <class tOperation, class... tParameters>
int32_t inSessionWithoutReport(const char* apiName, tOperation operation, uint32_t calHandle, tErrorOut errorInfo,
                               tParameters&&... parameters)
{
    return forwardCall({apiName, kCalibrationSource}, errorInfo, operation, number("calHandle", calHandle),
                       storedAsOwn(parameters)...);
}

/// A step of an external calibration. The operation receives the handle first.
template <class tOperation, class... tParameters>
int32_t inSession(const char* apiName, tOperation operation, uint32_t calHandle, tErrorOut errorInfo,
                  tParameters&&... parameters)
{
    return inSessionWithoutReport(apiName, operation, calHandle, errorInfo, parameters..., errorReport());
}

/// The error entry that some exports log in place of the report.
inline errorTextAsGiven callersErrorText()
{
    return errorTextAsGiven("extendedErrorInfo");
}

inline constexpr char kChannelNamesEntry[] = "physicalChannelNames";

inline tText channelNames(tTextIn channels, tLine line = {})
{
    return trimmedText(kChannelNamesEntry, channels, line);
}

template <class T>
auto adjustmentPoints(tArrayOut<T> points)
{
    return arrayResult("data", points);
}

struct tLowByte : tOptionalFlag {
    void writeBack(tCall&)
    {
        if (pointer)
            *pointer = static_cast<uint8_t>(flag);
    }
};

/// The framework answers in 32 bits and the caller, if it asked, gets the low eight, whatever the status.
inline tLowByte lowByte(const char* name, uint8_t* pointer, tLogType type = tLogType::u8)
{
    return {{handedThrough(name, pointer, type)}};
}

template <class T>
struct tPointee : tDescriptor {
    const char* name;
    T* pointer;

    void logParameter(tCall& call) const
    {
        if (pointer)
            call.log.value<double>(name, *pointer);
    }
    bool check(tCall& call) { return call.checkPointer(pointer); }
    T& argument() const { return *pointer; }
};

/// The caller's `double`, which must exist. It is logged as a parameter, even if the framework then writes it.
template <class T>
tPointee<T> pointee(const char* name, T* pointer)
{
    return {{}, name, pointer};
}

} // namespace nQOVNAI100
