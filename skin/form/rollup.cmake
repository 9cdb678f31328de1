# Roll-up and minimising to the notification area, the notification-area icon, and the
# links of a control's window-procedure chain.
list(APPEND SKIN_FORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Formskinner_RollUp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Formskinner_Tray.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sptrayicon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Spwindowproclink.cpp)
