# The shell file list reading and sorting a folder of 5,000 files against a bare walk of
# the shell's enumeration (part of skin_benchmark). The quick run (a few files) is a test
# that checks only that the benchmark runs.
if(TARGET skin_shell)
  add_executable(shell_list_bench ${CMAKE_CURRENT_LIST_DIR}/ShellListBench.cpp)
  target_link_libraries(shell_list_bench PRIVATE skin_shell)
  add_custom_target(shell_list_bench_run
    COMMAND ${WINE_RUN} $<TARGET_FILE:shell_list_bench>
    DEPENDS shell_list_bench
    USES_TERMINAL
    VERBATIM)
  add_dependencies(skin_benchmark shell_list_bench_run)
  add_test(NAME skin.ShellListBench.QuickRun COMMAND ${BENCH_QUICK_RUN} $<TARGET_FILE:shell_list_bench> 20
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  set_tests_properties(skin.ShellListBench.QuickRun PROPERTIES TIMEOUT 300 RESOURCE_LOCK display0)
endif()
