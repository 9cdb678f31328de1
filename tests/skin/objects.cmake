# Skin objects and the pointer on real skinned forms: object clicks, faces, hover and
# morphing, hints, hit tests, caption buttons, window states, dragging and magnetic edges,
# the roll-up, minimising to the notification area and the notification-area icon, and
# the tab stops that bring the button objects within reach of the keyboard.
converter_test(skin_objects_tests skin
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/form/FormObjectsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/form/FormPointerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/form/FormRollUpTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/form/FormTabStopTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/form/TrayIconTest.cpp
  LIBS skin_form skin_test_support window_test_support
  SERIAL TIMEOUT 300)
