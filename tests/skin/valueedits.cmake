# Skinned value edits on the display: the numeric, link, track, time and date edits (typing,
# bounds, leaving, drop-downs placed and closed), the date rules and the month calendar, also read from a form resource.
converter_test(skin_valueedits_tests skin
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/menus/MenuFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edits/EditsFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/valueedits/CalendarTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/valueedits/DateEditTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/valueedits/DateTextTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/valueedits/NumericEditTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/valueedits/PasswordEditTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/valueedits/TimeEditTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/valueedits/TrackEditTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/valueedits/URLEditTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/valueedits/ValueEditsFormTest.cpp
  LIBS skin_test_support skin_controls window_test_support
  SERIAL TIMEOUT 300)
add_form_resources(skin_valueedits_tests ${CMAKE_CURRENT_LIST_DIR}/valueedits/ValueEditsForm.form)
target_include_directories(skin_valueedits_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/menus ${CMAKE_CURRENT_LIST_DIR}/edits)
