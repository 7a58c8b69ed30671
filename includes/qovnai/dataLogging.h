// Writing what a task reads to files.
#pragma once

#include "qovnai/types.h"

/// Sets the file, the mode, the group within the file and how the file is opened. Takes no lock.
QOVNAI_API int32_t DAQConfigureLogging(tTask* task, tTextIn filePath, uint32_t mode, tTextIn groupName,
                                       uint32_t operation, tErrorOut errorInfo) noexcept;

/// Asks for the next samples to go to a new file.
QOVNAI_API int32_t DAQStartNewFile(tTask* task, tErrorOut errorInfo) noexcept;

/// The same with the new file's path. It does not wait for a read that is in progress.
QOVNAI_API int32_t DAQStartNewFile1620(tTask* task, tTextIn filePath, tErrorOut errorInfo) noexcept;
