#include "effect/Raster.h"

#include "base/Rounding.h"

#include <climits>
#include <cstring>
#include <new>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace Nirax::VirnFilter {

void* RasterMemory::reserve(std::size_t count, std::size_t elementSize) {
    constexpr std::size_t cacheLine = 64;
    constexpr std::size_t hugePage = 2 << 20;
    if (count > INT_MAX)
        throw std::bad_alloc();

    // Room for two pixels of four floats beyond the last element.
    constexpr std::size_t slack = 32;
    const std::size_t wanted = count * elementSize + slack;
    if (wanted <= m_bytes)
        return m_memory.get();

    const std::size_t alignment = wanted < hugePage ? cacheLine : hugePage;
    const std::size_t bytes = divideRoundingUp(wanted, alignment) * alignment;
    *this = {};
    m_memory.reset(std::aligned_alloc(alignment, bytes));
    if (!m_memory)
        throw std::bad_alloc();
    m_bytes = bytes;

    std::memset(static_cast<std::byte*>(m_memory.get()) + wanted - slack, 0, slack);

#ifdef MADV_HUGEPAGE
    // A walk across the rows of a photograph would otherwise meet a new page at every step.
    if (alignment == hugePage)
        madvise(m_memory.get(), bytes, MADV_HUGEPAGE);
#endif
    return m_memory.get();
}

} // namespace Nirax::VirnFilter
