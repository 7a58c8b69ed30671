// Languages and their code pages.
#pragma once

#include <cstdint>

namespace nQOVNAI100 {

/// The language index.
enum class tLanguage : uint32_t { system, english, french, german, japanese, korean, simplifiedChinese };

/// No code page: every conversion with it fails.
inline constexpr uint32_t kNoCodePage = 65535;

uint32_t LanguageCodePage(tLanguage language);

/// The language of the host's user interface; English when it is none of the others.
tLanguage HostLanguage();

/// The language that a caller means by a selector: 1 French to 5 Simplified Chinese, anything else English.
tLanguage toStatusStringLanguage(int32_t selector);

} // namespace nQOVNAI100
