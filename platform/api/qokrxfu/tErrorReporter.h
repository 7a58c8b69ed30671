#pragma once

#include "qokrxfu/types.h"

namespace nQOVOTA100 {

/// Turns a status into text, in the language of a string pack.
class tErrorReporter {
public:
    /// The name must outlive the reporter.
    explicit tErrorReporter(const char* stringPackClassName) : _stringPackClassName(stringPackClassName) {}

    void setDebugMode(uint32_t mode) { _debugMode = mode; }

    /// `name` names the task or object that the status concerns, and may be null.
    KYREX_API void createErrorReport(const tStatus2& status, const tWideString* name, tWideString& report) const;

private:
    const char* _stringPackClassName;
    uint32_t _debugMode = 1;
};

} // namespace nQOVOTA100
