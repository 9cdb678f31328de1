# The file path routines and the skinned drive, directory, file and filter boxes in fixture
# folders the cases make (the current directory is put back after each case), also placed
# by a form resource. The drives lock is shared with every test reading the drives.
converter_test(skin_filectrls_tests skin
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/filectrls/FileCtrlsFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/filectrls/PathsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/filectrls/FileListTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/filectrls/DirListTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/filectrls/DriveBoxTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/filectrls/FileCtrlsFormTest.cpp
  LIBS skin_shell window_test_support classlib_formres
  MAIN ${CMAKE_CURRENT_LIST_DIR}/filectrls/filectrls_main.cpp)
add_form_resources(skin_filectrls_tests ${CMAKE_CURRENT_LIST_DIR}/filectrls/FileCtrlsForm.form)
set_property(TEST skin.filectrls_tests APPEND PROPERTY RESOURCE_LOCK drives)
