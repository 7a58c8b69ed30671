// The portability layer's trace, which goes to the debugger. No operation of the library writes to it.
#pragma once

#include <array>
#include <cstdarg>
#include <optional>

#include "os/os.h"
#include "qorusk/status.h"

namespace nQOVNAI100::nQOTEPH000 {

/// The two steps of all output.
struct tTraceOutputPath {
    int (*format)(char* buffer, size_t size, const char* format, va_list arguments);
    void (*sink)(const char* text);
};
extern tTraceOutputPath traceOutputPath;

/// Formats a message and hands its first 511 characters to the sink.
void traceOutput(const char* format, ...);

class iTraceDestination {
public:
    virtual ~iTraceDestination() = default;

    /// Writes at most `length` characters.
    virtual void write(const char* text, size_t length) = 0;
    virtual void write(const char* text) = 0;
    virtual void flush() = 0;
    /// Writes the command-line option that selects this destination, cut to the buffer, and gives its end.
    /// `neededSize` may be null, and counts the terminator.
    virtual char* describe(char* buffer, size_t size, size_t* neededSize) const = 0;
    virtual bool isOpen() const = 0;
    virtual void close() = 0;
    virtual const char* getName() const = 0;
};

class tConsoleTraceDestination final : public iTraceDestination {
public:
    void write(const char* text, size_t length) override;
    void write(const char* text) override;
    void flush() override {}
    char* describe(char* buffer, size_t size, size_t* neededSize) const override;
    bool isOpen() const override { return true; }
    void close() override {}
    const char* getName() const override { return "qosdbg_printf"; }
};

struct tTrace {
    iTraceDestination* destination;
    bool isEnabled = true;
    uint32_t level = 0;
    /// Only a trace whose settings change at run time needs one.
    std::optional<nOS::tCriticalSection> lock{};
};
extern tTrace trace;

struct tThreadIndentation {
    uint32_t threadId;
    uint32_t depth;
    uint32_t inUse;
};
/// Read without a lock. A thread without an entry is not indented.
extern std::array<tThreadIndentation, 16> traceIndentation;

/// Writes "[component|source|line] " in fixed columns and the calling thread's indentation, cut to the buffer and
/// terminated. Gives the end of the text.
char* writeTracePrefix(char* buffer, size_t size, tOrigin origin);

} // namespace nQOVNAI100::nQOTEPH000
