// The export macro: how a symbol leaves one module and enters another.
#pragma once

#ifdef _WIN32
#define MODULE_EXPORT __declspec(dllexport)
#define MODULE_IMPORT __declspec(dllimport)
#else
#define MODULE_EXPORT __attribute__((visibility("default")))
#define MODULE_IMPORT __attribute__((visibility("default")))
#endif

// Marks what the driver framework provides.
#ifdef BUILDING_KYREX
#define KYREX_API MODULE_EXPORT
#else
#define KYREX_API MODULE_IMPORT
#endif
