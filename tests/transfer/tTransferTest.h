/*
 * Shared ground for the read and write tests: it adds channels to a task and builds the samples
 * that a channel is expected to carry, counted from its first one.
 */
#pragma once

#include "qovnai/read.h"
#include "qovnai/write.h"
#include "standin/qokrxfu/attributes.h"
#include "standin/qokrxfu/transfer.h"
#include "support/tHostTest.h"

namespace nTest {

using enum tChannelClass;

class tTransferTest : public tTaskTest {
protected:
    static constexpr double kTimeout = 10;

    static void addChannels(tStandInTask* to, tChannelClass channelClass, size_t count, uint32_t lines = 1)
    {
        for (size_t i = 0; i < count; ++i)
            to->addChannel({"channel" + std::to_string(to->channels().size()), "Dev1/channel", channelClass, lines});
    }
    void addChannels(tChannelClass channelClass, size_t count, uint32_t lines = 1)
    {
        addChannels(task, channelClass, count, lines);
    }

    template <class T>
    static std::vector<T> signal(size_t channel, size_t samples)
    {
        std::vector<T> values;
        for (size_t i = 0; i < samples; ++i)
            values.push_back(signalOf<T>(channel, i));
        return values;
    }

    // Starts at a value that a call has to overwrite, so that a written 0 can be told from no
    // result.
    uint32_t written = 77;
};

} // namespace nTest
