// Four growable buffers that serve all texture locks and conversions, so that an upload allocates nothing. One heap a
// process; GUI thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Nirax::GPU {

class cGrowHeap {
public:
    /// A fifth buffer is a fatal error.
    std::uint8_t* Lock(std::size_t bytes);
    void Unlock(const std::uint8_t* buffer);

private:
    struct Slot {
        std::vector<std::uint8_t> buffer;
        bool locked = false;
    };

    std::array<Slot, 4> m_slots;
};

struct UnlockTmpBuffer {
    void operator()(const std::uint8_t* buffer) const;
};
using TmpBuffer = std::unique_ptr<std::uint8_t[], UnlockTmpBuffer>;

TmpBuffer LockTmpBuffer(std::size_t bytes);

} // namespace Nirax::GPU
