# The media probe and the two decoders over the generated media and the real libraries.
converter_test(engine_decoding_tests engine
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/decoding/VideoInfoReaderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/decoding/DecodersTest.cpp
  LIBS engine decoding_test_support
  TIMEOUT 300
  PROPERTIES FIXTURES_REQUIRED decoding_media)

# The codec library's interface version, checked at start: the real library and a stand-in
# answering another version.
add_library(othercodecversion SHARED ${CMAKE_CURRENT_LIST_DIR}/decoding/OtherCodecVersion.cpp)
set_target_properties(othercodecversion PROPERTIES PREFIX "" OUTPUT_NAME othercodecversion)
target_link_libraries(othercodecversion PRIVATE media_contracts)
if(TARGET_ARCH STREQUAL "i686")
  target_link_options(othercodecversion PRIVATE -Wl,--kill-at)
endif()
converter_test(engine_codec_version_tests engine
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/decoding/CodecLibraryVersionTest.cpp
  LIBS engine)
add_dependencies(engine_codec_version_tests othercodecversion)
