#pragma once

#include "qovnai/channels.h"
#include "support/tHostTest.h"

namespace nTest {

/// A refnum that has a name and no task yet, and the outputs of a channel export.
class tChannelTest : public tHostTest {
protected:
    const tRefnum refnum = nHost::newRefnum(" myTask\t");
    tHostText namesOut{"as given"};
    tHostText errorInfo;
};

} // namespace nTest
