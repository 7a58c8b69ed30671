/*
 * Exports what carries JOURNAL_API when BUILDING_JOURNAL is defined and imports it otherwise.
 */
#pragma once

#include "moduleLinkage.h"

#ifdef BUILDING_JOURNAL
#define JOURNAL_API MODULE_EXPORT
#else
#define JOURNAL_API MODULE_IMPORT
#endif
