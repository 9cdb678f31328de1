#include "media/core/ThreadHeaps.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>

namespace mediacore {
namespace {

// Enough heaps that the workers of an analysis (at most 16) rarely share one.
constexpr std::size_t kHeapCount = 16;
constexpr std::size_t kLeastAlignment = 16;
constexpr std::size_t kHeapCommit = 4u << 20;  // more than a probe uses at once

// What precedes each block: its heap, where its allocation starts and its size.
struct alignas(16) BlockHeader {
  HANDLE heap;
  void* start;
  std::size_t size;
};

// The heaps, each made when a thread first allocates on it. They last as long as the
// process: static objects of the libraries (the tables of open sessions and resamplers)
// release FFmpeg's blocks when they are destroyed, in whatever order that comes.
// Each keeps its first megabytes committed: a heap gives the pages of a released block at
// its end back to the system, and a probe's next allocations paid for them again, page by
// page, on every source.
class HeapSet {
 public:
  HeapSet() = default;
  HeapSet(const HeapSet&) = delete;
  HeapSet& operator=(const HeapSet&) = delete;

  // The calling thread's heap (thread identifiers are multiples of 4); the process's when
  // that heap could not be made.
  HANDLE OfThisThread() {
    std::atomic<HANDLE>& slot = heaps_[(GetCurrentThreadId() / 4) % kHeapCount];
    HANDLE heap = slot.load(std::memory_order_acquire);
    if (heap != nullptr) return heap;
    HANDLE made = HeapCreate(0, kHeapCommit, 0);
    if (made == nullptr) return GetProcessHeap();
    if (slot.compare_exchange_strong(heap, made, std::memory_order_acq_rel)) return made;
    HeapDestroy(made);  // another thread of this slot made it first
    return heap;
  }

 private:
  std::array<std::atomic<HANDLE>, kHeapCount> heaps_{};
};

HANDLE ThreadHeap() {
  static HeapSet* const heaps = new HeapSet;  // never destroyed, see above
  return heaps->OfThisThread();
}

BlockHeader* HeaderOf(void* block) { return static_cast<BlockHeader*>(block) - 1; }

}  // namespace

void* HeapAlignedAllocate(std::size_t size, std::size_t alignment) {
  // The runtime's rule: the alignment is a power of two.
  if (alignment == 0 || (alignment & (alignment - 1)) != 0) return nullptr;
  alignment = std::max(alignment, kLeastAlignment);
  const std::size_t extra = sizeof(BlockHeader) + alignment;
  if (size > SIZE_MAX - extra) return nullptr;
  const HANDLE heap = ThreadHeap();
  void* start = HeapAlloc(heap, 0, size + extra);
  if (start == nullptr) return nullptr;
  const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(start) + sizeof(BlockHeader);
  void* block = reinterpret_cast<void*>((first + alignment - 1) & ~(std::uintptr_t{alignment} - 1));
  *HeaderOf(block) = BlockHeader{heap, start, size};
  return block;
}

void* HeapAlignedReallocate(void* block, std::size_t size, std::size_t alignment) {
  if (block == nullptr) return HeapAlignedAllocate(size, alignment);
  if (size == 0) {
    HeapAlignedRelease(block);
    return nullptr;
  }
  void* moved = HeapAlignedAllocate(size, alignment);
  if (moved == nullptr) return nullptr;  // the block stays as it was
  std::memcpy(moved, block, std::min(size, HeaderOf(block)->size));
  HeapAlignedRelease(block);
  return moved;
}

void HeapAlignedRelease(void* block) {
  if (block == nullptr) return;
  const BlockHeader header = *HeaderOf(block);
  HeapFree(header.heap, 0, header.start);
}

}  // namespace mediacore

// The link's --wrap options turn FFmpeg's references to the runtime's import entries into
// references to these (the names carry the target's symbol prefix).
#if defined(_WIN64)
#define MEDIACORE_IMPORT_WRAP(name) "__wrap___imp_" name
#else
#define MEDIACORE_IMPORT_WRAP(name) "___wrap__imp__" name
#endif

namespace {

void* __cdecl AlignedMalloc(std::size_t size, std::size_t alignment) {
  return mediacore::HeapAlignedAllocate(size, alignment);
}
void* __cdecl AlignedRealloc(void* block, std::size_t size, std::size_t alignment) {
  return mediacore::HeapAlignedReallocate(block, size, alignment);
}
void __cdecl AlignedFree(void* block) { mediacore::HeapAlignedRelease(block); }

}  // namespace

extern "C" {
extern void* (__cdecl* const wrappedAlignedMalloc)(std::size_t, std::size_t) __asm__(MEDIACORE_IMPORT_WRAP("_aligned_malloc")) =
    &AlignedMalloc;
extern void* (__cdecl* const wrappedAlignedRealloc)(void*, std::size_t, std::size_t) __asm__(
    MEDIACORE_IMPORT_WRAP("_aligned_realloc")) = &AlignedRealloc;
extern void (__cdecl* const wrappedAlignedFree)(void*) __asm__(MEDIACORE_IMPORT_WRAP("_aligned_free")) = &AlignedFree;
}
