// For tests that hold a status rather than an extended error text.
#pragma once

#include "qokrxfu/tErrorReporter.h"
#include "standin/journal/tValue.h"

namespace nTest {

/// All that the status carries, as its error report shows it behind the language: "-200077 qovnaiu read:12 43=0x187F".
inline std::string textOf(const nQORUSK100::tStatus2& status)
{
    nQOVOTA100::tErrorReporter reporter("nQOHIRN100::tVNEnglishStringPack");
    reporter.setDebugMode(0);
    nQOKRXS100::tWideString report;
    reporter.createErrorReport(status, nullptr, report);
    return nStandIn::toUTF8(report.view().substr(report.view().find(u' ') + 1));
}

} // namespace nTest
