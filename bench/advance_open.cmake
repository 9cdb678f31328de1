# Opening the advanced job settings dialog from a double click on a job of converter.exe:
# part of the `benchmark` target, and alone `cmake --build <build> --target advance_open_benchmark`.
# The benchmarks that drive the staged program share their steps (StagedJob).
add_library(staged_job_bench_support STATIC ${CMAKE_CURRENT_LIST_DIR}/StagedJob.cpp)
target_include_directories(staged_job_bench_support PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(staged_job_bench_support PUBLIC program_test_support)
add_executable(advance_open_bench ${CMAKE_CURRENT_LIST_DIR}/AdvanceOpenBench.cpp)
target_link_libraries(advance_open_bench PRIVATE staged_job_bench_support painted_window_bench_support)
set(advance_open_clip ${CMAKE_BINARY_DIR}/bin/bench/clip_640x360_20s.avi)
add_custom_target(advance_open_benchmark
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/bench_clip.sh ${advance_open_clip} 640x360 20
  COMMAND ${WINE_RUN} $<TARGET_FILE:advance_open_bench> Z:${advance_open_clip}
  DEPENDS advance_open_bench converter_program driverhook
  USES_TERMINAL
  VERBATIM)
add_dependencies(benchmark advance_open_benchmark)
