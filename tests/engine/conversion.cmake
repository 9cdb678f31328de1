# The conversion job: behaviour checked in-process under Wine, and files converted by the
# console driver read back by the native ffprobe and ffmpeg (check_conversion.py).
if(NOT TARGET engine OR NOT TARGET convertdriver)
  return()
endif()

set(conversion_dir ${CMAKE_CURRENT_LIST_DIR}/conversion)
converter_test(engine_conversion_tests engine
  SOURCES
    ${conversion_dir}/CodecEncoderObjectTest.cpp
    ${conversion_dir}/ConversionTestSupport.cpp
    ${conversion_dir}/ConvertJobTest.cpp
    ${conversion_dir}/FrameSizeTest.cpp
    ${conversion_dir}/ProfileKeysTest.cpp
  LIBS engine
  SERIAL
  TIMEOUT 300
  PROPERTIES FIXTURES_REQUIRED media_files)
add_dependencies(engine_conversion_tests shipped_profiles wmvenc rmenc)

# The driver's job lists (driver/JobList.h): their encodings, their lines and frames.
converter_test(engine_job_list_tests engine
  SOURCES ${conversion_dir}/JobListTest.cpp
  LIBS job_list)

# Output names the driver refuses, outputs given as folders, sources named as devices and a
# job under a double-byte code page. The script ends each of its three driver runs once it
# outlasts 120 s, saying which run (and job) hung; CTest's limit covers all three and Wine's
# start when no other test made it.
add_test(NAME engine.DriverOutputNames
  COMMAND ${TABLE_PYTHON} ${conversion_dir}/output_names_test.py ${WINE_RUN} $<TARGET_FILE:convertdriver>
          ${CMAKE_BINARY_DIR}/bin)
set_tests_properties(engine.DriverOutputNames PROPERTIES TIMEOUT 420 FIXTURES_REQUIRED media_files)

# The driver's text: job lists in every encoding (a name the code page holds converts under
# it, one it cannot hold is refused), and everything it prints in UTF-8, under code pages
# 1252 and 932. Six driver runs (4 to 5 s each on a loaded 8-core machine), each ended by
# the script once it outlasts 120 s; CTest's limit covers the six.
add_test(NAME engine.DriverText
  COMMAND ${TABLE_PYTHON} ${conversion_dir}/driver_text_test.py ${WINE_RUN} $<TARGET_FILE:convertdriver>
          ${CMAKE_BINARY_DIR}/bin)
set_tests_properties(engine.DriverText PROPERTIES TIMEOUT 780 FIXTURES_REQUIRED media_files)

# The conversion table: one test, engine.ConversionOutput, a row per check.
converter_table(engine.ConversionOutput ${conversion_dir}/check_conversion.py convertdriver
  PROPERTIES FIXTURES_REQUIRED media_files)
# engine_conversion_check(NAME SOURCE PROFILE [checks...] -- [driver options...]): one row.
function(engine_conversion_check name source profile)
  converter_table_row(engine.ConversionOutput ${name} ${source} ${profile} ${ARGN})
endfunction()

# Every shipped profile, through both decoders, into a file named with accented letters.
file(GLOB shipped_profiles CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/profiles/*.pf)
foreach(profile IN LISTS shipped_profiles)
  get_filename_component(profile_name ${profile} NAME)
  string(REGEX REPLACE "[^A-Za-z0-9]+" "_" id "${profile_name}")
  foreach(decoder builtin directshow)
    engine_conversion_check(${id}${decoder} bars_mpeg4_mp3.avi ${profile_name} "name=${accented_name}"
      -- --decoder ${decoder})
  endforeach()
endforeach()
# Tags with accented letters, read back as they were given, in every kind that carries tags.
foreach(profile "AVI MPEG-4 640x480" "MP4 H.264 640x480" "MOV MPEG-4 320x240" "3GP MPEG-4 320x240 AAC"
                "FLV 320x240")
  string(REGEX REPLACE "[^A-Za-z0-9]+" "_" id "${profile}")
  engine_conversion_check(AccentedTags_${id} bars_mpeg4_mp3.avi "${profile}.pf" -- ${accented_tags})
endforeach()

# A clip of 1.0 to 2.0 s lasts 1 s; tags reach the file.
engine_conversion_check(Clip_1_to_2 bars_mpeg4_mp3.avi "AVI MPEG-4 640x480.pf" duration=1.0
  -- --clip 1.0 2.0 --title "A clip")
engine_conversion_check(Clip_1_to_2_directshow bars_mpeg4_mp3.avi "MP4 H.264 640x480.pf" duration=1.0
  -- --decoder directshow --clip 1.0 2.0)
# The source size less the crop, made even.
engine_conversion_check(OddSourceSize odd_641x481.avi "AVI MPEG-4 Source Size.pf" noaudio --)
engine_conversion_check(OddSourceSizeCropped odd_641x481.avi "AVI MPEG-4 Source Size.pf" noaudio
  -- --crop 8 8 4 4 --decoder directshow)
# No audio in the output: asked for, or none in the source, in every kind; no video when the
# source has none.
foreach(profile "AVI MPEG-4 640x480" "MPEG-1 VCD PAL 352x288" "3GP MPEG-4 320x240 AAC" "MP4 H.264 640x480"
                "MOV MPEG-4 320x240" "FLV 320x240")
  string(REGEX REPLACE "[^A-Za-z0-9]+" "_" id "${profile}")
  engine_conversion_check(DisableAudio_${id} bars_mpeg4_mp3.avi "${profile}.pf" noaudio
    -- --disable-audio)
  engine_conversion_check(VideoOnly_${id} video_only.avi "${profile}.pf" noaudio --)
  engine_conversion_check(AudioOnly_${id} audio_only.wav "${profile}.pf" novideo --)
endforeach()
# The display aspect: the source's, scaled by the crop, or the typed one.
engine_conversion_check(Anamorphic anamorphic_720x480.mp4 "MP4 MPEG-4 320x240.pf" aspect=16:9 noaudio --)
engine_conversion_check(AnamorphicCropped anamorphic_720x480.mp4 "AVI MPEG-4 640x480.pf" aspect=4:3 noaudio
  -- --crop 90 90 0 0)
engine_conversion_check(AspectTyped anamorphic_720x480.mp4 "MP4 MPEG-4 320x240.pf" aspect=4:3 noaudio
  -- --aspect 4:3)
# The chosen audio stream of a file with two: its tone and its rate.
engine_conversion_check(SecondAudioStream two_streams.mkv ${conversion_dir}/KeepSourceAudio.pf
  tone=880 rate=22050 -- --streams 0 1)
engine_conversion_check(FirstAudioStream two_streams.mkv ${conversion_dir}/KeepSourceAudio.pf
  tone=440 rate=44100 -- --streams 0 0)
engine_conversion_check(NoAudioStreamChosen two_streams.mkv ${conversion_dir}/KeepSourceAudio.pf
  tone=440 rate=44100 -- --streams 0 -1 --decoder directshow)
# Stopped half a second into the source: nothing is left of the part written.
engine_conversion_check(StoppedEarly bars_mpeg4_mp3.avi "MPEG-2 DVD PAL 720x576.pf" stopped
  -- --stop-at 0.5)
engine_conversion_check(StoppedEarlyDirectShow bars_mpeg4_mp3.avi "MP4 H.264 640x480.pf" stopped
  -- --stop-at 0.5 --decoder directshow)
# H.264 in AVI (B-frames, so its first decoding time lies before zero): every audio chunk
# holds a frame and the header gives the audio the length it decodes to.
foreach(decoder builtin directshow)
  engine_conversion_check(AviH264AudioChunks_${decoder} bars_mpeg4_mp3.avi "AVI H.264 640x480.pf" avi_audio
    -- --decoder ${decoder})
endforeach()
# A source whose audio cannot be decoded (its Vorbis setup header damaged): without audio
# in the output it converts, every frame of its 2 s; with the audio asked for the job fails
# naming that stream alone (the video decodes), and the output it began is gone.
foreach(decoder builtin directshow)
  engine_conversion_check(UndecodableAudioLeftOut_${decoder} vorbis_setup_damaged.mkv "AVI MPEG-4 640x480.pf"
    noaudio duration=2.0 -- --disable-audio --decoder ${decoder})
  engine_conversion_check(UndecodableAudioAskedFor_${decoder} vorbis_setup_damaged.mkv "MP4 H.264 640x480.pf"
    failed removed "reported=The decoder cannot decode audio stream 1" -- --decoder ${decoder})
endforeach()
# Audio left out of sources whose audio outlasts their video (an MP4 and a Matroska file):
# the job completes with every frame, its end taken where the source's data ends.
foreach(source audio_longer.mp4 audio_longer.mkv)
  string(REGEX REPLACE "[^A-Za-z0-9]+" "_" id "${source}")
  engine_conversion_check(DisableAudio_${id} ${source} "MP4 H.264 640x480.pf" noaudio duration=2.0
    -- --disable-audio)
endforeach()
# Failures name their reason; an output that could not be written whole is not left.
engine_conversion_check(OutputPathIsAFolder bars_mpeg4_mp3.avi "AVI MPEG-4 640x480.pf" occupied failed
  "reported=The output path Z:" -- )
engine_conversion_check(OutputDiskFull moving_640x480_60s.avi "MP4 H.264 640x480.pf" fulldisk failed removed
  "reported=The disk of the output folder Z:" --)
engine_conversion_check(SourceCutShort truncated_mkv.mkv "AVI MPEG-4 640x480.pf" failed partial
  "reported=(cut short, damaged or still being written)" --)
# A run killed mid-job (its process ended as the system ends it) leaves no file under the
# output's name; run again, the job writes under that name, not beside the killed run's file.
foreach(profile "MP4 H.264 640x480" "AVI MPEG-4 640x480" "WMV 320x240 768 kbps" "RealMedia 176x144 120 kbps")
  string(REGEX REPLACE "[^A-Za-z0-9]+" "_" id "${profile}")
  engine_conversion_check(Killed_${id} bars_mpeg4_mp3.avi "${profile}.pf" killed=1.0 --)
  engine_conversion_check(KilledThenRunAgain_${id} bars_mpeg4_mp3.avi "${profile}.pf" killed=1.0 rerun --)
endforeach()
# An empty clip (its start at or after its end, or after the source's end) fails before
# anything is written.
engine_conversion_check(EmptyClipReversed bars_mpeg4_mp3.avi "MP4 H.264 640x480.pf" failed removed
  "reported=is empty: it starts at or after its end" -- --clip 2 1)
engine_conversion_check(EmptyClipAfterTheEnd bars_mpeg4_mp3.avi "AVI MPEG-4 640x480.pf" failed removed
  "reported=is empty: the source ends at" -- --clip 10 20)
# A profile that cannot be read, or holds a value the encoder does not know, fails the job
# naming the file, or the profile, the key and the value.
set(damaged_dir ${conversion_dir}/damaged)
foreach(row "Garbage it names no VideoFormat in [ProfileCommon]"
            "Empty it names no VideoFormat in [ProfileCommon]"
            "Missing it does not exist"
            "NonsenseFormat VideoFormat=NONSENSE is a format no encoder writes")
  string(REGEX MATCH "^([A-Za-z]+) (.*)$" row "${row}")
  set(file ${CMAKE_MATCH_1})
  set(reason ${CMAKE_MATCH_2})
  engine_conversion_check(DamagedProfile_${file} bars_mpeg4_mp3.avi ${damaged_dir}/${file}.pf failed removed
    "reported=${file}.pf cannot be read: ${reason}" --)
endforeach()
# shipped_profile_variant(NAME SHIPPED REGEX TEXT) writes the shipped profile as NAME.pf
# with each match of REGEX replaced by TEXT (with its lines ended by line feeds, which the
# profile reader takes as it takes the shipped files' CR LF).
set(damaged_shipped_dir ${CMAKE_CURRENT_BINARY_DIR}/damaged_profiles)
function(shipped_profile_variant name shipped regex text)
  set(source "${CMAKE_SOURCE_DIR}/data/profiles/${shipped}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
  file(READ "${source}" content)
  string(REGEX REPLACE "${regex}" "${text}" content "${content}")
  file(WRITE ${damaged_shipped_dir}/${name}.pf "${content}")
endfunction()
# A shipped profile damaged as a file is damaged by hand or on a disk: the job fails before
# the encoder opens, naming the profile file and the key it lacks, or the key and the value
# out of its range. damaged_shipped_profile(NAME SHIPPED REPORT REGEX TEXT) writes the
# variant and checks the report.
function(damaged_shipped_profile name shipped report regex text)
  shipped_profile_variant(${name} "${shipped}" "${regex}" "${text}")
  engine_conversion_check(DamagedShipped_${name} bars_mpeg4_mp3.avi ${damaged_shipped_dir}/${name}.pf failed
    removed "reported=${name}.pf) ${report}" --)
endfunction()
set(no_line "[^\n]*\n")
damaged_shipped_profile(MP4CutEmptyCodec "MP4 H.264 640x480.pf" "gives no MP4VideoCodec in [MP4Profile]"
  "MP4VideoCodec=.*" "MP4VideoCodec=")
damaged_shipped_profile(MP4NoCodecLine "MP4 H.264 640x480.pf" "gives no MP4VideoCodec in [MP4Profile]"
  "MP4VideoCodec=${no_line}" "")
damaged_shipped_profile(MP4NoSection "MP4 MPEG-4 320x240.pf" "has no [MP4Profile] section"
  "\\[MP4Profile\\].*" "")
damaged_shipped_profile(MOVNoCodecLine "MOV H.264 640x480.pf" "gives no MOVVideoCodec in [MOVProfile]"
  "MOVVideoCodec=${no_line}" "")
damaged_shipped_profile(MOVNoSection "MOV MPEG-4 320x240.pf" "has no [MOVProfile] section"
  "\\[MOVProfile\\].*" "")
damaged_shipped_profile(3GPNoCodecLine "3GP H.263 176x144 AMR.pf" "gives no VideoCodec in [3GPProfile]"
  "\nVideoCodec=${no_line}" "\n")
damaged_shipped_profile(3GPEmptyAudioCodec "3GP H.263 176x144 AMR.pf" "gives no AudioCodec in [3GPProfile]"
  "AudioCodec=0" "AudioCodec=")
damaged_shipped_profile(AVINoCodecLine "AVI MPEG-4 640x480.pf" "gives no AVIVideoCodec in [AVIProfile]"
  "AVIVideoCodec=${no_line}" "")
damaged_shipped_profile(MPEGNoSection "MPEG-2 DVD PAL 720x576.pf" "has no [MPEGProfile] section"
  "\\[MPEGProfile\\].*" "")
damaged_shipped_profile(WMVNoVersionLine "WMV 320x240 768 kbps.pf" "gives no WMV_Version in [WMVProfile]"
  "WMV_Version=${no_line}" "")
damaged_shipped_profile(RealNoSection "RealMedia 176x144 120 kbps.pf" "has no [RealProfile] section"
  "\\[RealProfile\\].*" "")
foreach(shipped "AVI MPEG-4 640x480" "MPEG-1 VCD PAL 352x288" "MP4 H.264 640x480" "MOV MPEG-4 320x240"
                "3GP MPEG-4 320x240 AAC" "FLV 320x240" "WMV 320x240 768 kbps" "RealMedia 320x240 450 kbps")
  string(REGEX REPLACE "[^A-Za-z0-9]+" "_" id "${shipped}")
  damaged_shipped_profile(NegativeWidth_${id} "${shipped}.pf" "holds Width=-640, out of its range 0 to 16384"
    "\nWidth=[0-9]+" "\nWidth=-640")
endforeach()
foreach(shipped "MP4 H.264 640x480" "FLV 320x240" "WMV 320x240 768 kbps" "RealMedia 176x144 120 kbps")
  string(REGEX REPLACE "[^A-Za-z0-9]+" "_" id "${shipped}")
  damaged_shipped_profile(ZeroFrameRate_${id} "${shipped}.pf" "holds FrameRate=0, out of its range above 0 to 1000"
    "FrameRate=[0-9.]+" "FrameRate=0")
endforeach()
damaged_shipped_profile(AbsurdFrameRate "AVI MPEG-4 640x480.pf"
  "holds FrameRate=250000, out of its range above 0 to 1000" "FrameRate=[0-9.]+" "FrameRate=250000")
damaged_shipped_profile(ZeroVideoBitrate "MPEG-1 VCD PAL 352x288.pf"
  "holds VideoBitrate=0, out of its range 1 to 1000000000" "\nVideoBitrate=[0-9]+" "\nVideoBitrate=0")
damaged_shipped_profile(NegativeAudioBitrate "MP4 MPEG-4 320x240.pf"
  "holds AudioBitrate=-128000, out of its range 0 to 1000000000" "AudioBitrate=" "AudioBitrate=-")
damaged_shipped_profile(HugeHeight "FLV 640x480.pf" "holds Height=48000, out of its range 0 to 16384"
  "Height=480" "Height=48000")
foreach(row "UnknownVideoCodec MP4VideoCodec=99" "WrappedVideoCodec MP4VideoCodec=259"
            "MalformedWidth Width=wide" "UnknownAviAudioCodec AVIAudioCodec=12")
  string(REPLACE " " ";" row "${row}")
  list(GET row 0 file)
  list(GET row 1 value)
  engine_conversion_check(DamagedProfile_${file} bars_mpeg4_mp3.avi ${damaged_dir}/${file}.pf failed removed
    "reported=holds ${value}, a value the encoder does not know" --)
endforeach()
# A size the encoder cannot take fails before the encoder begins, naming the key and the
# value; a size the kind cuts (H.264 to multiples of 16) is written cut and the completed
# job's report says so.
damaged_shipped_profile(MPEG2Height1 "MPEG-2 DVD PAL 720x576.pf"
  "holds Height=1 (cut to 0), a height MPEG-2 video cannot take: it takes heights of 2 to 16383, cut down to a multiple of 2 that is no multiple of 4096"
  "\nHeight=[0-9]+" "\nHeight=1")
shipped_profile_variant(H264_960x540 "MP4 H.264 640x480.pf" "\nWidth=[0-9]+(\r?\n)Height=[0-9]+"
  "\nWidth=960\\1Height=540")
engine_conversion_check(CutSize_H264_960x540 bars_mpeg4_mp3.avi ${damaged_shipped_dir}/H264_960x540.pf
  "reported=H.264: asked the encoder for 960x528 in place of 960x540, cut down to a multiple of 16" --)
# A phone clip held upright, stored on its side with a display matrix turning it back (by a
# quarter turn either way): written upright in three kinds, a size of 0 taking the upright
# size, with the source's marked corner at the top left and nothing turning it again.
shipped_profile_variant(MP4H264SourceSize "MP4 H.264 640x480.pf" "\nWidth=[0-9]+(\r?\n)Height=[0-9]+"
  "\nWidth=0\\1Height=0")
shipped_profile_variant(MPEG2SourceSize "MPEG-2 DVD PAL 720x576.pf" "\nWidth=[0-9]+(\r?\n)Height=[0-9]+"
  "\nWidth=0\\1Height=0")
foreach(turn 90 270)
  foreach(profile "${damaged_shipped_dir}/MP4H264SourceSize.pf" "AVI MPEG-4 Source Size.pf"
                  "${damaged_shipped_dir}/MPEG2SourceSize.pf")
    get_filename_component(id "${profile}" NAME_WE)
    string(REGEX REPLACE "[^A-Za-z0-9]+" "_" id "${id}")
    engine_conversion_check(Upright${turn}_${id} rotated_${turn}.mp4 "${profile}" noaudio size=352x640 upright --)
  endforeach()
endforeach()
engine_conversion_check(Upright180_DirectShow rotated_180.mp4 "AVI MPEG-4 Source Size.pf" noaudio size=352x640 upright
  -- --decoder directshow)
