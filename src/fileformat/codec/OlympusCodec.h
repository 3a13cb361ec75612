// The decoder of Olympus's compressed raw samples: each difference is coded with a bit count that adapts to the
// differences before it, and each sample is predicted from its left neighbour, the sample two rows above or their mean,
// as the gradients between them suggest. A codec belongs to one reader and its thread, and serves one image.
#pragma once

#include "fileformat/codec/PredictiveHuffmanCodecs.h"

#include <vector>

namespace Nirax::Document::FileFormat::Codecs {

class OlympusHuffmanCodec : public BaseCodec {
public:
    /// Every request is one row of `width` samples.
    OlympusHuffmanCodec(BaseReadWrite* io, unsigned width);

    using BaseCodec::DecodeRow;
    /// The samples completed before the data ended; then the rows above stay as they were. A request of another
    /// length than the width, or a width under 2, gives 0.
    int DecodeRow(quint16* row, int count) override;

    /// The prediction from the sample two to the left (W), the one two rows above (N) and the one two rows above
    /// and two to the left (NW).
    static int Prediction(quint16 west, quint16 north, quint16 northWest);

private:
    /// The adaptive state of one of the two colours of a row.
    struct Carry {
        int magnitude = 0; ///< the last coded magnitude
        int average = 0;   ///< a running average of the differences
        int smallRun = 0;  ///< how many small magnitudes came in a row
    };

    /// The number of 0 bits before the first 1, at most 12.
    unsigned high();
    int difference(Carry& carry, unsigned& low);

    PlainBitReader m_bits;
    std::shared_ptr<HuffmanNode> m_tree;
    unsigned m_width;
    std::vector<quint16> m_twoAbove;
    std::vector<quint16> m_oneAbove;
};

} // namespace Nirax::Document::FileFormat::Codecs
