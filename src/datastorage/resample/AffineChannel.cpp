// Affine resampling of a lone channel, which has a background value all around it.
#include "base/Parallel.h"
#include "datastorage/resample/AffineFrame.h"
#include "datastorage/resample/BoxReducer.h"

namespace Nirax::DataStorage {
namespace {

using namespace Private;

template <class Sampler, class T>
class ChannelResampler {
public:
    ChannelResampler(const DataChannel& source, DataChannel& target, const DAffineTransform& map, T background,
                     bool clamp)
        : m_source(source), m_target(target), m_frame(Sampler(), map, source.size()), m_background(background),
          m_clamp(clamp) {}

    bool run(const IRect& rect, ProgressData* progress) const {
        std::vector<Scratch> scratch(idealThreadCount());
        return m_frame.forEachTile(rect, progress, [&](const AffineTile& tile, int worker) {
            T value;
            const bool isUniform = tile.isInside && m_source.isMonotone(tile.area, &value);
            if (isUniform)
                m_target.fillRect(tile.piece.rect, &value);
            else
                compute(tile, scratch[worker]);
            return !isUniform;
        });
    }

private:
    struct Scratch {
        SampleBlock<T> block;
        BoxReducer<T> reducer;
    };

    void compute(const AffineTile& tile, Scratch& scratch) const {
        scratch.block.read(m_source, tile.area);
        if (m_frame.reduces())
            scratch.reducer.doBoxed(scratch.block, m_frame.box());

        const DataChannel::TileReadWrite written(m_target, tile.piece);
        const T* in = scratch.block.row(0);
        T* out = written.samples<T>();
        if constexpr (Sampler::interpolates)
            m_frame.forEachFootprint<Sampler>(tile, [&](int to, const auto& taps) { out[to] = interpolate(in, taps); });
        else
            m_frame.forEachNearest(tile, [&](int to, std::ptrdiff_t from) { out[to] = in[from]; });
    }

    T interpolate(const T* block, const auto& taps) const {
        const bool isInner = taps.isInner();
        float sum = 0;
        taps.forEachTap(block, [&](int number, float value) {
            sum += (isInner || taps.isInGrid(number) ? value : float(m_background)) * taps.weights[number];
        });
        return sampledValue<Sampler, T>(sum, m_clamp);
    }

    const DataChannel m_source; ///< A copy, so that it may be the target.
    DataChannel& m_target;
    AffineFrame m_frame;
    T m_background;
    bool m_clamp;
};

} // namespace

bool affineTransform(Interpolation method, const DataChannel& source, DataChannel& target, const IRect& rect,
                     const DAffineTransform& map, ProgressData* progress, const void* background, bool clamp) {
    if (!isPictureType(source.type()) || target.type() != source.type())
        return false;
    const ProgressDataIsolation range(progress);
    const IRect clipped = rect & target.rect();
    if (clipped.isEmpty())
        return true;

    const IRect bounds = transformBounds(clipped, map);
    if (SampleValue value; source.rect().contains(bounds) && source.isMonotone(bounds, &value)) {
        setEstimate(progress, 1);
        target.fillRect(clipped, &value);
        countStep(progress);
        return true;
    }
    return withSampler(method, source.type(), [&]<class Sampler, class T>(Sampler, T zero) {
        const T around = background ? loadUnaligned<T>(background) : zero;
        const ChannelResampler<Sampler, T> resampler(source, target, map, around, clamp);
        target.fillRect(clipped, &around);
        return !bounds.intersects(source.rect()) || resampler.run(clipped, progress);
    });
}

} // namespace Nirax::DataStorage
