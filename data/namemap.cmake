# The display names of the profiles' additional parameters, shipped as written.
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/PropertyNameMap.dat
  ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/PropertyNameMap.dat COPYONLY)
