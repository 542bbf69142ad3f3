# Runs one recipe in a program folder of its own and compares what it printed with
# the expected file (see CMakeLists.txt in this folder).
foreach(var TOOL DATABASE RECIPE EXPECTED WORK)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "run_scenario.cmake needs -D${var}=...")
    endif()
endforeach()

# A fresh program folder each run, so that files a journey saves cannot leak into the next.
set(folder ${WORK}/program)
file(REMOVE_RECURSE ${folder})
file(MAKE_DIRECTORY ${folder}/Mechs)
file(COPY ${DATABASE} DESTINATION ${folder})
if(DEFINED FILES AND IS_DIRECTORY ${FILES})
    file(COPY ${FILES}/ DESTINATION ${folder})
endif()

# A run in another locale compares with the same expected output; the locale must exist,
# or the run would silently fall back to "C" and show nothing.
if(DEFINED LOCALE)
    execute_process(COMMAND locale -a OUTPUT_VARIABLE locales)
    string(REPLACE "UTF-8" "utf8" wanted "${LOCALE}")
    string(FIND "${locales}" "${wanted}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the locale ${LOCALE} is not generated; scripts/setup makes it")
    endif()
    set(ENV{LC_ALL} ${LOCALE})
    set(ENV{LANG} ${LOCALE})
endif()

execute_process(
    COMMAND ${TOOL} run ${RECIPE} --folder ${folder}
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    RESULT_VARIABLE status)

set(actual "${out}")
if(NOT err STREQUAL "")
    string(REGEX REPLACE "\n$" "" err "${err}")
    string(REPLACE "\n" "\nstderr: " err "${err}")
    string(APPEND actual "stderr: ${err}\n")
endif()
string(APPEND actual "exit: ${status}\n")

if(UPDATE)
    file(WRITE ${EXPECTED} "${actual}")
    message(STATUS "wrote ${EXPECTED}")
    return()
endif()

if(NOT EXISTS ${EXPECTED})
    file(WRITE ${WORK}/actual "${actual}")
    message(FATAL_ERROR "no expected output ${EXPECTED}; this run printed ${WORK}/actual")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
    file(WRITE ${WORK}/actual "${actual}")
    execute_process(COMMAND diff -u ${EXPECTED} ${WORK}/actual OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "the output differs from ${EXPECTED}:\n${difference}")
endif()
