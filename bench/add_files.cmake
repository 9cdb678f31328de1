# Adding many files: the program's own analysis of 500 generated short sources on one worker
# and on all: `cmake --build <build> --target add_files_benchmark` (Wine's drive Z: is the
# host's root folder).
add_executable(add_files_bench ${CMAKE_CURRENT_LIST_DIR}/AddFilesBench.cpp ${CMAKE_CURRENT_LIST_DIR}/InProcessStart.cpp)
target_link_libraries(add_files_bench PRIVATE converter_app)
add_form_resources(add_files_bench ${CONVERTER_FORMS})
add_framed_resources(add_files_bench)
set(add_files_sources ${CMAKE_BINARY_DIR}/bin/bench/add-files)
add_custom_target(add_files_benchmark
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/add_files_sources.sh ${add_files_sources}
  COMMAND ${WINE_RUN} $<TARGET_FILE:add_files_bench> Z:${add_files_sources}
  DEPENDS add_files_bench env_file shipped_skins
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin
  USES_TERMINAL
  VERBATIM)
