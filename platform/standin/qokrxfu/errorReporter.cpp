// A report is one line, without the parts that the status lacks:
//
//     [English] -200077 qovnaiu nUtilities:12 name="myTask" header=5 43=0x187F 36=0x1225:7 49=2 0="a","b"
#include "qokrxfu/tErrorReporter.h"

#include "standin/qokrxfu/record.h"
#include "standin/qokrxfu/status.h"
#include "standin/qokrxfu/stringPacks.h"

namespace nQOVOTA100 {

using namespace nQORUSK100;
using namespace nStandIn;

namespace {

std::u16string quoted(std::u16string_view text)
{
    return u'"' + std::u16string(text) + u'"';
}

std::u16string label(int32_t key)
{
    return fromUTF8(" " + std::to_string(key) + "=");
}

class tTranslator final : public iReportableTranslator,
                          public iReportableTranslatorForI64,
                          public iReportableTranslatorForEmptyContainer {
public:
    void* dynamicCast(nQOKEL100::tClassID id) override
    {
        if (id == iReportableTranslatorForI64::___classID)
            return static_cast<iReportableTranslatorForI64*>(this);
        if (id == iReportableTranslatorForEmptyContainer::___classID)
            return static_cast<iReportableTranslatorForEmptyContainer*>(this);
        return nullptr;
    }

    tText getOpeningText(const iVariantReportable&, tStatus2&) override { return {}; }
    void processText(tText&, tStatus2&) override {}
    tText getSeparator(tStatus2&) override { return tText(u","); }
    tText getEmptyContainerText(tStatus2&) override { return tText(u"(none)"); }

    tText translate(int32_t value, tStatus2&) override { return number(value); }
    tText translate(uint32_t value, tStatus2&) override { return number(value); }
    tText translate(uint64_t value, tStatus2&) override { return number(value); }
    tText translate(double value, tStatus2&) override { return number(value); }
    tText translateI64(int64_t value, tStatus2&) override { return number(value); }
    tText translate(const tText& value, tStatus2&) override { return tText(quoted(value)); }

private:
    static tText number(const tValue& value) { return tText(fromUTF8(value.text)); }
};

std::string origin(const tStatus2Description::tBody& body)
{
    return (body.component.empty() ? "" : " " + body.component) +
           (body.file.empty() ? "" : " " + body.file + ":" + std::to_string(body.line));
}

void appendFacts(const tStatus2Description::tBody& body, tWideString& report)
{
    for (const int32_t header : body.headers)
        report.append(fromUTF8(" header=" + std::to_string(header)));
    for (size_t i = 0; i < body.usages.size(); ++i)
        report.append(label(body.usages[i].usage) + quoted(body.usageTexts[i]));

    tTranslator translator;
    for (const auto& [key, value] : body.items) {
        tStatus2 translating;
        report.append(label(key));
        value->translate(translator, report, translating);
    }
}

} // namespace

void tErrorReporter::createErrorReport(const tStatus2& status, const tWideString* name, tWideString& report) const
{
    recordCall(tCallKind::service, __func__, status.getCode());
    if (_debugMode != 0)
        reportFault("an error report was made in debug mode");

    const tStatus2Description* description = status.getDescription();
    report.assign(fromUTF8("[" + std::string(languageOfStringPack(_stringPackClassName)) + "] " +
                           std::to_string(status.getCode()) + (description ? origin(description->getBody()) : "")));
    if (name)
        report.append(u" name=" + quoted(*name));
    if (description)
        appendFacts(description->getBody(), report);
}

} // namespace nQOVOTA100
