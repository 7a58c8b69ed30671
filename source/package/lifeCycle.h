// The life of the module, as the entry points of both systems run it. The system serialises these calls.
#pragma once

#include <cstdint>

namespace nQOVNAI100 {

/// Each odd phase undoes the one before it. The package events have the numbers of their phases.
enum tModulePhase : uint32_t {
    kPhaseLoad,
    kPhaseUnload,
    kPhaseStartUp,
    kPhaseTearDown,
    kPhaseThreadAttach,
    kPhaseThreadDetach,
};

/// The phase function, which the package event log knows by name and address. Gives a status code.
int32_t zjMain(uint32_t phase);

/// The library's own work in a phase.
int32_t moduleHook(uint32_t phase);

/// Runs the phases that start the module and gives the code of the last one that ran.
int32_t attachProcess();

/// Undoes the phases that succeeded.
void detachProcess();

/// The file name is null when the system cannot tell it.
void logFailedAttach(const char* origin, const char* fileName, int32_t code);

} // namespace nQOVNAI100
