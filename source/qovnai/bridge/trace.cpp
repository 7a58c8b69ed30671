#include "qoteph/trace.h"

#include <algorithm>
#include <cstdio>

#include "qomarlock/nString.h"

namespace nQOVNAI100::nQOTEPH000 {

namespace {

constexpr size_t kMessageSize = 512;

constexpr size_t kComponentWidth = 10;
constexpr size_t kSourceWidth = 32;
constexpr size_t kLineWidth = 4;

/// Fills a buffer as far as it reaches, and keeps it terminated.
class tBoundedText {
public:
    tBoundedText(char* buffer, size_t size) : _end(buffer), _room(size) { append({}); }

    void append(std::string_view text)
    {
        if (_room == 0)
            return;
        const size_t length = text.copy(_end, _room - 1);
        _end += length;
        _room -= length;
        *_end = '\0';
    }

    void repeat(char filler, size_t count)
    {
        for (; count > 0 && _room > 1; --count)
            append({&filler, 1});
    }

    /// A text that is too long keeps its end.
    void appendRightAligned(std::string_view text, size_t width, char filler)
    {
        const size_t kept = std::min(text.size(), width);
        repeat(filler, width - kept);
        append(text.substr(text.size() - kept));
    }

    char* end() const { return _end; }

private:
    char* _end;
    size_t _room;
};

uint32_t indentationOfThisThread()
{
    const uint32_t threadId = nOS::getCurrentThreadId();
    for (const tThreadIndentation& entry : traceIndentation)
        if (entry.inUse && entry.threadId == threadId)
            return entry.depth;
    return 0;
}

int formatBounded(char* buffer, size_t size, const char* format, va_list arguments)
{
    return std::vsnprintf(buffer, size, format, arguments);
}

constinit tConsoleTraceDestination console;

} // namespace

constinit tTraceOutputPath traceOutputPath{formatBounded, nOS::writeToDebugger};
constinit tTrace trace{&console};
constinit std::array<tThreadIndentation, 16> traceIndentation{};

void traceOutput(const char* format, ...)
{
    char message[kMessageSize] = "";
    va_list arguments;
    va_start(arguments, format);
    traceOutputPath.format(message, sizeof message, format, arguments);
    va_end(arguments);
    message[kMessageSize - 1] = '\0';
    traceOutputPath.sink(message);
}

void tConsoleTraceDestination::write(const char* text, size_t length)
{
    traceOutput("%.*s", static_cast<int>(std::min(length, kMessageSize)), text);
}

void tConsoleTraceDestination::write(const char* text)
{
    traceOutput("%s", text);
}

char* tConsoleTraceDestination::describe(char* buffer, size_t size, size_t* neededSize) const
{
    constexpr char kOption[] = " --destination teph";
    if (neededSize)
        *neededSize = sizeof kOption;
    if (size > 0)
        buffer[size - 1] = '\0';
    tBoundedText text(buffer, size);
    text.append(kOption);
    return text.end();
}

char* writeTracePrefix(char* buffer, size_t size, tOrigin origin)
{
    char line[kDecimalTextSize];
    formatUnsignedDecimal(line, origin.line);

    tBoundedText text(buffer, size);
    text.append("[");
    text.appendRightAligned(kComponent, kComponentWidth, ' ');
    text.append("|");
    text.appendRightAligned(origin.file, kSourceWidth, ' ');
    text.append("|");
    text.appendRightAligned(line, kLineWidth, '0');
    text.append("] ");
    text.repeat(' ', indentationOfThisThread());
    return text.end();
}

} // namespace nQOVNAI100::nQOTEPH000
