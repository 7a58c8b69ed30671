#include "qowexutils/language.h"

#include "qovnai/bridge/hostBinding.h"
#include "qowexutils/tShortString.h"

namespace nQOVNAI100 {

uint32_t LanguageCodePage(tLanguage language)
{
    switch (language) {
    case tLanguage::system: return nOS::kSystemCodePage;
    case tLanguage::english:
    case tLanguage::french:
    case tLanguage::german: return 1252;
    case tLanguage::japanese: return 932;
    case tLanguage::korean: return 949;
    case tLanguage::simplifiedChinese: return 936;
    }
    return kNoCodePage;
}

tLanguage HostLanguage()
{
    uint8_t name[kLanguageNameBufferSize] = {};
    GetLangStr(name);

    const auto is = [&](tPStr language) { return PStrCmp(name, language) == 0; };
    if (is(tShortString("French")))
        return tLanguage::french;
    if (is(tShortString("German")))
        return tLanguage::german;
    if (is(tShortString("Japanese")))
        return tLanguage::japanese;
    if (is(tShortString("Korean")))
        return tLanguage::korean;
    if (is(tShortString("ChineseS")))
        return tLanguage::simplifiedChinese;
    return tLanguage::english;
}

tLanguage toStatusStringLanguage(int32_t selector)
{
    return selector >= 1 && selector <= 5 ? static_cast<tLanguage>(selector + 1) : tLanguage::english;
}

} // namespace nQOVNAI100
