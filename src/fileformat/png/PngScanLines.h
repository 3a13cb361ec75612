// The scan lines of a PNG picture: the passes that they come in, and the filters that make them compress. Any thread.
#pragma once

#include "base/Geometry.h"
#include "base/Rounding.h"

#include <QtGlobal>

#include <array>
#include <span>
#include <vector>

namespace Nirax::Document::FileFormat {

/// A regular grid of pixels that is stored as a picture of its own.
struct PngPass {
    int firstRow, rowStep, firstColumn, columnStep;

    /// Empty where the picture is too small to have a pixel of the pass.
    ISize sizeIn(const ISize& picture) const {
        return ISize(divideRoundingUp(std::max(picture.width - firstColumn, 0), columnStep),
                     divideRoundingUp(std::max(picture.height - firstRow, 0), rowStep));
    }

    /// Whether it has any of the pixels whose x and y are multiples of the factor, a power of two.
    bool serves(int factor) const { return firstRow % factor == 0 && firstColumn % factor == 0; }
};

/// The seven passes of Adam7, or the one of a plain picture; of those, the ones that have pixels.
std::vector<PngPass> passesOf(const ISize& picture, bool interlaced);

enum class PngFilter : uchar { None, Sub, Up, Average, Paeth };

/// Turns `row`, which holds the line above, into the line that `filtered` stands for. An unknown filter is None.
/// A pixel has 1, 2, 3, 4, 6 or 8 bytes.
void unfilter(PngFilter filter, const uchar* filtered, std::span<uchar> row, int pixelBytes);

/// Filters the lines of one pass, each with the filter that leaves the least entropy.
class PngFilterChooser {
public:
    PngFilterChooser(std::size_t lineBytes, int pixelBytes);

    /// Where the caller puts the next line.
    uchar* line() { return m_line.data() + m_pixelBytes; }

    /// The filter's byte and the filtered line. Valid until the next call.
    std::span<const uchar> filterLine();

private:
    template <PngFilter filter>
    void makeCandidate();

    std::size_t m_pixelBytes;
    std::vector<uchar> m_line; ///< Like m_prior, it begins with a pixel of zeros: the left neighbour of the first.
    std::vector<uchar> m_prior;
    bool m_hasPrior = false;
    std::array<std::vector<uchar>, 5> m_candidates;
};

} // namespace Nirax::Document::FileFormat
