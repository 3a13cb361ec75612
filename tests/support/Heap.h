// How much the heap hands out at the moment, as the allocator in use counts it: the C library's, or a sanitizer's,
// which takes its place and keeps its own count.
#pragma once

#include <cstddef>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VIRN_SANITIZER_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VIRN_SANITIZER_HEAP 1
#endif
#endif

#ifdef VIRN_SANITIZER_HEAP
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Nirax::Test {

/// The bytes that the heap hands out at the moment.
inline std::size_t heapInUse() {
#ifdef VIRN_SANITIZER_HEAP
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

} // namespace Nirax::Test
