#pragma once
// A mutex and a condition variable on the system's slim reader/writer lock and condition
// variable. Both block and wake in user space; the standard ones of the posix thread model
// wait on kernel semaphores, which costs a round trip to the kernel (under Wine, to its
// server) for every hand-over of a queue that passes each frame between two threads.
#include <windows.h>

#include <mutex>

namespace mccodec {

// Meets the standard's lockable requirements: std::unique_lock and std::lock_guard take it.
class SlimMutex {
 public:
  SlimMutex() = default;
  SlimMutex(const SlimMutex&) = delete;
  SlimMutex& operator=(const SlimMutex&) = delete;

  void lock() { AcquireSRWLockExclusive(&lock_); }
  bool try_lock() { return TryAcquireSRWLockExclusive(&lock_) != FALSE; }
  void unlock() { ReleaseSRWLockExclusive(&lock_); }

 private:
  friend class SlimCondition;
  SRWLOCK lock_ = SRWLOCK_INIT;
};

class SlimCondition {
 public:
  SlimCondition() = default;
  SlimCondition(const SlimCondition&) = delete;
  SlimCondition& operator=(const SlimCondition&) = delete;

  // Waits, with `lock` held on entry and on return, until `done` answers true.
  template <class Predicate>
  void Wait(std::unique_lock<SlimMutex>& lock, Predicate done) {
    while (!done()) SleepConditionVariableSRW(&condition_, &lock.mutex()->lock_, INFINITE, 0);
  }
  void NotifyAll() { WakeAllConditionVariable(&condition_); }

 private:
  CONDITION_VARIABLE condition_ = CONDITION_VARIABLE_INIT;
};

}  // namespace mccodec
