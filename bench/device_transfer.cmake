# The device transfer's copy to the player against CopyFileA of the same 200 MB file:
# `cmake --build <build> --target device_transfer_benchmark` links drive P: of the build's
# Wine environment to a folder holding "MP_ROOT" for the run (as the tests do).
add_executable(device_transfer_bench ${CMAKE_CURRENT_LIST_DIR}/DeviceTransferBench.cpp)
target_link_libraries(device_transfer_bench PRIVATE converter_app)
add_form_resources(device_transfer_bench ${CONVERTER_FORMS})
add_framed_resources(device_transfer_bench)
set(device_bench_stick ${CMAKE_BINARY_DIR}/test-trees/device-bench-stick)
set(device_bench_drive ${CMAKE_SOURCE_DIR}/tests/app/device/test_drive.sh)
add_custom_target(device_transfer_benchmark
  COMMAND ${CMAKE_COMMAND} -E env TARGET_ARCH=${TARGET_ARCH}
          ${device_bench_drive} link ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/wine P ${device_bench_stick}
  COMMAND ${WINE_RUN} $<TARGET_FILE:device_transfer_bench> P 200
  COMMAND ${CMAKE_COMMAND} -E env TARGET_ARCH=${TARGET_ARCH}
          ${device_bench_drive} unlink ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/wine P ${device_bench_stick}
  DEPENDS device_transfer_bench env_file
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin
  USES_TERMINAL
  VERBATIM)
