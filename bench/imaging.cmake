# The bitmap library and the PNG pictures against libpng, FFmpeg's PNG codec and libswscale,
# linked into the same program. `cmake --build <build> --target imaging_benchmark` makes
# the inputs once (bin/bench/imaging) and prints the times, ratios and target lines; the
# quick mode runs every case once on small inputs of its own as imaging.BenchmarkQuick.
add_executable(imaging_bench ${CMAKE_CURRENT_LIST_DIR}/ImagingBench.cpp)
string(TOUPPER "${CMAKE_BUILD_TYPE}" imaging_bench_config)
target_compile_definitions(imaging_bench PRIVATE
  "IMAGING_BENCH_FLAGS=\"${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} ${CMAKE_SYSTEM_PROCESSOR} ${CMAKE_BUILD_TYPE}: ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${imaging_bench_config}}\"")
target_link_libraries(imaging_bench PRIVATE imaging thirdparty::ffmpeg thirdparty::png)

add_custom_target(imaging_benchmark
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/imaging_bench.sh ${CMAKE_BINARY_DIR}/bin ${WINE_RUN} $<TARGET_FILE:imaging_bench>
  DEPENDS imaging_bench
  USES_TERMINAL
  VERBATIM)

add_test(NAME imaging.BenchmarkQuick COMMAND ${BENCH_QUICK_RUN} $<TARGET_FILE:imaging_bench> --quick)
set_tests_properties(imaging.BenchmarkQuick PROPERTIES TIMEOUT 300)
