# The shell controls' unit: namespace items, details, context menus, the change notifier,
# the folder tree, the file list and the drive and folder boxes, in folders the cases
# make (menus show real windows: serial).
converter_test(skin_shell_tests skin
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/shell/ShellFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/ItemIDsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/RootsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/ItemsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/DetailsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/MenusTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/NotifierTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/TreeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/ListTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/ComboTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/LinksTest.cpp
  LIBS skin_shell window_test_support
  MAIN ${CMAKE_CURRENT_LIST_DIR}/shell/shell_main.cpp
  SERIAL)
# The drive box is checked against the drive list: no drive comes or goes meanwhile.
set_property(TEST skin.shell_tests APPEND PROPERTY RESOURCE_LOCK drives)
