#pragma once
// FFmpeg's memory (av_malloc, av_realloc, av_free, which call the C runtime's aligned
// allocation) taken from a set of heaps, each used by the threads whose identifier selects
// it, rather than from the runtime's one heap. A heap serialises every allocation and
// release under its one lock, and opening a source allocates and releases thousands of
// blocks: sources opened side by side on several threads waited on that lock in turn. A
// block records its heap, so any thread may release it or grow it.
//
// The library's link (mediacore's) routes the runtime's three aligned allocation entries to
// the functions below.
#include <cstddef>

namespace mediacore {

void* HeapAlignedAllocate(std::size_t size, std::size_t alignment);
// Null `block`: as HeapAlignedAllocate. Size 0: releases the block and answers null.
void* HeapAlignedReallocate(void* block, std::size_t size, std::size_t alignment);
void HeapAlignedRelease(void* block);

}  // namespace mediacore
