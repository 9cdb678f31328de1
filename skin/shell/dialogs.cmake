# The skinned file and folder dialogs (Spskindialogs), with the seven glyphs of their tool
# buttons drawn at configure time as bitmap resources.
list(APPEND SKIN_SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Spskindialogs_Classes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Spskindialogs_Component.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Spskindialogs_DialogEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Spskindialogs_FileNames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Spskindialogs_OpenDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Spskindialogs_PictureDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Spskindialogs_PicturePane.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Spskindialogs_PreviewDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Spskindialogs_SelectDir.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Spskindialogs_Shared.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Spskindialogs_SkinDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Spskindialogs_SkinPreview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Spskindialogs_SoundBar.cpp)
list(APPEND SKIN_SHELL_LIBS skin_form)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(dialog_glyphs_dir ${CMAKE_CURRENT_BINARY_DIR}/dialog_glyphs)
execute_process(COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_CURRENT_LIST_DIR}/make_dialog_glyphs.py
                        ${dialog_glyphs_dir} COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/make_dialog_glyphs.py
             ${CMAKE_SOURCE_DIR}/skin/glyph_bitmaps.py)
set(dialog_glyphs_rc "")
foreach(name SP_BACK SP_UP SP_NEWFOLDER SP_LVSTYLE SP_STRETCH SP_PLAY SP_STOP)
  string(APPEND dialog_glyphs_rc "${name} BITMAP \"${dialog_glyphs_dir}/${name}.bmp\"\n")
endforeach()
file(CONFIGURE OUTPUT ${dialog_glyphs_dir}/DialogGlyphs.rc CONTENT "${dialog_glyphs_rc}")
enable_language(RC)
add_library(skin_dialog_glyphs OBJECT ${dialog_glyphs_dir}/DialogGlyphs.rc)
list(APPEND SKIN_SHELL_OBJECTS skin_dialog_glyphs)
