# The video outputs at the edges of what the profile files' README gives: RealMedia at its
# sizes and rates, and the video's length at the lowest frame rates on every video kind.
# Both convert with the console driver and read the files back with the native ffprobe
# (conversion/check_conversion.py), on short clips of small pictures.
if(NOT COMMAND engine_conversion_check)
  return()
endif()

# RealMedia: a size or a rate the plug-in cannot write fails before anything is written,
# naming the keys; every other converts (at 0.5 fps too, and with frames kept within what a
# RealMedia packet holds at a rate near that bound).
converter_table(engine.RealMediaSizesAndRates ${conversion_dir}/check_conversion.py convertdriver
  PROPERTIES FIXTURES_REQUIRED media_files)
# real_edge(NAME REGEX TEXT ARGS...): "RealMedia 176x144 120 kbps" with REGEX replaced by TEXT.
function(real_edge name regex text)
  shipped_profile_variant(Real_${name} "RealMedia 176x144 120 kbps.pf" "${regex}" "${text}")
  converter_table_row(engine.RealMediaSizesAndRates ${name} bars_mpeg4_mp3.avi
    ${damaged_shipped_dir}/Real_${name}.pf ${ARGN})
endfunction()
set(real_size "\nWidth=[0-9]+(\r?\n)Height=[0-9]+")
real_edge(Size4096x2160 "${real_size}" "\nWidth=4096\\1Height=2160" failed removed
  "reported=holds Width=4096 and Height=2160, a size RealVideo 2 cannot take: it takes no picture of more than 9216 blocks of 16x16 pixels"
  --)
real_edge(Size2048x1152 "${real_size}" "\nWidth=2048\\1Height=1152" -- --clip 0 0.4)
real_edge(Size4x4 "${real_size}" "\nWidth=4\\1Height=4" -- --clip 0 0.4)
# The whole 3 s source at 0.5 fps: two frames (RealMedia times frames by their count).
real_edge(Rate0_5 "FrameRate=[0-9.]+" "FrameRate=0.5" length=4.0 --)
real_edge(Rate1000 "FrameRate=[0-9.]+" "FrameRate=1000" -- --clip 0 0.2)
real_edge(Rate0_01 "FrameRate=[0-9.]+" "FrameRate=0.01" failed removed
  "reported=holds FrameRate=0.01 with VideoBitrate=120000: RealVideo 2 holds no frame of more than 524096 bits" --)
real_edge(Bitrate8M "\nVideoBitrate=[0-9]+" "\nVideoBitrate=8000000" failed removed
  "reported=holds FrameRate=15 with VideoBitrate=8000000: RealVideo 2 holds no frame of more than 524096 bits" --)
# 1920x1080 at nearly the most a frame holds: the rate control keeps each frame in a packet.
real_edge(Size1920x1080Bitrate7M "${real_size}(\r?\n)FrameRate=[0-9.]+(\r?\n)VideoBitrate=[0-9]+"
  "\nWidth=1920\\1Height=1080\\2FrameRate=15\\3VideoBitrate=7000000" -- --clip 0 1)

# The video lasts as long as the clip at 1 and 0.5 fps (the clip's two seconds fill two
# frames and one), in every video kind but MPEG (which writes no rate below 23.976); and as
# long as the whole three-second source at 0.5 fps where the file keeps the last frame's
# length (MP4, MOV, 3GP; AVI and RealMedia time frames by their count, FLV and WMV give a
# frame no length: their videos last whole frames, the last shown until the file ends).
converter_table(engine.LowRateVideoLength ${conversion_dir}/check_conversion.py convertdriver
  PROPERTIES FIXTURES_REQUIRED media_files)
foreach(profile "AVI MPEG-4 640x480" "MP4 H.264 640x480" "MOV MPEG-4 320x240" "3GP MPEG-4 320x240 AAC"
                "3G2 MPEG-4 176x144 AAC" "FLV 320x240" "WMV 320x240 768 kbps" "RealMedia 176x144 120 kbps")
  string(REGEX REPLACE "[^A-Za-z0-9]+" "_" id "${profile}")
  foreach(rate 1 0.5)
    string(REPLACE "." "_" rate_id "${rate}")
    shipped_profile_variant(${id}_${rate_id}fps "${profile}.pf" "FrameRate=[0-9.]+" "FrameRate=${rate}")
    converter_table_row(engine.LowRateVideoLength Clip_${id}_${rate_id}fps bars_mpeg4_mp3.avi
      ${damaged_shipped_dir}/${id}_${rate_id}fps.pf length=2.0 -- --clip 0 2)
  endforeach()
endforeach()
foreach(profile "MP4 H.264 640x480" "MOV MPEG-4 320x240" "3GP MPEG-4 320x240 AAC")
  string(REGEX REPLACE "[^A-Za-z0-9]+" "_" id "${profile}")
  converter_table_row(engine.LowRateVideoLength Whole_${id}_0_5fps bars_mpeg4_mp3.avi
    ${damaged_shipped_dir}/${id}_0_5fps.pf length=3.0 --)
endforeach()
