# The conversion through the converter's windows against the console driver's: part of the
# `benchmark` target, and alone `cmake --build <build> --target gui_conversion_benchmark`.
# It drives the staged program with the tests' program driver (tests/support).
add_executable(gui_conversion_bench ${CMAKE_CURRENT_LIST_DIR}/GuiConversionBench.cpp)
target_link_libraries(gui_conversion_bench PRIVATE staged_job_bench_support)
set(gui_bench_clip ${CMAKE_BINARY_DIR}/bin/bench/clip_1280x720_30s.avi)
set(gui_bench_short_clip ${CMAKE_BINARY_DIR}/bin/bench/clip_1280x720_2s.avi)
add_custom_target(gui_conversion_benchmark
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/bench_clip.sh ${gui_bench_clip}
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/bench_clip.sh ${gui_bench_short_clip} 1280x720 2
  COMMAND ${WINE_RUN} $<TARGET_FILE:gui_conversion_bench> Z:${gui_bench_clip} Z:${gui_bench_short_clip}
  DEPENDS gui_conversion_bench converter_program convertdriver driverhook
  USES_TERMINAL
  VERBATIM)
add_dependencies(benchmark gui_conversion_benchmark)
