// The two ways from one pyramid level to the next coarser.
#include "datastorage/pyramids/LevelGeometry.h"
#include "datastorage/pyramids/ScaleMethods.h"

#include <array>
#include <cmath>

namespace Nirax::DataStorage::Private {
namespace {

/// Of integers, the mean of four truncates and the mean of two rounds.
struct Mean {
    template <class T>
    static T of(T a, T b, T c, T d) {
        if constexpr (std::is_integral_v<T>)
            return T((a + b + c + d) >> 2);
        else
            return (a + b + c + d) * T(0.25);
    }

    template <class T>
    static T of(T p, T q) {
        if constexpr (std::is_integral_v<T>)
            return T((p + q + 1) >> 1);
        else
            return (p + q) * T(0.5);
    }
};

/// Bits 16 and 17 of the samples' whole parts choose one of them: the second, for all values from 0 to 65535.
struct Pick {
    template <class T>
    static std::uint32_t key(T value) {
        if constexpr (std::is_integral_v<T>)
            return 0;
        else
            return std::abs(value) < T(0x1p63) ? std::uint32_t(std::int64_t(value)) >> 16 : 0;
    }

    template <class T>
    static T of(T a, T b, T c, T d) {
        return std::array{a, b, c, d}[(key(a) ^ key(b) ^ key(c) ^ key(d) ^ 1) & 3];
    }

    template <class T>
    static T of(T p, T q) {
        return (key(p) ^ key(q)) & 1 ? p : q;
    }
};

/// Halves a block of one tile into another tile. An odd last row or column is reduced in pairs.
template <class Rule, class T>
void halveBlock(T* out, const T* in, ISize size) {
    const int pairs = size.width / 2;
    const int lastColumn = size.width - 1;
    for (int row = 0; row < size.height / 2; ++row, in += 2 * tileSide, out += tileSide) {
        const T* below = in + tileSide;
        for (int x = 0; x < pairs; ++x)
            out[x] = Rule::of(in[2 * x], in[2 * x + 1], below[2 * x], below[2 * x + 1]);
        if (size.width % 2)
            out[pairs] = Rule::of(in[lastColumn], below[lastColumn]);
    }
    if (size.height % 2) {
        for (int x = 0; x < pairs; ++x)
            out[x] = Rule::of(in[2 * x], in[2 * x + 1]);
        if (size.width % 2)
            out[pairs] = in[lastColumn];
    }
}

bool isHalving(const ScaleJob& job) {
    return job.source.rect().contains(job.sourceRect) && job.target.rect().contains(job.targetRect)
           && job.sourceRect.left % 2 == 0 && job.sourceRect.top % 2 == 0
           && coarserRect(job.sourceRect) == job.targetRect;
}

template <class Rule, class T>
void halveTiles(const ScaleJob& job) {
    DataChannel::TileReadWrite out(&job.target);
    for (const TilePiece& piece : TileRange(job.sourceRect)) {
        const IRect block = coarserRect(piece.rect);
        const int index = job.source.tileIndex(piece.tile);
        out.switchTo(job.target.tileIndex(piece.tile / 2));
        if (T value; job.source.isTileMonotone(index, &value)) {
            out.fill(block, &value);
        } else {
            const DataChannel::TileReadOnly in(job.source, index);
            halveBlock<Rule>(out.samples<T>() + sampleIndex(block.left, block.top),
                             in.samples<T>() + piece.firstSample(), piece.rect.size());
        }
    }
}

template <class Rule>
bool halve(const ScaleJob& job) {
    if (!isHalving(job))
        return false;
    withSampleType(job.source.type(), [&]<class T>(T) { halveTiles<Rule, T>(job); });
    return true;
}

} // namespace

bool halveByMeans(const ScaleJob& job) {
    return halve<Mean>(job);
}

bool halveByPicking(const ScaleJob& job) {
    return halve<Pick>(job);
}

} // namespace Nirax::DataStorage::Private
