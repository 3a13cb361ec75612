// The block coding of Panasonic's raw files: 14 samples a block, each colour predicted from the one before it with
// a shift that changes every three samples, read from a ring of 16 KiB whose bytes are taken in 16-byte groups from
// their last byte. One reader, one thread.
#pragma once

#include "fileformat/codec/BaseCodec.h"

#include <array>

namespace Nirax::Document::FileFormat::Codecs {

class PanasonicCodec : public BaseCodec {
public:
    static constexpr unsigned ringSize = 0x4000;

    /// `loadSplit` is where in the ring each load begins (at most the ring's size): the bytes before it are loaded
    /// last.
    PanasonicCodec(BaseReadWrite* io, unsigned loadSplit);

    using BaseCodec::DecodeRow;
    /// Blocks restart at each row. Returns fewer than `count` once the data has run out.
    int DecodeRow(quint16* row, int count) override;

    /// The next n bits (at most 16); n = 0 starts the ring afresh.
    unsigned GetBits(unsigned n);

private:
    void load();

    std::array<uchar, ringSize + 1> m_ring{}; ///< the byte past the end stays 0
    unsigned m_position = 0;                  ///< in bits, counting down
    unsigned m_split;
    unsigned m_shift = 0;
    /// The ring bytes that the last load filled: [m_firstStart, m_firstEnd) and [0, m_secondEnd).
    unsigned m_firstStart = 0, m_firstEnd = 0, m_secondEnd = 0;
    bool m_ranOut = false;
};

} // namespace Nirax::Document::FileFormat::Codecs
