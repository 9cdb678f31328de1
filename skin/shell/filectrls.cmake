# The file path routines and the skinned drive, directory, file and filter boxes
# (Spfilectrl), with their eight pictures drawn at configure time as bitmap resources.
list(APPEND SKIN_SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Spfilectrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Spfilectrl_Classes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Spfilectrl_DirList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Spfilectrl_DriveBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Spfilectrl_FileList.cpp)
list(APPEND SKIN_SHELL_LIBS skin_boxes mpr)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(file_pictures_dir ${CMAKE_CURRENT_BINARY_DIR}/file_pictures)
execute_process(COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_CURRENT_LIST_DIR}/make_file_pictures.py
                        ${file_pictures_dir} COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/make_file_pictures.py
             ${CMAKE_SOURCE_DIR}/skin/glyph_bitmaps.py)
set(file_pictures_rc "")
foreach(name SP_FLOPPY SP_HARD SP_NETWORK SP_CDROM SP_RAM SP_OPENFOLDER SP_CLOSEDFOLDER SP_CURRENTFOLDER)
  string(APPEND file_pictures_rc "${name} BITMAP \"${file_pictures_dir}/${name}.bmp\"\n")
endforeach()
file(CONFIGURE OUTPUT ${file_pictures_dir}/FilePictures.rc CONTENT "${file_pictures_rc}")
enable_language(RC)
add_library(skin_file_pictures OBJECT ${file_pictures_dir}/FilePictures.rc)
list(APPEND SKIN_SHELL_OBJECTS skin_file_pictures)
