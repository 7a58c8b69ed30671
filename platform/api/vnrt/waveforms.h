// The host's waveforms. Their layout is the host's own: they are reached through these interfaces, whose operations
// give 0 or a status code.
#pragma once

#include "vnrt/types.h"

enum class tWaveformKind : int32_t {
    /// A sample is an f64.
    analog = 6,
    /// A sample is one byte for each line.
    digital = 10,
};

/// What the block is filled for.
enum class tWaveformAccess : uint32_t { reading = 1, writing = 2 };

/// A view of one waveform. Its t0 and dt take effect when it is handed back.
struct tWaveformBlock {
    tHostTimestamp t0;
    double dt;
    uint64_t reservedForHost;
    int32_t sampleCount;
    uint32_t lineCount;
    tWaveformKind kind;
    uint32_t alsoReservedForHost;
    void* data;
    uint64_t moreReservedForHost[3];
};
static_assert(sizeof(tWaveformBlock) == 80 && offsetof(tWaveformBlock, dt) == 16);
static_assert(offsetof(tWaveformBlock, sampleCount) == 32 && offsetof(tWaveformBlock, kind) == 40);
static_assert(offsetof(tWaveformBlock, data) == 48);

class iHostWaveform {
public:
    /// Ends the use of a waveform that was reached through its array.
    virtual int32_t release() = 0;
    virtual int32_t setSampleCount(uint32_t samples) = 0;
    virtual int32_t setStringAttribute(const char* name, const char* value) = 0;
    virtual int32_t setInt32AttributeB(const char* name, int32_t value) = 0;
    virtual int32_t setF64Attribute(const char* name, double value) = 0;
    virtual int32_t setInt32AttributeA(const char* name, int32_t value) = 0;
    virtual int32_t setDigitalSize(uint32_t samples, uint32_t lines, uint32_t reserved) = 0;
    virtual int32_t fillBlock(tWaveformAccess access, tWaveformBlock* block) = 0;
    virtual int32_t handBackBlock(tWaveformBlock* block) = 0;

protected:
    ~iHostWaveform() = default;
};

class iHostWaveformArray {
public:
    virtual int32_t getWaveformCount(int32_t* count) = 0;
    virtual int32_t getWaveform(uint32_t index, iHostWaveform** waveform) = 0;
    /// With -1 samples, each waveform is sized afterwards.
    virtual int32_t resizeWaveforms(tWaveformKind kind, uint32_t count, int32_t samples) = 0;

protected:
    ~iHostWaveformArray() = default;
};
