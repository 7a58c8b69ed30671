#pragma once

#include <cstdint>

namespace nQOVNAI100 {

/// The "id" of a menu entry, which comes back when the user picks it. Those below 1000 are the host's numbers.
enum tMenuCommand : int32_t {
    /// No entry of the library's has this one.
    kCommandHostOwn = 2,
    kCommandHostDefault = 4,

    kCommandGenerateSubmenu = 17,
    kCommandGenerateConfiguration = 18,
    kCommandGenerateExample = 19,
    kCommandGenerateBoth = 20,
    kCommandConvertToDialogNode = 21,

    kCommandNewTaskSubmenu = 1000,
    kCommandNewTaskInStore = 1001,
    kCommandNewTaskOnTarget = 1002,
    kCommandNewChannelSubmenu = 1003,
    kCommandNewChannelInStore = 1004,
    kCommandNewChannelOnTarget = 1005,
    kCommandNewScaleSubmenu = 1006,
    kCommandNewScaleInStore = 1007,
    kCommandNewScaleOnTarget = 1008,
    kCommandEditTask = 1009,
    kCommandEditChannel = 1010,
    kCommandEditScale = 1011,
};

} // namespace nQOVNAI100
