# Skinned edits for values: the numeric edit (a number without step buttons), the link edit,
# the track edit with its drop-down bar, the time edit (a masked time of day), the date edit with its rules and drop-down, and the
# month calendar.
list(APPEND SKIN_CONTROLS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Skinctrls_DateEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skinctrls_DateText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skinctrls_DropDown.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skinctrls_MonthCalendar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skinctrls_NumericEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skinctrls_PasswordEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skinctrls_TimeEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skinctrls_TrackEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skinctrls_URLEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skinctrls_ValueEditClasses.cpp)

# The month calendar's step-button glyphs "SP_PRIORMONTH", "SP_NEXTMONTH", "SP_PRIORYEAR" and
# "SP_NEXTYEAR", drawn at configure time (no picture in the tree) as bitmap resources.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(calendar_pictures_dir ${CMAKE_CURRENT_BINARY_DIR}/calendar_pictures)
execute_process(COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_CURRENT_LIST_DIR}/make_calendar_pictures.py
                        ${calendar_pictures_dir} COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/make_calendar_pictures.py
             ${CMAKE_SOURCE_DIR}/skin/glyph_bitmaps.py)
set(calendar_pictures_rc "")
foreach(name SP_PRIORMONTH SP_NEXTMONTH SP_PRIORYEAR SP_NEXTYEAR)
  string(APPEND calendar_pictures_rc "${name} BITMAP \"${calendar_pictures_dir}/${name}.bmp\"\n")
endforeach()
file(CONFIGURE OUTPUT ${calendar_pictures_dir}/CalendarPictures.rc CONTENT "${calendar_pictures_rc}")
enable_language(RC)
add_library(skin_calendar_pictures OBJECT ${calendar_pictures_dir}/CalendarPictures.rc)
list(APPEND SKIN_CONTROLS_OBJECTS skin_calendar_pictures)
