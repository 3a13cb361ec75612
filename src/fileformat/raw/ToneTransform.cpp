#include "fileformat/raw/ToneTransform.h"

#include "datastorage/kernels/Dispatch.h"

#include <algorithm>
#include <iterator>

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "fileformat/raw/ToneTransform.cpp"
#include <hwy/foreach_target.h> // before highway.h

#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace Nirax::Document::FileFormat::HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// As many floats as doubles, so that each float lane has its double.
using Doubles = hn::ScalableTag<double>;
using Floats = hn::Rebind<float, Doubles>;
using Indices = hn::Rebind<std::int32_t, Doubles>;

// The comparisons spell out the scalar min and max, NaN included.
HWY_INLINE hn::Vec<Floats> below(hn::Vec<Floats> v, hn::Vec<Floats> limit) {
    return hn::IfThenElse(hn::Lt(v, limit), v, limit); // v < limit ? v : limit
}

HWY_INLINE hn::Vec<Floats> above(hn::Vec<Floats> v, hn::Vec<Floats> limit) {
    return hn::IfThenElse(hn::Lt(limit, v), v, limit); // limit < v ? v : limit
}

// The curve's entry for each lane: min(max(0, v), 1) * last, truncated, and the last entry from `last` on.
HWY_INLINE hn::Vec<Indices> entries(hn::Vec<Floats> v, const ToneTable& tone) {
    const Floats df;
    const Indices di;
    const auto lastPosition = hn::Set(df, tone.last);
    const auto lower = above(v, hn::Zero(df));
    const auto inside = hn::IfThenElse(hn::Lt(hn::Set(df, 1.0f), lower), hn::Set(df, 1.0f), lower); // min(x, 1)
    const auto position = hn::Mul(inside, lastPosition);
    const auto truncated = hn::ConvertTo(di, position);
    const auto lastEntry = hn::Set(di, std::int32_t(tone.results.size() - 1));
    return hn::IfThenElse(hn::RebindMask(di, hn::Ge(position, lastPosition)), lastEntry, truncated);
}

// One row of the matrix over the three lanes' colours, in double precision, rounded to float.
HWY_INLINE hn::Vec<Floats> product(const double* k, const hn::Vec<Doubles> (&rgb)[3]) {
    const Doubles dd;
    const Floats df;
    const auto sum = hn::Add(hn::Add(hn::Mul(hn::Set(dd, k[0]), rgb[0]), hn::Mul(hn::Set(dd, k[1]), rgb[1])),
                             hn::Mul(hn::Set(dd, k[2]), rgb[2]));
    return hn::DemoteTo(df, sum);
}

inline float product(const double* k, const double (&rgb)[3]) {
    return float(k[0] * rgb[0] + k[1] * rgb[1] + k[2] * rgb[2]);
}

// With a second matrix, the first one's results are kept as floats and limited to 1 before it.
template <bool Twice>
HWY_INLINE void run(const std::array<const float*, 3>& in, const std::array<std::uint16_t*, 3>& out, int count,
                    const std::array<double, 9>& first, const std::array<double, 9>& second, const ToneTable& tone) {
    const Doubles dd;
    const Floats df;
    const Indices di;
    const int lanes = int(hn::Lanes(dd));
    const auto one = hn::Set(df, 1.0f);
    HWY_ALIGN std::int32_t index[hn::MaxLanes(di)];
    int x = 0;
    for (; x + lanes <= count; x += lanes) {
        hn::Vec<Doubles> rgb[3];
        for (int c = 0; c < 3; ++c)
            rgb[c] = hn::PromoteTo(dd, below(hn::LoadU(df, in[std::size_t(c)] + x), one));
        if constexpr (Twice) {
            hn::Vec<Doubles> between[3];
            for (std::size_t row = 0; row < 3; ++row)
                between[row] = hn::PromoteTo(dd, below(product(&first[3 * row], rgb), one));
            for (int c = 0; c < 3; ++c)
                rgb[c] = between[c];
        }
        const std::array<double, 9>& last = Twice ? second : first;
        for (std::size_t row = 0; row < 3; ++row) {
            hn::Store(entries(product(&last[3 * row], rgb), tone), di, index);
            for (int lane = 0; lane < lanes; ++lane)
                out[row][x + lane] = tone.results[std::size_t(index[lane])];
        }
    }
    for (; x < count; ++x) {
        double rgb[3];
        for (std::size_t c = 0; c < 3; ++c)
            rgb[c] = double(std::min(1.0f, in[c][x]));
        if constexpr (Twice) {
            double between[3];
            for (std::size_t row = 0; row < 3; ++row)
                between[row] = double(std::min(1.0f, product(&first[3 * row], rgb)));
            std::copy(std::begin(between), std::end(between), std::begin(rgb));
        }
        const std::array<double, 9>& last = Twice ? second : first;
        for (std::size_t row = 0; row < 3; ++row) {
            const float v = product(&last[3 * row], rgb);
            const float position = std::min(std::max(0.0f, v), 1.0f) * tone.last;
            out[row][x] = tone.results[position >= tone.last ? tone.results.size() - 1 : std::size_t(position)];
        }
    }
}

void transform(const std::array<const float*, 3>& in, const std::array<std::uint16_t*, 3>& out, int count,
               const std::array<double, 9>& matrix, const ToneTable& tone) {
    run<false>(in, out, count, matrix, matrix, tone);
}

void transformTwice(const std::array<const float*, 3>& in, const std::array<std::uint16_t*, 3>& out, int count,
                    const std::array<double, 9>& first, const std::array<double, 9>& second, const ToneTable& tone) {
    run<true>(in, out, count, first, second, tone);
}

} // namespace Nirax::Document::FileFormat::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace Nirax::Document::FileFormat {

HWY_EXPORT(transform);
HWY_EXPORT(transformTwice);

void transformToTone(const std::array<const float*, 3>& in, const std::array<std::uint16_t*, 3>& out, int count,
                     const std::array<double, 9>& matrix, const ToneTable& tone) {
    DataStorage::prepareDispatch();
    HWY_DYNAMIC_DISPATCH(transform)(in, out, count, matrix, tone);
}

void transformToTone(const std::array<const float*, 3>& in, const std::array<std::uint16_t*, 3>& out, int count,
                     const std::array<double, 9>& first, const std::array<double, 9>& second, const ToneTable& tone) {
    DataStorage::prepareDispatch();
    HWY_DYNAMIC_DISPATCH(transformTwice)(in, out, count, first, second, tone);
}

} // namespace Nirax::Document::FileFormat
#endif
