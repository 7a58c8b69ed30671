/*
 * Finds the class name of the string pack for a language in a constant table, and makes a pack
 * from such a name. The table's strings are built at load time, when no status is at hand, so a
 * lack of memory is reported later by checkStringPackClassNames.
 */
#include "qovnai/bridge/stringPacks.h"

#include "qovnai/bridge/errorReportSettings.h"

namespace nQOVNAI100 {

namespace {

constexpr char kSource[] = "tVNSTIBStringPackClassNameAccessor";

// The first row is also the fallback of the lookup, so English must stay at the top.
const struct {
    tLanguage language;
    tString className;
    tOrigin storage;
} kPacks[] = {
    {tLanguage::english, tString("nQOHIRN100::tVNEnglishStringPack"), {kSource, 131}},
    {tLanguage::french, tString("nQOHIRN100::tVNFrenchStringPack"), {kSource, 132}},
    {tLanguage::german, tString("nQOHIRN100::tVNGermanStringPack"), {kSource, 133}},
    {tLanguage::japanese, tString("nQOHIRN100::tVNJapaneseStringPack"), {kSource, 134}},
    {tLanguage::korean, tString("nQOHIRN100::tVNKoreanStringPack"), {kSource, 135}},
    {tLanguage::simplifiedChinese, tString("nQOHIRN100::tVNChinese_sStringPack"), {kSource, 136}},
};

} // namespace

const tString& getStringPackClassName(tLanguage language)
{
    for (const auto& pack : kPacks)
        if (pack.language == language)
            return pack.className;
    return kPacks[0].className;
}

const char* getStringPackClassName()
{
    // The pointer leads into the table's own string, so the caller must not free it.
    return getStringPackClassName(errorReportLanguage()).c_str();
}

void checkStringPackClassNames(tStatus2& status)
{
    for (const auto& pack : kPacks)
        checkAllocation(pack.className, pack.storage, status);
}

tOwnedInstance<iStringResource> makeStringPackInstance(const char* className, tStatus2& status)
{
    return makeInstance<iStringResource>(tClass::forName(className, status), status);
}

} // namespace nQOVNAI100
