# Test programs are Windows programs run under Wine by the build tree's wrapper, which
# starts Xvfb, a persistent wineserver and the prefix on first use.
enable_testing()

# converter_wine_wrapper(PATH STATE_DIR): a wrapper script running a Windows program under
# the Wine environment kept in STATE_DIR.
function(converter_wine_wrapper path state)
  file(WRITE ${path}.tmp
    "#!/bin/sh\nexport TARGET_ARCH=${TARGET_ARCH}\nexec \"${CMAKE_SOURCE_DIR}/scripts/wine-run\" --state \"${state}\" \"$@\"\n")
  file(COPY_FILE ${path}.tmp ${path} ONLY_IF_DIFFERENT)
  file(REMOVE ${path}.tmp)
  file(CHMOD ${path} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()

set(WINE_STATE_DIR ${CMAKE_BINARY_DIR}/wine)
set(WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
converter_wine_wrapper(${WINE_RUN} ${WINE_STATE_DIR})
set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE_RUN})

# Programs that need a display to themselves (focus, activation, screen reads) are spread
# over displays 1 to CONVERTER_TEST_DISPLAYS, each a Wine environment of its own (prefix,
# wineserver, Xvfb) in wine-display<N>/ with the wrapper wine-run-display<N>. Each program
# always gets the same display, and the programs of one display run one at a time (CTest
# lock display<N>). Display 0, the tree's own environment, is shared by every other
# program, side by side: a window one of them shows takes the foreground there, so no
# program that needs a display to itself runs on it (a test of its own that needs display 0
# through WINE_RUN takes the lock display0, which orders it only among such tests).
# wine-displays lists the environments for scripts/test, which starts them while the tree
# builds and stops them at the end. Programs with a display of their own mostly wait on
# timers, fades and the X server (a tenth or so of a core each), so even a 2-core machine
# runs four of them side by side.
set(CONVERTER_TEST_DISPLAYS 4 CACHE STRING
    "Displays of their own over which the tests needing one are spread (0: all on display 0)")
set(display_states ${WINE_STATE_DIR})
if(CONVERTER_TEST_DISPLAYS GREATER 0)
  foreach(display RANGE 1 ${CONVERTER_TEST_DISPLAYS})
    converter_wine_wrapper(${CMAKE_BINARY_DIR}/wine-run-display${display}
                           ${CMAKE_BINARY_DIR}/wine-display${display})
    list(APPEND display_states ${CMAKE_BINARY_DIR}/wine-display${display})
  endforeach()
endif()
list(JOIN display_states "\n" display_states)
file(WRITE ${CMAKE_BINARY_DIR}/wine-displays "${display_states}\n")
set_property(GLOBAL PROPERTY converter_display_programs 0)

# converter_display_slot(LOCK WRAPPER): the display (CTest lock name and Wine wrapper) of the
# next program that needs one to itself, in turn.
function(converter_display_slot lock_var wrapper_var)
  get_property(programs GLOBAL PROPERTY converter_display_programs)
  if(CONVERTER_TEST_DISPLAYS GREATER 0)
    math(EXPR display "1 + ${programs} % ${CONVERTER_TEST_DISPLAYS}")
  else()
    set(display 0)
  endif()
  math(EXPR programs "${programs} + 1")
  set_property(GLOBAL PROPERTY converter_display_programs ${programs})
  set(${lock_var} display${display} PARENT_SCOPE)
  if(display EQUAL 0)
    set(${wrapper_var} ${WINE_RUN} PARENT_SCOPE)
  else()
    set(${wrapper_var} ${CMAKE_BINARY_DIR}/wine-run-display${display} PARENT_SCOPE)
  endif()
endfunction()

# Each test program runs all its cases in one Wine process (starting Wine costs far more
# than most cases): one CTest test per program.
# The runner names a failing, hanging or crashing case in the log, counts every case by its
# only run (the cases after one that ended its process run in a further process), keeps
# GoogleTest's XML reports in test-reports/ and writes the counts that scripts/test sums up.
set(TEST_REPORT_DIR ${CMAKE_BINARY_DIR}/test-reports)
set(TEST_RUNNER ${CMAKE_SOURCE_DIR}/tests/support/run_gtest.sh)

# converter_default(VARIABLE VALUE): VALUE where the caller gave VARIABLE none.
macro(converter_default variable value)
  if(NOT ${variable})
    set(${variable} ${value})
  endif()
endmacro()

# converter_test_main(SOURCE VARIABLE): the object library holding the main() in SOURCE,
# compiled once for every test program sharing it. It sees the project's headers by their
# paths from the source root and links nothing a program does not link anyway (an object
# library hands its link dependencies on to every program using it).
function(converter_test_main source variable)
  file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${source})
  string(MAKE_C_IDENTIFIER "test_entry_${path}" library)
  if(NOT TARGET ${library})
    add_library(${library} OBJECT ${source})
    target_include_directories(${library} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${library} PRIVATE test_support thirdparty::gtest)
  endif()
  set(${variable} ${library} PARENT_SCOPE)
endfunction()

# converter_test(NAME PREFIX SOURCES... [LIBS ...] [SERIAL] [TIMEOUT s]
#                [PROGRAM_TIMEOUT s] [MAIN source] [PROPERTIES name value ...])
# Builds one GoogleTest program, registered as the CTest test PREFIX.<program> (PREFIX is
# the top folder under test: classlib, media, engine, ...; a program name starting with
# "PREFIX_" drops that start).
# TIMEOUT: seconds one case may run before it is named and its process ended (default 120).
# PROGRAM_TIMEOUT: seconds for the whole program (default 1800).
# SERIAL: the tests need a display to themselves (focus, activation, screen reads); the
# program gets one of the test displays.
# PROPERTIES: further CTest properties (e.g. FIXTURES_REQUIRED).
function(converter_test name prefix)
  cmake_parse_arguments(arg "SERIAL" "TIMEOUT;PROGRAM_TIMEOUT;MAIN"
                        "SOURCES;LIBS;PROPERTIES" ${ARGN})
  converter_default(arg_TIMEOUT 120)
  converter_default(arg_PROGRAM_TIMEOUT 1800)
  converter_default(arg_MAIN ${CMAKE_SOURCE_DIR}/tests/support/test_main.cpp)
  converter_test_main(${arg_MAIN} main_objects)
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${main_objects} ${arg_LIBS} test_support thirdparty::gtest)

  string(REGEX REPLACE "^${prefix}_" "" short ${name})
  set(props TIMEOUT ${arg_PROGRAM_TIMEOUT} ${arg_PROPERTIES})
  set(wine_run ${WINE_RUN})
  if(arg_SERIAL)
    converter_display_slot(display_lock wine_run)
    list(APPEND props RESOURCE_LOCK ${display_lock})
  endif()
  add_test(NAME ${prefix}.${short}
    COMMAND bash ${TEST_RUNNER} ${wine_run} $<TARGET_FILE:${name}> ${TEST_REPORT_DIR}
            ${prefix}.${short} ${arg_TIMEOUT}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  set_tests_properties(${prefix}.${short} PROPERTIES ${props})
endfunction()

# A table of output checks as one CTest test (tests/support/run_table.py): each row converts
# with a console program under Wine and the checker reads the output back natively. The
# program runs the rows' jobs as job lists (one Wine start per worker, not per row); the
# rows are checked in parallel and reported by name (TEST.ROW) in the log and in
# test-reports/TEST.xml.
#
# converter_table(TEST CHECKER PROGRAM [TIMEOUT s] [PROGRAM_TIMEOUT s] [PROPERTIES ...])
# TEST is the CTest name (PREFIX.Table), CHECKER the Python module with the rows' jobs() and
# verify(), PROGRAM the console program's target (it must run `--jobs LIST`).
# TIMEOUT: seconds one job may run before its row is named and its process ended (default
# 300). PROGRAM_TIMEOUT: seconds for the whole table (default 1800).
# Rows are added afterwards with converter_table_row(TEST ROW ARGS...).
set(TABLE_RUNNER ${CMAKE_SOURCE_DIR}/tests/support/run_table.py)
find_program(TABLE_PYTHON NAMES python3 REQUIRED)
function(converter_table test checker program)
  cmake_parse_arguments(arg "" "TIMEOUT;PROGRAM_TIMEOUT" "PROPERTIES" ${ARGN})
  converter_default(arg_TIMEOUT 300)
  converter_default(arg_PROGRAM_TIMEOUT 1800)
  set(rows ${CMAKE_BINARY_DIR}/tables/${test}.rows)
  file(WRITE ${rows} "")
  add_test(NAME ${test}
    COMMAND ${TABLE_PYTHON} ${TABLE_RUNNER} --checker ${checker} --rows ${rows}
            --program $<TARGET_FILE:${program}> --wine-run ${WINE_RUN} --bin ${CMAKE_BINARY_DIR}/bin
            --reports ${TEST_REPORT_DIR} --test ${test} --row-timeout ${arg_TIMEOUT})
  # A table runs as many workers as there are cores: tables take turns, or two at once would
  # ask twice the machine of it and slow every program beside them.
  set_tests_properties(${test} PROPERTIES TIMEOUT ${arg_PROGRAM_TIMEOUT} RESOURCE_LOCK output_tables
                                          ${arg_PROPERTIES})
endfunction()

# converter_table_row(TEST ROW ARGS...): one row of the table TEST, named ROW (unique in the
# table), with the checker's arguments (empty ones kept).
function(converter_table_row test row)
  list(JOIN ARGN "\t" fields)
  file(APPEND ${CMAKE_BINARY_DIR}/tables/${test}.rows "${row}\t${fields}\n")
endfunction()
