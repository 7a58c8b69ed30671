// The values that a status description carries as report items, and the translators that turn them into text.
#pragma once

#include "qokelu/instances.h"
#include "qozubu/containers.h"

namespace nQORUSK100 {

/// Words values in one language. It may offer the two interfaces below through `dynamicCast`.
class iReportableTranslator : public nQOKEL100::tObject {
public:
    using tText = nQOKRXS100::tWideString;

    virtual tText getOpeningText(const iVariantReportable& reportable, tStatus2& status) = 0;
    /// Sees the text so far before the values follow, and may change it.
    virtual void processText(tText& text, tStatus2& status) = 0;
    virtual tText getSeparator(tStatus2& status) = 0;

    virtual tText translate(int32_t value, tStatus2& status) = 0;
    virtual tText translate(uint32_t value, tStatus2& status) = 0;
    virtual tText translate(uint64_t value, tStatus2& status) = 0;
    virtual tText translate(double value, tStatus2& status) = 0;
    virtual tText translate(const tText& value, tStatus2& status) = 0;
};

class iReportableTranslatorForI64 {
public:
    static constexpr auto ___classID = nQOKEL100::makeClassID("nQORUSK100::iReportableTranslatorForI64");

    virtual nQOKRXS100::tWideString translateI64(int64_t value, tStatus2& status) = 0;

protected:
    ~iReportableTranslatorForI64() = default;
};

class iReportableTranslatorForEmptyContainer {
public:
    static constexpr auto ___classID = nQOKEL100::makeClassID("nQORUSK100::iReportableTranslatorForEmptyContainer");

    virtual nQOKRXS100::tWideString getEmptyContainerText(tStatus2& status) = 0;

protected:
    ~iReportableTranslatorForEmptyContainer() = default;
};

class iVariantReportable : public nQOKEL100::tObject {
public:
    /// Appends to the text.
    virtual void translate(iReportableTranslator& translator, nQOKRXS100::tWideString& text,
                           tStatus2& status) const = 0;
    virtual bool isEqual(const iVariantReportable& other, tStatus2& status) const = 0;
    /// A copy that is deleted through its class; null after a failure.
    virtual iVariantReportable* clone(tStatus2& status) const = 0;
};

/// An attribute and some values of its enumeration.
class KYREX_API tEnumPropertyReportable : public iVariantReportable, public nQOKRXS100::tOnPlatformHeap {
public:
    static constexpr auto ___classID = nQOKEL100::makeClassID("nQORUSK100::tEnumPropertyReportable");

    tEnumPropertyReportable() = default;
    tEnumPropertyReportable(uint32_t attributeID, int32_t value, tStatus2& status);
    tEnumPropertyReportable(uint32_t attributeID, const nQOKRXS100::tVector<int32_t>& values, tStatus2& status);

    void* dynamicCast(nQOKEL100::tClassID id) override;
    void translate(iReportableTranslator& translator, nQOKRXS100::tWideString& text, tStatus2& status) const override;
    bool isEqual(const iVariantReportable& other, tStatus2& status) const override;
    iVariantReportable* clone(tStatus2& status) const override;

private:
    uint32_t _attributeID = 0;
    nQOKRXS100::tVector<int32_t> _values;
};

/// An attribute alone.
class tPropertyIDReportable : public tEnumPropertyReportable {
public:
    tPropertyIDReportable(uint32_t attributeID, tStatus2& status)
        : tEnumPropertyReportable(attributeID, nQOKRXS100::tVector<int32_t>(), status)
    {
    }
};

} // namespace nQORUSK100
