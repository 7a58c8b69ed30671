cmake_minimum_required(VERSION 3.25)

# Fails when LIBRARY exports anything that is not its own, or when the DLL needs a module that the host's machine
# does not have.

function(expect_all what pattern)
    if(NOT ARGN)
        message(FATAL_ERROR "No ${what} found in ${LIBRARY}")
    endif()
    list(FILTER ARGN EXCLUDE REGEX "${pattern}")
    if(ARGN)
        message(SEND_ERROR "Unexpected ${what}: ${ARGN}")
    endif()
endfunction()

if(LIBRARY MATCHES "\\.dll$")
    execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
    expect_all(imports ": (KERNEL32|USER32|msvcrt|qokrxfu)\\.dll$" ${imports})
    string(REGEX MATCH "Name Pointer. Table[^\n]*(\n\t[^\n]+)+" symbols "${headers}")
    string(REGEX MATCHALL "\n\t[^\n]+" symbols "${symbols}")
else()
    execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[^\n]+" symbols "${symbols}")
endif()

list(TRANSFORM symbols REPLACE "^.* " "")
expect_all(exports "^([A-Za-z]|_ZN10nQOVNAI100)" ${symbols})

# Wide texts are part of a C++ export's name: a caller finds these as `const wchar_t*` on Windows. The twin, whose
# wchar_t has 32 bits, takes UTF-16 units.
if(LIBRARY MATCHES "\\.dll$")
    set(wide "w")
else()
    set(wide "Ds")
endif()
foreach(prototype "14GetIOCtrlNamesEjPK${wide}S1_" "19GetRtClickMenuItemsEjjPK${wide}PK9VnVariantS1_"
                  "20HandleIOCtrlMenuItemEjjPK${wide}PK9VnVariantS1_")
    set(named ${symbols})
    list(FILTER named INCLUDE REGEX "^_ZN10nQOVNAI100${prototype}")
    if(NOT named)
        message(SEND_ERROR "No export _ZN10nQOVNAI100${prototype}...")
    endif()
endforeach()

# The compiler's own libraries have plain names too.
list(FILTER symbols INCLUDE REGEX "^(pthread|sem|sched|clock)_")
if(symbols)
    message(SEND_ERROR "Unexpected exports: ${symbols}")
endif()
