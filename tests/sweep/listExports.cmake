# Writes the sweep's table of exports from the symbols of LIBRARY, a shared object or an import library.
cmake_minimum_required(VERSION 3.25)

if(LIBRARY MATCHES "\\.so$")
    set(options --dynamic)
    set(kinds "A-Za-z")
else()
    set(kinds "T")
endif()
execute_process(COMMAND ${NM} ${options} --demangle --defined-only ${LIBRARY}
                OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[0-9a-f]+ [${kinds}] [^(\n]+" names "${symbols}")
list(TRANSFORM names REPLACE "^[0-9a-f]+ . " "")
list(SORT names)
list(TRANSFORM names REPLACE "(.+)" "        describeExport(\"\\1\", &::\\1),\n")
list(JOIN names "" rows)

string(REPLACE "," "\"\n#include \"" includes "${HEADERS}")
file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT [[
// Generated from the symbols of the library.
#include "@includes@"
#include "sweep/tExport.h"

std::span<const nSweep::tExport> nSweep::allExports()
{
    static const tExport exports[] = {
@rows@    };
    return exports;
}
]])
