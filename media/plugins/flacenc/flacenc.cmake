# The MD5 signature of the samples, taken on the decoding thread.
list(APPEND flacenc_SOURCES ${CMAKE_CURRENT_LIST_DIR}/Md5Digest.cpp)
list(APPEND flacenc_LIBS bcrypt)
