# The main window's preview from a move of the track bar to the new frame painted, against
# the native ffmpeg decoding one frame at each position: part of the `benchmark` target, and
# alone `cmake --build <build> --target preview_seek_benchmark`.
add_executable(preview_seek_bench ${CMAKE_CURRENT_LIST_DIR}/PreviewSeekBench.cpp ${CMAKE_CURRENT_LIST_DIR}/InProcessStart.cpp)
target_link_libraries(preview_seek_bench PRIVATE converter_app)
add_form_resources(preview_seek_bench ${CONVERTER_FORMS})
add_framed_resources(preview_seek_bench)
add_custom_target(preview_seek_benchmark
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/preview_seek.sh ${CMAKE_BINARY_DIR}/bin ${WINE_RUN}
  DEPENDS preview_seek_bench env_file shipped_profiles shipped_skins
  USES_TERMINAL
  VERBATIM)
add_dependencies(benchmark preview_seek_benchmark)
