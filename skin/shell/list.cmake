# The shell file list and the shell drive and folder combo boxes.
list(APPEND SKIN_SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Spskinshellctrls_Combo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Spskinshellctrls_List.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Spskinshellctrls_ListColumns.cpp)
