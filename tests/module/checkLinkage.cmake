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

# The compiler's own libraries have plain names too.
list(FILTER symbols INCLUDE REGEX "^(pthread|sem|sched|clock)_")
if(symbols)
    message(SEND_ERROR "Unexpected exports: ${symbols}")
endif()
