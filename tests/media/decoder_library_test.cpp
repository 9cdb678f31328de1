// mcdecode.dll: handles that play on a thread of the library, with pause, resume, seek,
// stop and paced previews.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <vector>

#include "media/contracts/DecoderLibrary.h"
#include "tests/media/DecodingRecorder.h"
#include "tests/media/DecodingRuns.h"
#include "wait_limits.h"

namespace {

using decodingtest::DecodingRecorder;
using decodingtest::DeliveryRecord;
using testsupport::kHangLimitMs;

const std::string kBars = "test-media/bars_mpeg4_mp3.avi";  // 3 s, 25 fps, 320 x 240

// A handle opened on a file; destroyed with the fixture.
class OpenHandle {
 public:
  explicit OpenHandle(const std::string& path, bool preview = false) : handle_(CreateDecoderHandle()) {
    block_.deliverFrames = 1;
    block_.blockKind = 1;
    block_.fileName = path.c_str();
    block_.useVideo = block_.useAudio = 1;
    block_.deliverAudio = preview ? 0 : 1;
    block_.realTimePacing = preview ? 1 : 0;
    block_.pixelFormat = preview ? PixelFormatRgb565 : PixelFormatI420;
    block_.formatProc = &DecodingRecorder::Format<DecoderMediaInfo>;
    block_.videoProc = &DecodingRecorder::Video;
    block_.audioProc = preview ? nullptr : &DecodingRecorder::Audio;
    block_.endProc = &DecodingRecorder::End;
    opened_ = handle_ != 0 && OpenDecoderHandle(handle_, &block_) != 0;
  }
  ~OpenHandle() { DestroyDecoderHandle(handle_); }
  DecoderHandle get() const { return handle_; }
  bool opened() const { return opened_; }

 private:
  DecoderHandle handle_;
  DecoderOpenBlock block_{};
  bool opened_ = false;
};

class DecoderLibrary : public ::testing::Test {
 protected:
  void SetUp() override { DecodingRecorder::Instance().Reset(); }
  DecodingRecorder& recorder = DecodingRecorder::Instance();
};

TEST_F(DecoderLibrary, MediaInfoOfTheFirstStreams) {
  OpenHandle decoder("test-media/two_streams.mkv");
  ASSERT_TRUE(decoder.opened());
  DecoderMediaInfo info;
  std::memset(&info, 0xAB, sizeof info);
  ASSERT_TRUE(GetDecoderMediaInfo(decoder.get(), &info));
  EXPECT_EQ(info.valid, 1);
  EXPECT_NEAR(info.duration, 2.0, 0.05);
  EXPECT_EQ(info.attribute, 0);
  EXPECT_EQ(info.hasVideo, 1);
  EXPECT_EQ(info.width, 320);
  EXPECT_EQ(info.height, 240);
  EXPECT_DOUBLE_EQ(info.frameRate, 25.0);
  EXPECT_EQ(info.pixelFormat, PixelFormatI420);
  EXPECT_EQ(info.hasAudio, 1);
  EXPECT_EQ(info.bitsPerSample, 16);
  EXPECT_EQ(info.sampleRate, 44100);
  EXPECT_EQ(info.channels, 1);

  OpenHandle surround("test-media/surround_6ch.m4a");
  ASSERT_TRUE(GetDecoderMediaInfo(surround.get(), &info));
  EXPECT_EQ(info.hasVideo, 0);
  EXPECT_EQ(info.channels, 2);  // what is delivered, mixed down
}

TEST_F(DecoderLibrary, UnknownHandlesAndUnreadableFilesAnswerFailure) {
  const DecoderHandle unknown = 0x7fff0000;
  DecoderMediaInfo info{};
  double position = 0;
  EXPECT_FALSE(GetDecoderMediaInfo(unknown, &info));
  EXPECT_FALSE(RunDecoder(unknown));
  EXPECT_FALSE(PauseDecoder(unknown));
  EXPECT_FALSE(SeekDecoder(unknown, 1.0));
  EXPECT_FALSE(GetDecoderPosition(unknown, &position));
  EXPECT_FALSE(GetDecoderReadShare(unknown, &position));
  EXPECT_EQ(GetDecoderState(unknown), DecoderStopped);
  DestroyDecoderHandle(unknown);  // ignored
  DestroyDecoderHandle(0);

  OpenHandle missing("test-media/no_such_file.avi");
  EXPECT_NE(missing.get(), 0u);
  EXPECT_FALSE(missing.opened());
  EXPECT_FALSE(RunDecoder(missing.get()));
  EXPECT_FALSE(GetDecoderMediaInfo(missing.get(), &info));
  EXPECT_EQ(info.valid, 0);
}

TEST_F(DecoderLibrary, PauseHoldsDeliveryUntilResumed) {
  recorder.frameSleepMs = 10;  // the run lasts about 750 ms
  OpenHandle decoder(kBars);
  ASSERT_TRUE(decoder.opened());
  EXPECT_EQ(GetDecoderState(decoder.get()), DecoderStopped);
  ASSERT_TRUE(RunDecoder(decoder.get()));
  EXPECT_EQ(GetDecoderState(decoder.get()), DecoderRunning);
  ASSERT_TRUE(recorder.WaitFor([](const DeliveryRecord& r) { return r.frameStarts.size() >= 10; }, 10000));
  ASSERT_TRUE(PauseDecoder(decoder.get()));
  Sleep(50);  // a callback under way may still finish
  const int held = recorder.Frames();
  Sleep(500);
  EXPECT_EQ(recorder.Frames(), held);
  EXPECT_EQ(GetDecoderState(decoder.get()), DecoderPaused);
  EXPECT_LT(held, 75);
  ASSERT_TRUE(RunDecoder(decoder.get()));  // resumes
  ASSERT_TRUE(recorder.WaitForEnd(10000));
  const DeliveryRecord r = recorder.Snapshot();
  EXPECT_EQ(r.frameStarts.size(), 75u);
  EXPECT_EQ(r.formats, 1);
  Sleep(50);
  EXPECT_EQ(GetDecoderState(decoder.get()), DecoderStopped);
  EXPECT_EQ(recorder.Snapshot().ends, 1);
}

TEST_F(DecoderLibrary, DestroyDuringASleepingCallbackWaitsForIt) {
  recorder.frameSleepMs = 50;
  DecoderHandle handle;
  {
    OpenHandle decoder(kBars);
    handle = decoder.get();
    ASSERT_TRUE(RunDecoder(handle));
    ASSERT_TRUE(recorder.WaitFor([](const DeliveryRecord& r) { return r.frameStarts.size() >= 2; }, 10000));
    while (!recorder.inCallback) Sleep(1);
  }  // destroyed here
  EXPECT_FALSE(recorder.inCallback);
  recorder.closed = true;
  Sleep(300);
  const DeliveryRecord r = recorder.Snapshot();
  EXPECT_EQ(r.afterClose, 0);
  EXPECT_EQ(r.ends, 0);
  EXPECT_EQ(GetDecoderState(handle), DecoderStopped);
}

// A handle destroyed from inside its own callback: the library's thread frees the decoder
// after the callback and ends; another handle opened meanwhile plays through, and its
// destruction (which waits for such threads) comes back.
namespace selfclosing {
std::atomic<DecoderHandle> handle{0};
std::atomic<HANDLE> thread{nullptr};

Bool8 MC_CALL DestroyOnFirstFrame(double, double, const void*, std::int32_t) {
  HANDLE own = nullptr;
  if (thread.load() != nullptr ||
      !DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &own, SYNCHRONIZE, FALSE, 0))
    return 0;
  DestroyDecoderHandle(handle.exchange(0));
  thread = own;
  return 0;
}
}  // namespace selfclosing

TEST_F(DecoderLibrary, AHandleDestroyedInItsOwnCallbackEndsItsThread) {
  DecoderOpenBlock block{};
  block.deliverFrames = 1;
  block.blockKind = 1;
  block.fileName = kBars.c_str();
  block.useVideo = 1;
  block.pixelFormat = PixelFormatI420;
  block.videoProc = &selfclosing::DestroyOnFirstFrame;
  const DecoderHandle closing = CreateDecoderHandle();
  selfclosing::handle = closing;
  ASSERT_TRUE(OpenDecoderHandle(closing, &block));
  ASSERT_TRUE(RunDecoder(closing));
  for (unsigned waited = 0; selfclosing::thread.load() == nullptr && waited < kHangLimitMs; waited += 5) Sleep(5);
  const HANDLE thread = selfclosing::thread.exchange(nullptr);
  ASSERT_NE(thread, nullptr);
  EXPECT_EQ(GetDecoderState(closing), DecoderStopped);  // the handle is gone
  {
    OpenHandle next(kBars);
    ASSERT_TRUE(RunDecoder(next.get()));
    ASSERT_TRUE(recorder.WaitForEnd(kHangLimitMs));
  }
  EXPECT_EQ(WaitForSingleObject(thread, kHangLimitMs), WAIT_OBJECT_0);
  CloseHandle(thread);
  EXPECT_EQ(recorder.Frames(), 75);
}

// The position and the share of the file read that a run tells at each delivery, taken
// inside the delivery's callback.
struct PositionsSeen {
  static inline DecoderHandle handle = 0;
  static inline std::vector<double> seen;
  static inline std::vector<double> shares;
  static void Note() {
    double position = -1, share = -1;
    if (GetDecoderPosition(handle, &position)) seen.push_back(position);
    if (GetDecoderReadShare(handle, &share)) shares.push_back(share);
  }
  static Bool8 MC_CALL Video(double start, double end, const void* pixels, std::int32_t size) {
    Note();
    return DecodingRecorder::Video(start, end, pixels, size);
  }
  static std::int32_t MC_CALL Audio(double start, double end, const std::int16_t* samples, std::int32_t bytes) {
    Note();
    return DecodingRecorder::Audio(start, end, samples, bytes);
  }
};

// Pictures and sound come interleaved, each a little ahead of the other by turns: the
// position (a conversion's progress) still never goes back, nor does the share of the file
// read (the progress where a source tells no length), which ends on the whole file.
TEST_F(DecoderLibrary, APositionNeverGoesBackWhilePicturesAndSoundInterleave) {
  DecoderHandle handle = CreateDecoderHandle();
  DecoderOpenBlock block = decodingtest::ConversionBlock(kBars);
  block.videoProc = &PositionsSeen::Video;
  block.audioProc = &PositionsSeen::Audio;
  PositionsSeen::handle = handle;
  PositionsSeen::seen.clear();
  PositionsSeen::shares.clear();
  double share = -1;
  ASSERT_TRUE(OpenDecoderHandle(handle, &block));
  ASSERT_TRUE(GetDecoderReadShare(handle, &share));
  EXPECT_EQ(share, 0.0) << "before the run";
  ASSERT_TRUE(RunDecoder(handle));
  ASSERT_TRUE(recorder.WaitForEnd(kHangLimitMs));
  ASSERT_TRUE(GetDecoderReadShare(handle, &share));
  EXPECT_EQ(share, 1.0) << "after the run's end";
  DestroyDecoderHandle(handle);
  EXPECT_FALSE(GetDecoderReadShare(handle, &share)) << "of a handle destroyed";
  const DeliveryRecord r = recorder.Snapshot();
  ASSERT_EQ(r.frameStarts.size(), 75u);
  ASSERT_GT(r.audioStarts.size(), 75u);
  const std::vector<double>& seen = PositionsSeen::seen;
  ASSERT_EQ(seen.size(), r.frameStarts.size() + r.audioStarts.size());
  for (std::size_t i = 1; i < seen.size(); ++i)
    ASSERT_GE(seen[i], seen[i - 1]) << "delivery " << i << " of " << seen.size();
  EXPECT_GE(seen.back(), 2.9);
  const std::vector<double>& shares = PositionsSeen::shares;
  ASSERT_EQ(shares.size(), seen.size());
  EXPECT_GT(shares.front(), 0.0);
  EXPECT_LT(shares.front(), 0.5) << "at the first delivery";
  for (std::size_t i = 1; i < shares.size(); ++i)
    ASSERT_GE(shares[i], shares[i - 1]) << "delivery " << i << " of " << shares.size();
  EXPECT_GT(shares.back(), 0.8) << "at the last delivery";
  EXPECT_LE(shares.back(), 1.0);
}

TEST_F(DecoderLibrary, RunAfterTheEndPlaysAgainFromASeek) {
  OpenHandle decoder(kBars);
  ASSERT_TRUE(RunDecoder(decoder.get()));
  ASSERT_TRUE(recorder.WaitForEnd(10000));
  recorder.WaitFor([&](const DeliveryRecord&) { return GetDecoderState(decoder.get()) == DecoderStopped; }, 1000);
  ASSERT_TRUE(SeekDecoder(decoder.get(), 2.0));
  double position = -1;
  ASSERT_TRUE(GetDecoderPosition(decoder.get(), &position));
  EXPECT_DOUBLE_EQ(position, 2.0);
  ASSERT_TRUE(RunDecoder(decoder.get()));
  ASSERT_TRUE(recorder.WaitFor([](const DeliveryRecord& r) { return r.ends == 2; }, 10000));
  const DeliveryRecord r = recorder.Snapshot();
  EXPECT_EQ(r.formats, 2);  // once per run
  ASSERT_EQ(r.frameStarts.size(), 75u + 25u);
  EXPECT_NEAR(r.frameStarts[75], 2.0, 1e-6);
}

TEST_F(DecoderLibrary, PreviewIsPacedSilentAndShowsASoughtFrameWhilePaused) {
  OpenHandle decoder(kBars, true);
  ASSERT_TRUE(decoder.opened());
  const DWORD begin = GetTickCount();
  ASSERT_TRUE(RunDecoder(decoder.get()));
  // At 25 fps: never more frames than the time since the start holds (a frame each 40 ms,
  // and a few at once), so never the whole clip at once; a slow machine gives fewer.
  ASSERT_TRUE(recorder.WaitFor([](const DeliveryRecord& r) { return r.frameStarts.size() >= 5; }, kHangLimitMs));
  const int delivered = recorder.Frames();
  EXPECT_LE(delivered, int((GetTickCount() - begin) / 40) + 3);
  EXPECT_EQ(recorder.Snapshot().audioBytes, 0);

  ASSERT_TRUE(PauseDecoder(decoder.get()));
  Sleep(100);
  const int paused = recorder.Frames();
  ASSERT_TRUE(SeekDecoder(decoder.get(), 2.0));
  recorder.WaitFor([&](const DeliveryRecord& r) { return int(r.frameStarts.size()) > paused; }, 5000);
  Sleep(300);  // time for frames that should not come
  const DeliveryRecord r = recorder.Snapshot();
  ASSERT_EQ(int(r.frameStarts.size()), paused + 1);  // the frame at the new place, once
  EXPECT_NEAR(r.frameStarts.back(), 2.0, 1e-6);
  EXPECT_EQ(GetDecoderState(decoder.get()), DecoderPaused);
  double position = 0;
  ASSERT_TRUE(GetDecoderPosition(decoder.get(), &position));
  EXPECT_NEAR(position, 2.0, 1e-6);

  ASSERT_TRUE(RunDecoder(decoder.get()));
  ASSERT_TRUE(recorder.WaitForEnd(5000));
  EXPECT_EQ(recorder.Snapshot().ends, 1);
}

}  // namespace
