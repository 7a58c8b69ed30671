#pragma once

#include "qovnai/storeHardware.h"
#include "qozev/tTokenManager.h"
#include "standin/qokrxfu/storageSession.h"
#include "support/tHostTest.h"

namespace nTest {

using namespace nQOZEV100::nStorageTokenManagers;

inline constexpr int32_t kBadToken = -50020;
inline constexpr int32_t kBadIdentifier = -50004;

inline const std::string kFirstID = "0a0b0c0d-0001-0002-0304-05060708090a";
inline const std::string kSecondID = "fffffffe-fffd-fffc-fbfa-f9f8f7f6f5f4";
inline const std::string kZeroID = "00000000-0000-0000-0000-000000000000";

class tStoreTest : public tHostTest {
protected:
    tStoreToken openSession(const char* location = "lab")
    {
        tStoreToken token = 0;
        EXPECT_EQ(DAQStorage_getSession(tHostText(location), &token, errorInfo), 0);
        return token;
    }

    tStoreToken openWriter(tStoreToken session)
    {
        tStoreToken token = 0;
        EXPECT_EQ(DAQStorage_getSessionWriter(session, &token, errorInfo), 0);
        return token;
    }

    /// Gives the identifier of a new device with that name.
    std::string addDevice(tStoreToken writer, const char* name)
    {
        tHostText created;
        EXPECT_EQ(DAQStorage_createDevice(writer, tHostText(kFirstID), 0, created, errorInfo), 0);
        EXPECT_EQ(DAQStorage_setName(writer, created, tHostText(name), 0, errorInfo), 0);
        return created.text();
    }

    std::vector<std::string> deviceNames(tStoreToken token)
    {
        tHostTextArray names{"stale"};
        EXPECT_EQ(DAQStorage_getObjectNamesForClass(token, kStandInHardware, names, errorInfo), 0);
        return names.texts();
    }

    tHostText errorInfo;
};

/// With the store "lab" open for writing.
class tOpenStoreTest : public tStoreTest {
protected:
    tOpenStoreTest() { clearJournal(); }

    const tStoreToken session = openSession();
    const tStoreToken writer = openWriter(session);
    tHostText first{kFirstID};
    tHostText second{kSecondID};
};

} // namespace nTest
