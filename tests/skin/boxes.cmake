# The skinned list box on the display: the row, column and horizontal bars mirroring the
# inner list, wheel and keys, the forwarded events, item faces in both looks, images and
# tab stops, the caption strip and the height for a number of rows; the check list box;
# the font, font-size and colour boxes. The colour controls: conversions, grids, the
# colour dialog driven while shown and the colour buttons.
converter_test(skin_boxes_tests skin
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/controls/SkinControlsFixtures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ranges/RangesFixtures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/boxes/ListBoxFixtures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/boxes/ListBoxTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/boxes/ListBoxSkinTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/boxes/ListBoxItemsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/boxes/ListBoxCaptionTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/boxes/ListBoxFormTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/boxes/CheckListBoxTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/boxes/FontColorBoxTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/colors/ColorFixtures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/colors/ColorValueTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/colors/ColorGridTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/colors/ColorDialogTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/colors/ColorButtonTest.cpp
  LIBS skin_boxes skin_test_support window_test_support classlib_formres
  SERIAL TIMEOUT 180)
target_include_directories(skin_boxes_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controls ${CMAKE_CURRENT_LIST_DIR}/ranges
                                                    ${CMAKE_CURRENT_LIST_DIR}/colors)
add_form_resources(skin_boxes_tests ${CMAKE_CURRENT_LIST_DIR}/boxes/ListBoxForm.form)

# The skinned combo boxes: the drop-down list with real mouse input and keys, type-ahead
# and completion, the faces in both looks, the translucent list's fade, the image and
# most-recently-used combo boxes, the check combo box and a form resource.
converter_test(skin_combos_tests skin
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/controls/SkinControlsFixtures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/boxes/ComboBoxFixtures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/boxes/ComboBoxTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/boxes/ComboBoxEditTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/boxes/ComboBoxFaceTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/boxes/ComboBoxFadeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/boxes/ComboBoxExTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/boxes/CheckComboBoxTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/boxes/ComboBoxFormTest.cpp
  LIBS skin_boxes skin_test_support window_test_support classlib_formres
  SERIAL TIMEOUT 120)
target_include_directories(skin_combos_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controls)
add_form_resources(skin_combos_tests ${CMAKE_CURRENT_LIST_DIR}/boxes/ComboBoxForm.form)
