# Audio conversion: the presets and schemes, the plug-in host with its tag object and
# resampler container. The settings dialogs are the program's (app/), registered per kind.
list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Audiopresets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Encoderplugin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Resamplecontainer.cpp)
list(APPEND ENGINE_LIBS mcresample)
