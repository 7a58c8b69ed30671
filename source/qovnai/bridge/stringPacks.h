// The string packs: classes of the framework, one per language, that hold the driver's texts.
#pragma once

#include "qorusk/makeInstance.h"
#include "qostib/iStringResource.h"
#include "qowexutils/language.h"

namespace nQOVNAI100 {

using nQOSTIB100::iStringResource;

/// Where every text that the library asks for lies in a pack.
inline constexpr uint32_t kStringCategory = 5;

/// English for a language that has no pack.
const tString& getStringPackClassName(tLanguage language);

/// The pack in the language of error reports.
const char* getStringPackClassName();

/// Reports a class name for which there was no memory when the module was loaded.
void checkStringPackClassNames(tStatus2& status);

/// Null after a failure.
tOwnedInstance<iStringResource> makeStringPackInstance(const char* className, tStatus2& status);

} // namespace nQOVNAI100
