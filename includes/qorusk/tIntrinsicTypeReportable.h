#pragma once

#include "qorusk/status.h"
#include "qorusku/reportables.h"

namespace nQOVNAI100 {

using nQORUSK100::iReportableTranslator;
using nQORUSK100::iVariantReportable;

template <class T>
concept tIntrinsicType = std::same_as<T, int32_t> || std::same_as<T, uint32_t> || std::same_as<T, int64_t> ||
    std::same_as<T, uint64_t> || std::same_as<T, double> || std::same_as<T, tWideString>;

/// A report item that holds numbers or texts. It stays empty when the status holds an error or memory is short.
template <tIntrinsicType T>
class tIntrinsicTypeReportable final : public iVariantReportable, public nQOKRXS100::tOnPlatformHeap {
public:
    /// Size, sign and kind of number tell the value types apart.
    static constexpr auto ___classID = nQOKEL100::makeClassID(
        "nQORUSK100::tIntrinsicTypeReportable",
        nQOKEL100::tClassID{sizeof(T) << 2 | size_t{std::is_signed_v<T>} << 1 | size_t{std::is_integral_v<T>}});

    tIntrinsicTypeReportable() = default;
    tIntrinsicTypeReportable(const T& value, tStatus2& status);
    tIntrinsicTypeReportable(const tVector<T>& values, tStatus2& status);

    void* dynamicCast(nQOKEL100::tClassID id) override;
    const nQOKEL100::tClass* getClass(tStatus2& status) const override;

    void translate(iReportableTranslator& translator, tWideString& text, tStatus2& status) const override;
    /// Case matters in texts.
    bool isEqual(const iVariantReportable& other, tStatus2& status) const override;
    iVariantReportable* clone(tStatus2& status) const override;

private:
    /// Reports a failed allocation and keeps none of the values then.
    void checkValues(tStatus2& status);

    tVector<T> _values;
};

} // namespace nQOVNAI100
