# The converter's start-up against an empty form skinned with the main skin, each the
# median of five starts: `cmake --build <build> --target startup_benchmark` (Wine's drive Z:
# is the host's root folder).
add_executable(startup_bench ${CMAKE_CURRENT_LIST_DIR}/StartupBench.cpp)
target_link_libraries(startup_bench PRIVATE skin_form painted_window_bench_support staged_job_bench_support)
add_custom_target(startup_benchmark
  COMMAND ${WINE_RUN} $<TARGET_FILE:startup_bench> Z:$<TARGET_FILE:converter>
          Z:${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Skin/Quorin/MainSkin.ini
  DEPENDS startup_bench converter_program
  USES_TERMINAL
  VERBATIM)
