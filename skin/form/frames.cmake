# The skin component of frames: the frame's skin background and its controls' skin data.
list(APPEND SKIN_FORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Formskinner_SkinFrame.cpp)
