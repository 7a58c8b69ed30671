#pragma once

#include <optional>

#include "os/os.h"
#include "qorusk/status.h"

namespace nQOVNAI100 {

/// The re-entrant lock of a process-wide object, for `std::lock_guard`. One that was not made locks nothing.
class tCriticalSectionHolder {
public:
    tCriticalSectionHolder() { init(tStatusRecord()); }

    /// Makes the critical section anew, unless the record holds an error.
    void init(const tStatusRecord& record)
    {
        _section.reset();
        if (record.isNotFatal())
            _section.emplace();
    }

    bool isMade() const { return _section.has_value(); }

    void lock()
    {
        if (_section)
            _section->lock();
    }
    void unlock()
    {
        if (_section)
            _section->unlock();
    }

private:
    std::optional<nOS::tCriticalSection> _section;
};

} // namespace nQOVNAI100
