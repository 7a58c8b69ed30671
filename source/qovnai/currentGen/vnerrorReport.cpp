// Custom error reports. A session is a status description that the framework's token manager knows by a token.
#include "qokrxfu/numberConversions.h"
#include "qokrxfu/pointerTokens.h"
#include "qorusk/reportItems.h"
#include "qovnai/bridge/descriptors.h"
#include "qovnai/customErrorReports.h"

using namespace nQOVNAI100;

namespace {

constexpr uint32_t kNoSession = 0;

struct tReportSession final : tStatus2Description, nQOKRXS100::tOnPlatformHeap {};

tReportSession* findSession(uint32_t token, tStatus2& status)
{
    return static_cast<tReportSession*>(tTokenManager::getPointer(token, status));
}

/// Runs `add(description, status)` on the session, if there is one. Nobody learns how that went.
template <class tAdd>
void addToSession(uint32_t token, tAdd add, tStatus2 status = {})
{
    if (token == kNoSession)
        return;
    if (tReportSession* session = findSession(token, status))
        add(*session, status);
}

/// A 64-bit count that the host holds as a double.
struct tCountAsDouble {
    double value;
};

uint64_t joinHalves(uint32_t high, uint32_t low)
{
    return uint64_t{high} << 32 | low;
}

// The value of a report item, from the form in which the host passes it.

template <tIntrinsicType T>
T itemValue(T number, tStatus2&)
{
    return number;
}

uint64_t itemValue(tCountAsDouble count, tStatus2& status)
{
    uint64_t converted = 0;
    f64_convertToU64(count.value, &converted, status);
    return converted;
}

tWideString itemValue(tTextIn hostText, tStatus2& status)
{
    tWideString wide;
    convertLStrToWideString(hostText, wide, status);
    return wide;
}

tNameVector itemValue(tTextArrayIn hostTexts, tStatus2& status)
{
    tNameVector texts;
    convertLStrArrayToWideStringVector(hostTexts, texts, status);
    return texts;
}

/// Adds the value, behind an item that names the attribute if one is given. A value that cannot be converted adds
/// neither.
template <class tHostValue>
void addValue(uint32_t token, int32_t key, tHostValue given, const int32_t* attribute = nullptr)
{
    if (token == kNoSession)
        return;
    tStatus2 converting;
    const auto value = itemValue(given, converting);
    const auto add = [&](tStatus2Description& description, tStatus2& status) {
        if (attribute)
            addPropertyIDReportItem(kReportAttributeID, *attribute, description, status);
        description.addReportItem(key, tIntrinsicTypeReportable(value, status), status);
    };
    addToSession(token, add, converting);
}

template <class tHostValue>
void addAttributeAndValue(uint32_t token, int32_t attribute, tHostValue given)
{
    addValue(token, kReportAttributeValue, given, &attribute);
}

} // namespace

void DAQErrorReportCreateSession(uint32_t* token) noexcept
{
    auto* session = token ? new tReportSession : nullptr;
    if (!session)
        return;
    tStatus2 status;
    const uint32_t registered = tTokenManager::addPointer(session, status);
    if (status.isNotFatal())
        *token = registered;
    else
        delete session;
}

void DAQErrorReportFinalizeSession(uint32_t token, const tTextIn* name, tErrorOut errorInfo) noexcept
{
    if (token == kNoSession)
        return;
    tStatus2 raised;
    bool found = false;
    {
        tStatus2 dropped;
        const std::unique_ptr<tReportSession> session(findSession(token, dropped));
        found = session != nullptr;
        raised._allocateImplementationObject(kErrorCustomReport, "", "", 0, session.get());
    }
    // A look-up can fail for a token that still names a session, whose description would be lost with the token.
    if (found) {
        tStatus2 dropped;
        tTokenManager::deleteToken(token, dropped);
    }
    reportStatusToHost(raised, nullptr, orEmpty(name), errorInfo);
}

void DAQErrorReportAddTitle(uint32_t token, int32_t title) noexcept
{
    addToSession(token,
                 [&](tStatus2Description& description, tStatus2& status) { description.addHeader(title, status); });
}

void DAQErrorReportAddAttribute(uint32_t token, int32_t key, int32_t attribute) noexcept
{
    addToSession(token, [&](tStatus2Description& description, tStatus2& status) {
        addPropertyIDReportItem(key, attribute, description, status);
    });
}

void DAQErrorReportAddEnum(uint32_t token, int32_t key, int32_t attribute, int32_t value) noexcept
{
    addToSession(token, [&](tStatus2Description& description, tStatus2& status) {
        addEnumPropertyReportItem(key, attribute, value, description, status);
    });
}

void DAQErrorReportAddI32(uint32_t token, int32_t key, int32_t value) noexcept
{
    addValue(token, key, value);
}

void DAQErrorReportAddU32(uint32_t token, int32_t key, uint32_t value) noexcept
{
    addValue(token, key, value);
}

void DAQErrorReportAddF64(uint32_t token, int32_t key, double value) noexcept
{
    addValue(token, key, value);
}

void DAQErrorReportAddU64AsF64(uint32_t token, int32_t key, double value) noexcept
{
    addValue(token, key, tCountAsDouble{value});
}

void DAQErrorReportAddU64AsU32s(uint32_t token, int32_t key, uint32_t high, uint32_t low) noexcept
{
    addValue(token, key, joinHalves(high, low));
}

void DAQErrorReportAddWString(uint32_t token, int32_t key, tTextIn value) noexcept
{
    addValue(token, key, value);
}

void DAQErrorReportAddMBString(uint32_t token, int32_t key, tTextIn value) noexcept
{
    addValue(token, key, value);
}

void DAQErrorReportAddWStringVector(uint32_t token, int32_t key, tTextArrayIn values) noexcept
{
    addValue(token, key, values);
}

void DAQErrorReportAddMBStringVector(uint32_t token, int32_t key, tTextArrayIn values) noexcept
{
    addValue(token, key, values);
}

void DAQErrorReportAddAttributeAndI32(uint32_t token, int32_t attribute, int32_t value) noexcept
{
    addAttributeAndValue(token, attribute, value);
}

void DAQErrorReportAddAttributeAndU32(uint32_t token, int32_t attribute, uint32_t value) noexcept
{
    addAttributeAndValue(token, attribute, value);
}

void DAQErrorReportAddAttributeAndF64(uint32_t token, int32_t attribute, double value) noexcept
{
    addAttributeAndValue(token, attribute, value);
}

void DAQErrorReportAddAttributeAndU64AsF64(uint32_t token, int32_t attribute, double value) noexcept
{
    addAttributeAndValue(token, attribute, tCountAsDouble{value});
}

void DAQErrorReportAddAttributeAndU64AsU32s(uint32_t token, int32_t attribute, uint32_t high, uint32_t low) noexcept
{
    addAttributeAndValue(token, attribute, joinHalves(high, low));
}

void DAQErrorReportAddAttributeAndWString(uint32_t token, int32_t attribute, tTextIn value) noexcept
{
    addAttributeAndValue(token, attribute, value);
}
