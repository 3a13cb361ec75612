// The colours that the eyedropper reads from a picture. Its owner's thread only.
#pragma once

#include "base/Geometry.h"
#include "datastorage/color/ColorExchange.h"

#include <vector>

namespace Nirax {

namespace DataStorage {
class DataPyramid;
}

/// A colour whose alpha is 0 is no colour. A single channel's value has its alpha in the component after it.
float& alphaOf(DataStorage::ColorExchange& color);
bool isColor(const DataStorage::ColorExchange& color);

/// Whether a pick may take it: an almost transparent colour is mostly rounding error.
bool isPickable(const DataStorage::ColorExchange& color);

/// A sum for each component of a colour.
template <class T>
using ComponentSums = std::array<T, std::tuple_size_v<decltype(DataStorage::ColorExchange::components)>>;

/// `side` is odd.
constexpr IRect squareAround(IPoint centre, int side) {
    return {centre - IPoint{side / 2, side / 2}, ISize{side, side}};
}

/// A part of a picture, read once for several averages.
class SampledBlock {
public:
    /// The rectangle is clipped to the picture.
    SampledBlock(const DataStorage::DataPyramid& picture, const IRect& rect);
    /// Reads into `buffer`, which keeps its room from one block to the next and must outlive this one.
    SampledBlock(const DataStorage::DataPyramid& picture, const IRect& rect, std::vector<float>& buffer);
    SampledBlock(const SampledBlock&) = delete;
    SampledBlock& operator=(const SampledBlock&) = delete;

    bool isEmpty() const { return m_rect.isEmpty(); }
    bool contains(IPoint point) const { return m_rect.contains(point); }

    /// The mean in which each pixel counts as much as it is opaque. Its alpha is the mean alpha.
    DataStorage::ColorExchange getDataColor() const;
    /// The plain mean of those pixels of a rectangle that are not fully transparent: opaque, or no colour.
    DataStorage::ColorExchange meanOf(const IRect& rect) const;
    /// `meanOf` each of six squares about a point, their sides odd and ascending, in one pass over the block that
    /// adds each pixel to every square that holds it.
    std::array<DataStorage::ColorExchange, 6> meansAround(IPoint centre, const std::array<int, 6>& sides) const;
    /// One pixel's own samples, which a float picture may hold outside 0..1; no colour when it is fully transparent.
    DataStorage::ColorExchange pixelAt(IPoint point) const;

private:
    template <class Visit>
    void forEachPixel(const IRect& rect, Visit visit) const;
    DataStorage::ColorExchange plainMean(const ComponentSums<float>& sums, int count) const;

    DataStorage::ColorExchange m_noColor; ///< In the picture's colour space.
    IRect m_rect;
    int m_colors;   ///< The samples of a pixel before its alpha.
    int m_channels; ///< All of them.
    std::vector<float> m_ownSamples;
    std::vector<float>& m_samples;
};

/// The plain mean of the pixels along a way.
class ColorAverage {
public:
    /// What cannot be picked is left out.
    void ColorAdd(const DataStorage::ColorExchange& pixel);
    /// No colour while nothing has been added.
    DataStorage::ColorExchange mean() const;

private:
    DataStorage::ColorExchange m_first;
    ComponentSums<double> m_sums{};
    int m_count = 0;
};

} // namespace Nirax
