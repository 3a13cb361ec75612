#include "tools/brushes/Smudger.h"

#include "datastorage/transfer/Transfer.h"
#include "tools/LineWalk.h"

namespace Nirax {

using namespace DataStorage;
using Document::Tool::fullCoverage;
using Document::Tool::s_MaskBuild;

namespace {

/// The carried paint takes on some of the picture's, and the picture moves towards it by the weight. Where that is
/// zero the finger does not touch, and neither changes.
template <class T>
void trade(T* __restrict carried, T* __restrict picture, const std::uint16_t* weights, int count, int percent) {
    using Wide = std::conditional_t<std::is_integral_v<T>, std::uint32_t, T>;
    const Wide kept = Wide(percent), taken = Wide(100 - percent), full = Wide(fullCoverage);
    for (int i = 0; i < count; ++i) {
        const Wide weight = weights[i];
        const T before = carried[i], under = picture[i];
        const T mixed = T((kept * before + taken * under) / 100);
        const T laid = T((weight * mixed + (full - weight) * under) / full);
        carried[i] = weight != 0 ? mixed : before;
        picture[i] = weight != 0 ? laid : under;
    }
}

template <class T>
class SmudgerOf final : public Smudger {
public:
    /// The buffers keep their storage.
    void restart(const ChannelSet& channels, const s_MaskBuild& dab, int size) {
        m_format = PixelFormat(channels, channelTypeOf<T>);
        m_channels = m_format.count();
        m_size = size;
        m_pickup.resize(std::size_t(size) * size * m_channels);
        const IPoint centre = dab.place({0.5f * float(size), 0.5f * float(size)}).anchor;
        m_weights.clear();
        m_clean.clear();
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const std::uint16_t weight = *dab.cell(IPoint{x, y} - centre);
                m_weights.insert(m_weights.end(), m_channels, weight);
                m_clean.push_back(weight != 0);
            }
        }
    }

    void pickUp(const PixelPlane& plane, IPoint centre, const IRect& bounds) override {
        const IRect square = squareAround(centre), part = square & bounds;
        if (part.isEmpty())
            return;
        getData(plane, square, m_pickup.data(), m_size * m_format.pixelSize(), m_format);
        for (int y = part.top; y < part.bottom; ++y)
            std::fill_n(&m_clean[indexIn(square, {part.left, y})], part.width(), false);
    }

    void drag(PixelPlane& plane, IPoint from, IPoint to, const IRect& bounds, int percent) override {
        const std::ptrdiff_t stride = std::ptrdiff_t(bounds.width()) * m_format.pixelSize();
        m_segment.resize(bounds.area() * m_channels);
        getData(plane, bounds, m_segment.data(), stride, m_format);
        if constexpr (mixes)
            walkLine(from, to, [&](IPoint pixel) { ProcessShape(bounds, pixel, percent); });
        setData(plane, bounds, m_segment.data(), stride, m_format);
    }

private:
    static constexpr bool mixes = !std::is_same_v<T, double>;

    static std::size_t indexIn(const IRect& rect, IPoint pixel) {
        return std::size_t(pixel.y - rect.top) * rect.width() + (pixel.x - rect.left);
    }

    IRect squareAround(IPoint centre) const { return {centre - IPoint{m_size / 2, m_size / 2}, ISize{m_size, m_size}}; }

    void ProcessShape(const IRect& bounds, IPoint centre, int percent) {
        const IRect square = squareAround(centre), part = square & bounds;
        if (part.isEmpty())
            return;
        for (int y = part.top; y < part.bottom; ++y) {
            T* picture = &m_segment[indexIn(bounds, {part.left, y}) * m_channels];
            smudgeRow(indexIn(square, {part.left, y}), part.width(), picture, percent);
        }
    }

    /// Runs of loaded pixels trade paint; a clean pixel between them only takes up what lies under it.
    void smudgeRow(std::size_t first, int width, T* picture, int percent) {
        std::uint8_t* clean = &m_clean[first];
        T* carried = &m_pickup[first * m_channels];
        const std::uint16_t* weights = &m_weights[first * m_channels];
        for (int x = 0; x < width; ++x) {
            const int start = x * m_channels;
            x = int(std::find(clean + x, clean + width, true) - clean);
            const int end = x * m_channels;
            trade(carried + start, picture + start, weights + start, end - start, percent);
            if (x < width) {
                std::copy_n(picture + end, m_channels, carried + end);
                clean[x] = false;
            }
        }
    }

    PixelFormat m_format;
    int m_channels = 0;
    int m_size = 0;
    std::vector<T> m_pickup;              ///< The carried paint, over the square of the brush.
    std::vector<std::uint16_t> m_weights; ///< The dab, once for each sample of that.
    std::vector<std::uint8_t> m_clean;    ///< For each pixel: it touches the picture, but has no paint yet.
    std::vector<T> m_segment;
};

} // namespace

namespace {

template <class T>
void restartAs(std::unique_ptr<Smudger>& smudger, const PixelPlane& plane, const s_MaskBuild& dab, int size) {
    if (!dynamic_cast<SmudgerOf<T>*>(smudger.get()))
        smudger = std::make_unique<SmudgerOf<T>>();
    static_cast<SmudgerOf<T>&>(*smudger).restart(plane.channelSet(), dab, size);
}

} // namespace

void Smudger::prepare(std::unique_ptr<Smudger>& smudger, const PixelPlane& plane, const s_MaskBuild& dab, int size) {
    switch (plane.channelType()) {
    case ChannelType::UInt8:
    case ChannelType::UInt16: return restartAs<std::uint16_t>(smudger, plane, dab, size);
    case ChannelType::Float: return restartAs<float>(smudger, plane, dab, size);
    case ChannelType::Double: return restartAs<double>(smudger, plane, dab, size);
    default: smudger.reset();
    }
}

} // namespace Nirax
