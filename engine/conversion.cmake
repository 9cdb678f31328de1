# Video conversion: the frame sizes the kinds write, the encoder objects, the conversion job with its stream choice and the
# encoder plug-in wrappers of the run.
list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Videoframesize.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Videoratecontrol.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Encoderobject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Codecencoderobjects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Convertjob.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Encoderwrappers.cpp)
list(APPEND ENGINE_LIBS classlib_windowing)
