// Channel strings, lists of names and other services that need no task.
#pragma once

#include "qovnai/types.h"

// ---- Channel strings: names separated by commas, where "Dev1/ai0:3" is a range.

/// Joins names into one string, with ranges where they form runs.
QOVNAI_API int32_t DAQFlattenChannelString(tTextArrayIn names, tTextOut channels, tErrorOut errorInfo) noexcept;

/// Splits a string into single names.
QOVNAI_API int32_t DAQUnflattenChannelString(tTextIn channels, tTextArrayOut* names, tErrorOut errorInfo) noexcept;

/// Writes out every range, in place.
QOVNAI_API int32_t DAQExpandChannelVector(tTextOut channels) noexcept;

/// Turns runs of names into ranges, in place.
QOVNAI_API int32_t DAQCollapseChannelVector(tTextOut channels) noexcept;

// ---- What the default store holds, each list as one channel string.

/// The stored tasks.
QOVNAI_API int32_t DAQGetTaskNames(tTextOut names) noexcept;

/// The stored global channels. The filter is only logged.
QOVNAI_API int32_t DAQGetChannelNames(tTextOut names, uint32_t filter) noexcept;

/// The configured devices.
QOVNAI_API int32_t DAQGetDeviceInfos(tTextOut deviceNames) noexcept;

/// The stored global channels and, in the same order, their devices.
QOVNAI_API int32_t DAQGetChannelInfos(tTextOut channelNames, tTextOut deviceNames) noexcept;

/// Both lists are always empty; the status says whether the devices can be listed.
QOVNAI_API int32_t DAQGetTerminalInfos(tTextOut terminalNames, tTextOut deviceNames) noexcept;

// ---- Others.

/// Checks a proposed name. Kinds 0, 1 and 5 allow inner spaces and "::"; kinds 2 to 4 are stricter.
QOVNAI_API int32_t DAQCheckName(tTextIn name, uint32_t kind, tErrorOut errorInfo) noexcept;

/// Fits the reverse of a polynomial over `points` inputs. An order of -1 is that of the forward polynomial.
QOVNAI_API int32_t DAQCalculateReversePolyCoeff(tArrayIn<double> forward, double lowestInput, double highestInput,
                                                int32_t points, int32_t order, tArrayOut<double> reverse,
                                                tErrorOut errorInfo) noexcept;

/// Copies text by way of wide text, as every name travels.
QOVNAI_API int32_t DAQCopyStringToStringW(tTextIn source, tTextOut destination) noexcept;

/// The same through pointers to handles.
QOVNAI_API int32_t DAQCopyStringToStringPtrW(const tTextIn* source, tTextOut* destination) noexcept;

/// The version text of the host's run-time.
QOVNAI_API int32_t getVNVersion(tTextOut version) noexcept;

/// The location of the application's configuration store; empty for the default store.
QOVNAI_API int32_t DAQGetProjectURLFromVN(const uint32_t* app, tTextOut location) noexcept;
