# The skinned grids (Skingrids: model, geometry, extents, painting, scrolling, keys, mouse,
# in-place editor, draw and string grid, form resources) and the sparse lists
# behind the string grid's cells.
list(APPEND SKIN_SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Skingrids.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skingrids_Classes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skingrids_DrawGrid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skingrids_Editor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skingrids_Extents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skingrids_Geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skingrids_Input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skingrids_Mouse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skingrids_Paint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skingrids_Scroll.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skingrids_StringGrid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sparselists.cpp)
