// The export macro: how a symbol leaves one module and enters another.
#pragma once

// MODULE_LOCAL marks a variable that is declared for other sources of its own module: a shared object on Linux would
// otherwise reach it through its table of imports, one load more at every use.
#ifdef _WIN32
#define MODULE_EXPORT __declspec(dllexport)
#define MODULE_IMPORT __declspec(dllimport)
#define MODULE_LOCAL
#else
#define MODULE_EXPORT __attribute__((visibility("default")))
#define MODULE_IMPORT __attribute__((visibility("default")))
#define MODULE_LOCAL __attribute__((visibility("hidden")))
#endif

// Marks what the driver framework provides.
#ifdef BUILDING_KYREX
#define KYREX_API MODULE_EXPORT
#else
#define KYREX_API MODULE_IMPORT
#endif
