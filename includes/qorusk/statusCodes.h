// The status codes that the library makes or tests for, ordered by magnitude. All others are the framework's and
// pass through unchanged.
#pragma once

#include <cstdint>

namespace nQOVNAI100 {

inline constexpr int32_t kErrorCustomReport = -1;
inline constexpr int32_t kErrorBadVersionRange = -50000;
inline constexpr int32_t kErrorBadPointer = -50004;
inline constexpr int32_t kErrorBadToken = -50020;
inline constexpr int32_t kErrorResourceNotInitialized = -50104;
inline constexpr int32_t kErrorOperationNotPossible = -50150;
inline constexpr int32_t kErrorValueDoesNotFit = -50175;
inline constexpr int32_t kErrorVersionTooOld = -50252;
inline constexpr int32_t kErrorVersionTooNew = -50253;
inline constexpr int32_t kErrorOutOfMemory = -50352;
inline constexpr int32_t kErrorCleanupRegistrationFailed = -50405;
inline constexpr int32_t kErrorHostMemoryFull = -52000;
inline constexpr int32_t kErrorLibraryNotLoaded = -52005;
inline constexpr int32_t kErrorWrongClass = -89000;
inline constexpr int32_t kErrorInvalidAttributeValue = -200077;
inline constexpr int32_t kErrorHostVersionUnavailable = -200091;
inline constexpr int32_t kErrorNoReaderOrWriter = -200092;
inline constexpr int32_t kErrorNotADigitalWaveform = -200094;
inline constexpr int32_t kErrorNotAnAnalogWaveform = -200095;
inline constexpr int32_t kErrorNegativeSampleCount = -200096;
inline constexpr int32_t kErrorMoreThanOneTerminal = -200098;
inline constexpr int32_t kErrorSampleCountsDiffer = -200103;
inline constexpr int32_t kErrorAttributeNotSupportedByDevice = -200197;
inline constexpr int32_t kErrorDtNotPositive = -200327;
inline constexpr int32_t kErrorNotAnUnsignedCount = -200394;
inline constexpr int32_t kErrorAttributeNotSupported = -200452;
inline constexpr int32_t kErrorEmptyName = -200467;
inline constexpr int32_t kErrorTaskIsRunning = -200479;
inline constexpr int32_t kErrorNoChannelsOfKind = -200525;
inline constexpr int32_t kErrorInvalidCharacterInName = -200552;
inline constexpr int32_t kErrorNameBeginsWithSpace = -200553;
inline constexpr int32_t kErrorNameEndsWithSpace = -200554;
inline constexpr int32_t kErrorNameBeginsWithUnderscore = -200555;
inline constexpr int32_t kErrorAttributeChangeRefused = -200557;
inline constexpr int32_t kErrorNullPointer = -200604;
inline constexpr int32_t kErrorNamedChannelsDiffer = -200657;
inline constexpr int32_t kErrorTaskChannelsDiffer = -200658;
inline constexpr int32_t kErrorChannelsOfOneNameDiffer = -200659;
inline constexpr int32_t kErrorMoreThanOneSample = -200673;
inline constexpr int32_t kErrorTimingDiffers = -200708;
inline constexpr int32_t kErrorTimingSourceTaskIsRunning = -200740;
inline constexpr int32_t kErrorConversionToMultiByteFailed = -200810;
inline constexpr int32_t kErrorConversionToWideFailed = -200811;
inline constexpr int32_t kErrorSignalEventInUse = -200948;
inline constexpr int32_t kErrorEventsNotSupported = -201000;
inline constexpr int32_t kErrorNameTooLong = -201337;
inline constexpr int32_t kErrorSyncAbortRegistrationFailed = -201452;
inline constexpr int32_t kErrorDurationNeedsSampleClock = -209819;
inline constexpr int32_t kErrorDurationTooLong = -209820;
inline constexpr int32_t kErrorDurationTooShort = -209821;
inline constexpr int32_t kErrorNegativeDuration = -209822;
inline constexpr int32_t kErrorWaveformDtsDiffer = -209824;
inline constexpr int32_t kErrorEventNotPosted = -223803;
inline constexpr int32_t kErrorTaskRegistrationFailed = -224504;
inline constexpr int32_t kErrorTaskUnregistrationFailed = -224505;
inline constexpr int32_t kErrorDevicesDiffer = -224506;
inline constexpr int32_t kErrorWaveformMissing = -229951;

inline constexpr int32_t kWarningEndOfData = 88800;
inline constexpr int32_t kWarningStopIncomplete = 200052;

} // namespace nQOVNAI100
