# The main menu in a skinned caption on real skinned dialogs: item layout and faces by
# pixel, hiding for lack of room, the Alt hot keys, the menu key with the arrows, Return
# and Escape by real input, the pointer along the items, and menus linked to buttons;
# the main-menu bar: layout and faces, overflow marker, clicks, keys, system buttons,
# merging and the skinned band.
converter_test(skin_mainmenus_tests skin
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/mainmenus/MainMenusTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainmenus/MainMenuBarTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menus/MenuFixture.cpp
  LIBS skin_form skin_test_support window_test_support
  SERIAL TIMEOUT 300)
