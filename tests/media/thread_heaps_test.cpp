// FFmpeg's memory on the heaps of the threads that allocate it: blocks aligned as asked,
// kept whole when grown or shrunk, and released or grown on any thread.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "media/core/ThreadHeaps.h"
#include "wait_limits.h"

extern "C" {
#include <libavutil/mem.h>
// The C runtime's own heap, which malloc and the runtime's aligned allocation use.
__declspec(dllimport) intptr_t _get_heap_handle();
}

namespace {

using mediacore::HeapAlignedAllocate;
using mediacore::HeapAlignedReallocate;
using mediacore::HeapAlignedRelease;

bool AlignedTo(const void* block, std::size_t alignment) {
  return reinterpret_cast<std::uintptr_t>(block) % alignment == 0;
}

void Fill(void* block, std::size_t size, unsigned seed) {
  auto* bytes = static_cast<unsigned char*>(block);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(i * 31 + seed);
}

bool Holds(const void* block, std::size_t size, unsigned seed) {
  const auto* bytes = static_cast<const unsigned char*>(block);
  for (std::size_t i = 0; i < size; ++i) {
    if (bytes[i] != static_cast<unsigned char>(i * 31 + seed)) return false;
  }
  return true;
}

struct TResize {
  std::size_t from;
  std::size_t to;
  std::size_t alignment;
};

TEST(ThreadHeaps, BlocksAreAlignedAndKeepTheirBytesWhenResized) {
  const TResize cases[] = {{1, 100, 16},       {100, 7, 32},          {4000, 70000, 64},
                           {70000, 3000, 64},  {1 << 20, 3 << 20, 4096}, {3 << 20, 100, 1}};
  for (const TResize& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " aligned " << c.alignment);
    void* block = HeapAlignedAllocate(c.from, c.alignment);
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(AlignedTo(block, c.alignment));
    Fill(block, c.from, 7);
    void* resized = HeapAlignedReallocate(block, c.to, c.alignment);
    ASSERT_NE(resized, nullptr);
    EXPECT_TRUE(AlignedTo(resized, c.alignment));
    EXPECT_TRUE(Holds(resized, std::min(c.from, c.to), 7));
    Fill(resized, c.to, 9);  // the whole new size is the block's
    HeapAlignedRelease(resized);
  }
}

TEST(ThreadHeaps, AnAlignmentNotAPowerOfTwoOrAnImpossibleSizeGivesNoBlock) {
  EXPECT_EQ(HeapAlignedAllocate(64, 0), nullptr);
  EXPECT_EQ(HeapAlignedAllocate(64, 48), nullptr);
  EXPECT_EQ(HeapAlignedAllocate(SIZE_MAX - 8, 16), nullptr);
}

TEST(ThreadHeaps, ReallocatingNothingAllocatesAndToSizeZeroReleases) {
  void* block = HeapAlignedReallocate(nullptr, 256, 64);
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(AlignedTo(block, 64));
  EXPECT_EQ(HeapAlignedReallocate(block, 0, 64), nullptr);
  HeapAlignedRelease(nullptr);  // as free(NULL): nothing happens
}

// FFmpeg's own calls come here through the link: blocks that one thread allocated, many at
// once on several threads, are grown and released by others.
TEST(ThreadHeaps, FfmpegBlocksAllocatedOnOneThreadAreGrownAndReleasedOnAnother) {
  constexpr int kThreads = 8;
  constexpr int kBlocks = 400;
  std::vector<std::vector<void*>> blocks(kThreads, std::vector<void*>(kBlocks, nullptr));
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&blocks, t] {
      for (int i = 0; i < kBlocks; ++i) {
        const std::size_t size = 16 + static_cast<std::size_t>(i * 97 % 5000);
        void* block = av_malloc(size);
        if (block != nullptr) Fill(block, size, static_cast<unsigned>(t));
        blocks[t][i] = block;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  threads.clear();
  std::vector<int> intact(kThreads, 0);
  for (int t = 0; t < kThreads; ++t) {
    // Each thread takes the blocks of the next one.
    threads.emplace_back([&blocks, &intact, t] {
      const int owner = (t + 1) % kThreads;
      for (int i = 0; i < kBlocks; ++i) {
        const std::size_t size = 16 + static_cast<std::size_t>(i * 97 % 5000);
        void* grown = av_realloc(blocks[owner][i], size * 3);
        if (grown == nullptr) continue;
        if (Holds(grown, size, static_cast<unsigned>(owner))) ++intact[t];
        av_free(grown);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(intact[t], kBlocks) << "thread " << t;
}

// The fault this guards against: every probe's FFmpeg allocations waited on the lock of
// the runtime's one heap. With that heap held by this thread, another thread's FFmpeg
// allocations go on.
TEST(ThreadHeaps, FfmpegAllocatesWhileTheRuntimesHeapIsLocked) {
  av_free(av_malloc(64));  // the heaps made before the runtime's heap is held
  // Its start (the runtime's thread start allocates) is over before the heap is held.
  HANDLE started = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE go = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  ASSERT_TRUE(started != nullptr && go != nullptr && done != nullptr);
  std::atomic<int> allocated{0};
  std::thread worker([started, go, done, &allocated] {
    SetEvent(started);
    WaitForSingleObject(go, INFINITE);
    for (int i = 0; i < 100; ++i) {
      void* block = av_malloc(100 + static_cast<std::size_t>(i) * 1000);
      if (block != nullptr) ++allocated;
      av_free(block);
    }
    SetEvent(done);
  });
  WaitForSingleObject(started, INFINITE);
  const HANDLE runtimeHeap = reinterpret_cast<HANDLE>(_get_heap_handle());
  HeapLock(runtimeHeap);
  SetEvent(go);
  // Nothing here may allocate from the runtime's heap until it is unlocked.
  const DWORD waited = WaitForSingleObject(done, testsupport::kHangLimitMs);
  HeapUnlock(runtimeHeap);
  worker.join();
  for (HANDLE event : {started, go, done}) CloseHandle(event);
  EXPECT_EQ(waited, WAIT_OBJECT_0) << "the worker's allocations waited for the runtime's heap";
  EXPECT_EQ(allocated.load(), 100);
}

}  // namespace
