# Skinned memos, the skinned scroll box and the skin frame component on the display:
# scroll state mirrored into skinned bars, the read-only filter and menu, text rectangles
# and blends painted into memory contexts, ranges from children, frame backgrounds and the
# hand-over of skin data to a frame's controls.
converter_test(skin_memos_tests skin
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/menus/MenuFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/memos/MemosFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/memos/MemoTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/memos/ScrollBoxTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/memos/SkinFrameTest.cpp
  LIBS skin_form skin_test_support skin_controls window_test_support
  SERIAL TIMEOUT 300)
target_include_directories(skin_memos_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/menus)
