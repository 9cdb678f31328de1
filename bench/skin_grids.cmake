# The skinned string grid against the class library's plain list view (part of
# skin_benchmark): 100,000 filled rows moved by Page Downs, thumb positions and line steps,
# each repainted. The quick run (100 rows, few steps) is a test that checks only that the
# benchmark runs. The "grid" look is the test skin's (tests/skin/support, defined later).
if(TARGET skin_shell)
  add_executable(skin_grids_bench ${CMAKE_CURRENT_LIST_DIR}/SkinGridsBench.cpp)
  target_link_libraries(skin_grids_bench PRIVATE skin_shell skin_controls skin_test_support)
  add_custom_target(skin_grids_bench_run
    COMMAND ${WINE_RUN} $<TARGET_FILE:skin_grids_bench>
    DEPENDS skin_grids_bench
    USES_TERMINAL
    VERBATIM)
  add_dependencies(skin_benchmark skin_grids_bench_run)
  add_test(NAME skin.GridsBench.QuickRun COMMAND ${BENCH_QUICK_RUN} $<TARGET_FILE:skin_grids_bench> 100
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  set_tests_properties(skin.GridsBench.QuickRun PROPERTIES TIMEOUT 300 RESOURCE_LOCK display0)
endif()
