/*
 * Asks for the text of an auxiliary term and checks what reaches the receiver and what is left in
 * the status. The fixture is itself the receiver: ask() builds a status, passes it in with the
 * term number 42 and returns it as text, while receive() stores each delivery. The tests then
 * compare both sides, since a delivery can happen together with an error and an error can prevent
 * the delivery.
 */
#include "qovnai/bridge.h"

#include "qostib/iTextReceiver.h"
#include "qovnai/errorReports.h"
#include "support/statusText.h"
#include "support/tHostTest.h"

using namespace nTest;

namespace {

class AuxiliaryTerm : public tHostTest, public nQOSTIB100::iTextReceiver {
protected:
    void receive(const char16_t* text, tStatus2& status) override
    {
        // The code is kept next to the text because the receiver is also called after a failed
        // lookup, with an empty text and the error.
        received.push_back(toUTF8(text) + ", " + std::to_string(status.getCode()));
    }

    std::string ask(iTextReceiver* receiver, int32_t incoming = 0)
    {
        tStatus2 status;
        status.setCode(incoming);
        getAuxiliaryTermStringFromStib(42, receiver, &status);
        return textOf(status);
    }

    std::vector<std::string> received;
};

TEST_F(AuxiliaryTerm, IsInTheHostsLanguageWhateverThatOfReports)
{
    nHost::setLanguage("German");
    // A report language that differs from the host's must not affect the term, which comes back in
    // German. The override is lifted before the check so that it does not outlast the test.
    DAQErrorReportOverrideReportLanguage(3);
    EXPECT_EQ(ask(this), "0");
    DAQErrorReportUseDefaultLanguage();
    EXPECT_THAT(received, ElementsAre("German 5:42, 0"));
}

TEST_F(AuxiliaryTerm, ReachesTheReceiverEvenWhenTheLookupFails)
{
    script("getString", {kSomeError});
    EXPECT_EQ(ask(this), "-200999 qokrxfu getString:1");
    EXPECT_THAT(received, ElementsAre(", -200999"));
}

TEST_F(AuxiliaryTerm, NeedsAStatusAReceiverAndAPack)
{
    getAuxiliaryTermStringFromStib(42, this, nullptr);
    EXPECT_EQ(ask(this, kSomeError), "-200999");
    EXPECT_THAT(ask(nullptr), HasSubstr("-200604"));
    // Each of the three refusals happens before the string pack is looked up.
    EXPECT_THAT(callsOf("forName"), IsEmpty());

    script("castToStringResource", {kSomeError});
    EXPECT_EQ(ask(this), "-89000");
    script("forName", {kSomeError});
    EXPECT_EQ(ask(this), "-200999 qokrxfu forName:1");
    EXPECT_THAT(received, IsEmpty());
}

} // namespace
