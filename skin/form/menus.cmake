# The form's menus: the menu controller and the popup routines, the open-menu bookkeeping
# with the application hook, the main menu in the caption, the system and tray menus, the shortcuts and menu keys.
list(APPEND SKIN_FORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Formskinner_MainMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Formskinner_Menus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Formskinner_ShortCuts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Formskinner_SystemMenu.cpp)
# The main-menu bar and its items and buttons.
list(APPEND SKIN_FORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Skinmainmenubar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skinmainmenubar_Objects.cpp)
# MDI frames and children, and the MDI tab bar.
list(APPEND SKIN_FORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Formskinner_MDI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skinmditabsbar.cpp)
