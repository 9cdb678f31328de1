# Skinned memos (framed and plain, with external skinned scroll bars) and the skinned
# scroll box.
list(APPEND SKIN_CONTROLS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Skinctrls_Memo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skinctrls_MemoClasses.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skinctrls_MemoPaint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skinctrls_ScrollBox.cpp)
