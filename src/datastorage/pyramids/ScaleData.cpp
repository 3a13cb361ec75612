#include "datastorage/pyramids/ScaleData.h"

#include "datastorage/pyramids/ScaleMethods.h"
#include "datastorage/resample/BoxSums.h"

#include <stdexcept>

namespace Nirax::DataStorage {
namespace {

bool holdSameSamples(const DataChannel& target, const DataChannel& source) {
    return isSampleType(source.type()) && target.type() == source.type();
}

void scaleBoxed(const Private::ScaleJob& job) {
    const ISize from = job.sourceRect.size(), to = job.targetRect.size();
    if (from.width < to.width || from.height < to.height)
        return scaleNearest(job);
    scaleDataBoxed(&job.target, &job.source, job.targetRect, job.sourceRect, divideRoundingUp(from.width, to.width),
                   divideRoundingUp(from.height, to.height));
}

template <class T>
void averageBoxes(const Private::ScaleJob& job, ISize box) {
    using WideRect = RectT<std::int64_t>;
    const WideRect readable = (job.sourceRect & job.source.rect()).as<std::int64_t>();
    // One target tile at a time: the sums of a tile's samples, reused for every tile, on the stack.
    BoxSums<T, tileSamples> sums;
    for (const TilePiece& piece : TileRange(job.targetRect & job.target.rect())) {
        const WideRect cells = piece.rect.as<std::int64_t>().translated(-job.targetRect.topLeft().as<std::int64_t>());
        const WideRect boxes =
            WideRect(cells.left * box.width, cells.top * box.height, cells.right * box.width, cells.bottom * box.height)
                .translated(job.sourceRect.topLeft().as<std::int64_t>());
        if (!boxes.intersects(readable))
            continue;
        const IRect area = (boxes & readable).as<int>();
        sums.reset(piece.rect.size(), box, boxes.topLeft().as<int>(), area);
        for (const TilePiece& part : TileRange(area)) {
            const DataChannel::TileReadOnly tile(job.source, part);
            sums.add(part.rect, tile.samples<T>() + part.firstSample(), tileSide);
        }
        const DataChannel::TileReadWrite tile(job.target, piece);
        sums.writeMeans(tile.samples<T>() + piece.firstSample(), tileSide, MeanRounding::Nearest);
    }
}

} // namespace

bool scaleData(ScalingMethod method, DataChannel* target, const DataChannel* source, const IRect& targetRect,
               const IRect& sourceRect) {
    if (!sourceRect.intersects(source->rect()) || !targetRect.intersects(target->rect()))
        return true;
    if (target == source && targetRect.intersects(sourceRect))
        return false;

    const Private::ScaleJob job{*target, *source, targetRect, sourceRect};
    const bool possible = holdSameSamples(*target, *source);
    const auto run = [&](void (*scale)(const Private::ScaleJob&)) {
        if (possible)
            scale(job);
        return possible;
    };
    switch (method) {
    case ScalingMethod::HalfMean: return possible && halveByMeans(job);
    case ScalingMethod::HalfPick: return possible && halveByPicking(job);
    case ScalingMethod::Nearest: return run(Private::scaleNearest);
    case ScalingMethod::Bilinear: return run(Private::scaleBilinear);
    case ScalingMethod::Bicubic: return run(Private::scaleBicubic);
    case ScalingMethod::Boxed: return run(scaleBoxed);
    }
    throw std::logic_error("Unexpected ScalingMethod");
}

bool scaleDataBoxed(DataChannel* target, const DataChannel* source, const IRect& targetRect, const IRect& sourceRect,
                    int factorX, int factorY) {
    if (!holdSameSamples(*target, *source))
        return false;
    if (factorX >= 1 && factorY >= 1)
        withSampleType(source->type(), [&]<class T>(T) {
            averageBoxes<T>({*target, *source, targetRect, sourceRect}, {factorX, factorY});
        });
    return true;
}

bool scaleDataBoxed(DataChannel* target, const DataChannel* source, int factorX, int factorY) {
    return scaleDataBoxed(target, source, target->rect(), source->rect(), factorX, factorY);
}

} // namespace Nirax::DataStorage
