# The skinned file and folder dialogs placed by a form resource, and run modally and driven with real input inside
# Execute, on fixture folders the cases make and the generated test skin (serial: focus
# and real input).
converter_test(skin_dialogs_tests skin
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/DialogsFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/DialogsFormTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/FileNamesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/GlyphsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/OpenDialogTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/PictureDialogTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/PicturePaneTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/PreviewDialogTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/SelectDirectoryTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/SkinDialogTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/SkinPreviewTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/SoundBarTest.cpp
  LIBS skin_shell skin_test_support window_test_support classlib_formres
  MAIN ${CMAKE_CURRENT_LIST_DIR}/dialogs/dialogs_main.cpp
  SERIAL)
add_form_resources(skin_dialogs_tests ${CMAKE_CURRENT_LIST_DIR}/dialogs/DialogsForm.form)
