#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/Threads.h"
#include "classlib/runtime/WindowThread.h"
#include "test_support.h"
#include "thread_windows.h"

namespace {

// A worker that hands `rounds` numbered calls to the window thread.
class TCountingThread : public TThread {
 public:
  explicit TCountingThread(int rounds) : rounds_(rounds) {}
  ~TCountingThread() override { WaitFor(); }
  std::vector<int> order;
  std::vector<DWORD> threads;

 protected:
  void Execute() override {
    for (int i = 0; i < rounds_ && !Terminated(); ++i) {
      Synchronize([this, i] {
        order.push_back(i);
        threads.push_back(GetCurrentThreadId());
      });
    }
    SetReturnValue(rounds_);
  }

 private:
  int rounds_;
};

std::atomic<int> g_destroyed{0};

class TSelfFreeing : public TThread {
 public:
  ~TSelfFreeing() override { ++g_destroyed; }

 protected:
  void Execute() override {}
};

class TTerminateWatcher : public TObject {
 public:
  void ThreadDone(TObject* sender) {
    calls.push_back(sender);
    threads.push_back(GetCurrentThreadId());
  }
  std::vector<TObject*> calls;
  std::vector<DWORD> threads;
};

class TFailingThread : public TThread {
 public:
  ~TFailingThread() override { WaitFor(); }

 protected:
  void Execute() override { throw EConvertError("worker failed"); }
};

class TCallbackThread : public TThread {
 public:
  ~TCallbackThread() override { WaitFor(); }
  AnsiString caught;

 protected:
  void Execute() override {
    try {
      Synchronize([] { throw EListError("raised on the window thread"); });
    } catch (const EListError& e) {
      caught = e.Message();
    }
  }
};

// Runs in a process of its own, whose window thread has made no window yet: a worker
// hands calls to the window thread, then the thread makes its first window; the process
// ends telling what was served, how many windows the thread had before its own and
// whether the window was noticed.
[[noreturn]] void SynchronizeThenExitWithWhatWasMade() {
  TCountingThread worker(100);
  worker.Start();
  worker.WaitFor();
  const int windows = testsupport::WindowsOfThisThread();
  const bool noticedEarly = WindowThreadHasWindows();
  HWND first = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  std::fprintf(stderr, "served=%zu windows=%d before=%d after=%d\n", worker.order.size(), windows, noticedEarly,
               WindowThreadHasWindows());
  std::fflush(stderr);
  DestroyWindow(first);
  std::exit(0);
}

}  // namespace

// A program that makes no window (a console program) gets none for its threads either,
// so it never connects to the display for them; WaitFor serves their calls.
TEST(Threads, ThreadsOfAProgramWithoutWindowsMakeNoWindow) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(SynchronizeThenExitWithWhatWasMade(), testing::ExitedWithCode(0),
              "served=100 windows=0 before=0 after=1");
}

TEST(Threads, HundredSynchronizeCallsRunInOrderOnTheWindowThreadDuringWaitFor) {
  TCountingThread worker(100);
  worker.Start();
  EXPECT_EQ(worker.WaitFor(), 100);
  ASSERT_EQ(worker.order.size(), 100u);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(worker.order[i], i);
    EXPECT_EQ(worker.threads[i], GetCurrentThreadId());
  }
  EXPECT_EQ(GetCurrentThreadId(), MainThreadID());
  EXPECT_TRUE(worker.Finished());
}

TEST(Threads, FreeOnTerminateRunsOnTerminateOnTheWindowThreadAndFreesOnce) {
  g_destroyed = 0;
  TTerminateWatcher watcher;
  auto* thread = new TSelfFreeing();
  thread->SetFreeOnTerminate(true);
  thread->OnTerminate = TNotifyEvent(&watcher, &TTerminateWatcher::ThreadDone);
  thread->Start();
  // The application loop serves the queue; here the test's pump does.
  ASSERT_TRUE(testsupport::PumpUntil([] { return g_destroyed.load() > 0; }, 10000));
  testsupport::PumpMessages(200);
  EXPECT_EQ(g_destroyed.load(), 1);
  ASSERT_EQ(watcher.calls.size(), 1u);
  EXPECT_EQ(watcher.calls[0], thread);
  EXPECT_EQ(watcher.threads[0], GetCurrentThreadId());
}

TEST(Threads, CheckSynchronizeServesTheQueueWithoutMessages) {
  TCountingThread worker(3);
  worker.Start();
  int served = 0;
  for (int i = 0; i < 200 && !worker.Finished(); ++i) {
    if (CheckSynchronize(50)) ++served;
  }
  worker.WaitFor();
  EXPECT_EQ(worker.order, (std::vector<int>{0, 1, 2}));
  EXPECT_GE(served, 1);
}

TEST(Threads, ExceptionEscapingExecuteIsKept) {
  TFailingThread thread;
  thread.Start();
  thread.WaitFor();
  ASSERT_TRUE(thread.FatalException());
  EXPECT_EQ(ExceptionMessage(thread.FatalException()), "worker failed");
}

TEST(Threads, ExceptionInSynchronizedMethodIsRaisedInTheWorker) {
  TCallbackThread thread;
  thread.Start();
  thread.WaitFor();
  EXPECT_EQ(thread.caught, "raised on the window thread");
  EXPECT_FALSE(thread.FatalException());
}

// Counts its runs and its destruction outside itself, so both can be read after it is freed.
class TNeverStarted : public TThread {
 public:
  static inline std::atomic<int> executions{0};
  static inline std::atomic<int> destroyed{0};
  ~TNeverStarted() override { ++destroyed; }

 protected:
  void Execute() override { ++executions; }
};

TEST(Threads, NeverStartedThreadIsFreedWithoutRunning) {
  TNeverStarted::executions = 0;
  TNeverStarted::destroyed = 0;
  auto* thread = new TNeverStarted();
  EXPECT_TRUE(thread->Suspended());
  delete thread;  // must neither hang nor run Execute
  EXPECT_EQ(TNeverStarted::destroyed.load(), 1);
  // A worker released by the destruction would run Execute soon after: give it the time.
  testsupport::PumpMessages(200);
  EXPECT_EQ(TNeverStarted::executions.load(), 0);
}
