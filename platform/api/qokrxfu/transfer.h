// A task's reader and writer. Counts of samples are per channel; a transfer sets its count also when it fails part way.
#pragma once

#include "qogant/tScalingStrategy.h"
#include "qokrxfu/attributes.h"
#include "qokrxfu/streamAttributes.h"
#include "qokrxfu/tTask.h"

namespace nQOVOTA100 {

using nQOGANT100::tScaledDataFormat;
using nQOGANT100::tScalingStrategy;
using nQOPIVA200::iMultiChannelStreamAttributes2;

enum class tChannelKind : uint32_t { analog = 1, digital, counter, other };

/// What reader and writer tell about the task's channels.
class iChannelCounts {
public:
    virtual uint32_t getNumChannels(tChannelKind kind, tStatus2& status) = 0;
    /// The lines of the widest channel.
    virtual uint32_t getNumBooleansPerChannel(tChannelKind kind, tScaledDataFormat format, tStatus2& status) = 0;
    virtual uint32_t getRawDataWidth(tStatus2& status) = 0;

protected:
    ~iChannelCounts() = default;
};

class iReader : public iChannelCounts {
public:
    /// Null when the reader has no such attribute.
    virtual iAttribute* getAttribute(tAttributeID id, tStatus2& status) = 0;
    virtual void getChannelsToRead(uint32_t reserved, tNameVector& names, tStatus2& status) = 0;
    virtual uint32_t getLineCount(tChannelKind kind, uint32_t channel, tScaledDataFormat format, tStatus2& status) = 0;
    virtual void readScaled(tChannelKind kind, uint64_t samples, tScalingStrategy& strategy, uint64_t& samplesRead,
                            void* reserved, tStatus2& status) = 0;
    /// Copies the raw bytes of all channels, scan after scan.
    virtual void readRaw(uint64_t scans, void* buffer, uint64_t& scansRead, void* reserved, tStatus2& status) = 0;
    virtual uint32_t getRawBitsPerScan(tStatus2& status) = 0;
    /// `attributes` may be null.
    virtual void readScaledWithAttributes(tChannelKind kind, uint64_t samples, tScalingStrategy& strategy,
                                          uint64_t& samplesRead, iMultiChannelStreamAttributes2* attributes,
                                          tStatus2& status) = 0;
    /// Delivers the attributes of a read that gave fewer samples than it was asked for.
    virtual void finishAttributes(tChannelKind kind, iMultiChannelStreamAttributes2* attributes, tStatus2& status) = 0;

protected:
    ~iReader() = default;
};

class iWriter : public iChannelCounts {
public:
    /// Null when the writer has no such attribute.
    virtual iAttribute* getWriteAttribute(tAttributeID id, tStatus2& status) = 0;
    virtual uint32_t getRawBytesPerScan(tStatus2& status) = 0;
    virtual void writeScaled(tChannelKind kind, uint64_t samples, tScalingStrategy& strategy, uint64_t& samplesWritten,
                             tStatus2& status) = 0;
    virtual void writeRaw(uint32_t scans, const void* bytes, uint64_t& scansWritten, tStatus2& status) = 0;

protected:
    ~iWriter() = default;
};

/// How many samples a read of all samples takes now.
KYREX_API int64_t MAPICalculateNumberOfSamplesToRead(tTask* task, tStatus2& status);

} // namespace nQOVOTA100
