#include "media/core/Playback.h"

#include <algorithm>
#include <vector>

#include <windows.h>

#include "classlib/runtime/ThreadName.h"

namespace mediacore {

namespace {

// The longest a paced run with a picture goes without delivering one: four pictures a
// second when every frame comes too late.
constexpr std::chrono::milliseconds kLongestWithoutPicture{250};

// A thread handed to Playback::KeepEndingThread, with the reference it holds on the module
// whose code it runs, so that the module stays mapped until the thread has been joined.
struct EndingThread {
  std::thread thread;
  HMODULE module = nullptr;
};

// The threads handed to Playback::KeepEndingThread. Never freed: a thread still listed when
// the process ends must not be destroyed joinable.
struct EndingThreads {
  std::mutex mutex;
  std::condition_variable joined;
  std::vector<EndingThread> listed;  // not yet taken by a joiner
  int joining = 0;                   // taken by a joiner, not yet joined
};

EndingThreads& Ending() {
  static EndingThreads* const ending = new EndingThreads;
  return *ending;
}

// Set on a thread once it has listed itself: it waits for no other ending thread, since a
// joiner of those may be waiting for it.
thread_local bool listedThread = false;

}  // namespace

// Joins the ending threads when the library unloads (its static objects end) and, in a
// program built with it, when the program exits. A library unloaded by FreeLibrary finds
// none: each listed thread holds a reference on the module until it has been joined. When
// the process ends, the system has ended the other threads before a library's static
// objects end: there is nothing left to wait for, and a lock such a thread held stays taken.
struct EndingThreadsAtUnload {
  ~EndingThreadsAtUnload() {
    using ShutdownQuery = BOOLEAN(WINAPI*)();
    const auto shuttingDown = reinterpret_cast<ShutdownQuery>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlDllShutdownInProgress")));
    if (shuttingDown != nullptr && shuttingDown()) return;
    Playback::AwaitEndingThreads(false);
  }
};

namespace {
EndingThreadsAtUnload joinAtUnload;
}  // namespace

// Stands between the decoder and the receiver: holds each delivery while the run is
// paused or ahead of the clock, and turns a stop or a seek into "leave the decoding".
class Playback::Gate final : public MediaSink {
 public:
  Gate(Playback& owner, PlaybackReceiver& receiver) : owner_(owner), receiver_(receiver) {}

  bool OnVideoFrame(double start, double end, const std::uint8_t* pixels) override {
    if (!Admit(start, end - start, true)) return !Interrupted();
    return receiver_.OnVideoFrame(start, end, pixels);
  }

  bool OnAudioSamples(double start, double end, const std::int16_t* samples,
                      int bytes) override {
    if (!Admit(start, end - start, false)) return !Interrupted();
    return receiver_.OnAudioSamples(start, end, samples, bytes);
  }

 private:
  // True when the delivery goes to the receiver now.
  bool Admit(double start, double duration, bool video) {
    std::unique_lock<std::mutex> lock(owner_.mutex_);
    interrupted_ = false;
    // A paced run with a picture is silent: its audio neither waits nor is delivered.
    if (owner_.paced_ && !video && owner_.decoder_->HasVideo()) {
      interrupted_ = owner_.Interrupted();
      return false;
    }
    bool deliver = false;
    if (!owner_.AwaitTurn(lock, start, duration, video, deliver)) {
      interrupted_ = true;
      return false;
    }
    // Pictures and sound come interleaved, each a little ahead by turns: the position is the
    // furthest start delivered, so that a run's progress never goes back (a seek sets it).
    if (deliver) owner_.position_ = std::max(owner_.position_, start);
    return deliver;
  }
  bool Interrupted() const { return interrupted_; }

  Playback& owner_;
  PlaybackReceiver& receiver_;
  bool interrupted_ = false;
};

Playback::Playback(std::unique_ptr<MediaFile> file, std::unique_ptr<MediaDecoder> decoder)
    : file_(std::move(file)), decoder_(std::move(decoder)), position_(decoder_->Position()) {}

Playback::~Playback() {
  Stop();
  std::lock_guard<std::mutex> join(joinMutex_);
  if (!thread_.joinable()) return;
  // The last owner may be the playing thread itself, leaving its run: the file and the
  // decoder are freed on it after this body, and a later Stop (or the library's
  // unloading) waits for that.
  if (thread_.get_id() == std::this_thread::get_id())
    KeepEndingThread(std::move(thread_));
  else
    thread_.join();
}

void Playback::KeepEndingThread(std::thread thread) {
  HMODULE module = nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&Ending), &module)) {
    // Without a reference the library may unload while the thread runs, and a join where
    // it unloads would wait, under the loader's lock, for a thread that needs that lock to
    // end: the thread goes unwaited for.
    thread.detach();
    return;
  }
  EndingThreads& ending = Ending();
  std::lock_guard<std::mutex> lock(ending.mutex);
  ending.listed.push_back({std::move(thread), module});
  listedThread = true;
}

void Playback::AwaitEndingThreads(bool release) {
  if (listedThread) return;
  EndingThreads& ending = Ending();
  std::unique_lock<std::mutex> lock(ending.mutex);
  std::vector<EndingThread> taken = std::move(ending.listed);
  ending.listed.clear();
  ending.joining += static_cast<int>(taken.size());
  // Joined with no lock held: a Stop elsewhere lists or takes threads meanwhile.
  lock.unlock();
  for (EndingThread& entry : taken) {
    entry.thread.join();
    if (release) FreeLibrary(entry.module);
  }
  lock.lock();
  ending.joining -= static_cast<int>(taken.size());
  ending.joined.notify_all();
  // Threads another caller took are waited for too.
  ending.joined.wait(lock, [&ending] { return ending.joining == 0; });
}

bool Playback::BeginRun(std::unique_lock<std::mutex>&, bool paced) {
  if (running_) return false;
  running_ = true;
  paused_ = false;
  paced_ = paced;
  stopRequested_ = false;
  showOneFrame_ = false;
  rebaseClock_ = true;
  // A later run goes on from where the last one was (or from where a seek put it).
  if (ranBefore_ && !pendingSeek_) pendingSeek_ = position_;
  ranBefore_ = true;
  return true;
}

Playback::Outcome Playback::Play(PlaybackReceiver& receiver, bool paced) {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!BeginRun(lock, paced)) return Outcome::Refused;
    runner_ = std::this_thread::get_id();
    ownThreadRun_ = false;
  }
  return RunLoop(receiver);
}

bool Playback::Start(std::shared_ptr<PlaybackReceiver> receiver, bool paced) {
  for (;;) {
    std::thread::id earlier;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      if (running_) {
        if (!ownThreadRun_) return false;
        paused_ = false;
        changed_.notify_all();
        return true;
      }
      std::lock_guard<std::mutex> join(joinMutex_);
      if (!thread_.joinable()) {
        BeginRun(lock, paced);
        ownThreadRun_ = true;
        thread_ = std::thread([self = shared_from_this(), receiver = std::move(receiver), paced]() mutable {
          NameThread(GetCurrentThread(), paced ? "preview playback" : "decoding playback");
          self->RunLoop(*receiver);
          // The last owner gone, the playback is freed here and this thread listed; what
          // the receiver frees is then part of what the list waits for.
          self.reset();
          receiver.reset();
        });
        runner_ = thread_.get_id();
        return true;
      }
      earlier = thread_.get_id();
    }
    // The thread of an earlier run has left it; it ends before the next run starts, waited
    // for with this playback's state free (its last steps, or the window thread, may ask
    // for it). Threads freeing other playbacks are left to Stop and to the unloading.
    JoinThread(earlier);
  }
}

Playback::Outcome Playback::RunLoop(PlaybackReceiver& receiver) {
  bool ended = false;
  try {
    ended = Decode(receiver);
  } catch (...) {
    // A failure inside the decoding ends the run like a stop.
  }
  return EndRun(receiver, ended);
}

bool Playback::Decode(PlaybackReceiver& receiver) {
  Gate gate(*this, receiver);
  if (!receiver.OnFormat()) return false;
  for (;;) {
    std::optional<double> seek;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (stopRequested_) return false;
      seek.swap(pendingSeek_);
      if (seek) rebaseClock_ = true;
    }
    if (seek) decoder_->Seek(*seek);
    const MediaDecoder::Step step = decoder_->DecodeAll(gate);
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopRequested_) return false;
    if (!pendingSeek_) return step == MediaDecoder::Step::End;
  }
}

Playback::Outcome Playback::EndRun(PlaybackReceiver& receiver, bool ended) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ended = ended && !stopRequested_;
    // An unpaced run (a conversion) that reached the end stands where the file's data
    // ended, also that of the streams it did not decode; a paced one (a preview) stays at
    // its last picture.
    if (ended && !paced_) position_ = std::max(position_, decoder_->ReadEnd());
  }
  try {
    if (ended) receiver.OnEnd();
  } catch (...) {
    // The receiver's failure does not keep the run open.
  }
  std::lock_guard<std::mutex> lock(mutex_);
  running_ = false;
  paused_ = false;
  showOneFrame_ = false;
  changed_.notify_all();
  return ended ? Outcome::Ended : Outcome::Stopped;
}

bool Playback::AwaitTurn(std::unique_lock<std::mutex>& lock, double start, double duration,
                         bool video, bool& deliver) {
  for (;;) {
    if (Interrupted()) return false;
    if (paused_) {
      // A seek on a paused preview shows the picture found there once.
      if (video && showOneFrame_) {
        showOneFrame_ = false;
        rebaseClock_ = true;
        deliver = true;
        return true;
      }
      changed_.wait(lock);
      rebaseClock_ = true;
      continue;
    }
    const Clock::time_point now = Clock::now();
    if (rebaseClock_) {
      clockBase_ = now;
      clockStart_ = start;
      lastPicture_ = now;
      rebaseClock_ = false;
    }
    if (!paced_) {
      deliver = true;
      return true;
    }
    const auto offset = std::chrono::duration<double>(start - clockStart_);
    const Clock::time_point due = clockBase_ + std::chrono::duration_cast<Clock::duration>(offset);
    if (now < due) {
      changed_.wait_until(lock, due);
      continue;
    }
    // Paced audio (of a file without picture) only keeps the time; late pictures are
    // dropped, but a machine too busy to decode in time still sees the picture move.
    const auto slack = std::chrono::duration<double>(std::max(duration, 0.0));
    deliver = video && (now <= due + std::chrono::duration_cast<Clock::duration>(slack) ||
                        now - lastPicture_ >= kLongestWithoutPicture);
    if (deliver) lastPicture_ = now;
    return true;
  }
}

bool Playback::Pause() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!running_) return false;
  paused_ = true;
  return true;
}

bool Playback::Resume() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!running_ || !paused_) return false;
  paused_ = false;
  changed_.notify_all();
  return true;
}

bool Playback::Stop() {
  std::unique_lock<std::mutex> lock(mutex_);
  const bool wasRunning = running_;
  if (running_) {
    stopRequested_ = true;
    changed_.notify_all();
    if (runner_ == std::this_thread::get_id()) return true;
    changed_.wait(lock, [this] { return !running_; });
  }
  // A thread that has just left its run still ends before the answer; a run started since
  // is not waited for.
  std::thread::id left;
  {
    std::lock_guard<std::mutex> join(joinMutex_);
    left = thread_.get_id();
  }
  lock.unlock();
  JoinThread(left);
  AwaitEndingThreads(true);
  return wasRunning;
}

void Playback::JoinThread(std::thread::id left) {
  // Held while joining: a thread that has left its run needs no lock of its playback (its
  // caller still owns the playback, so the thread never frees it).
  std::lock_guard<std::mutex> join(joinMutex_);
  if (thread_.joinable() && thread_.get_id() == left && left != std::this_thread::get_id()) thread_.join();
}

bool Playback::Seek(double time) {
  std::lock_guard<std::mutex> lock(mutex_);
  time = std::max(time, 0.0);
  pendingSeek_ = time;
  position_ = time;
  showOneFrame_ = running_ && paused_ && paced_;
  changed_.notify_all();
  return true;
}

double Playback::Position() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return position_;
}

PlaybackState Playback::State() const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!running_) return PlaybackState::Stopped;
  return paused_ ? PlaybackState::Paused : PlaybackState::Running;
}

bool Playback::OnOwnThread() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return running_ && ownThreadRun_;
}

}  // namespace mediacore
