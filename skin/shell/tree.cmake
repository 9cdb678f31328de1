# The shell folder tree.
list(APPEND SKIN_SHELL_SOURCES ${CMAKE_CURRENT_LIST_DIR}/Spskinshellctrls_Tree.cpp)
