#include "datastorage/pyramids/ScaleData.h"

#include "datastorage/pyramids/ScaleMethods.h"
#include "datastorage/resample/BoxSums.h"

#include <optional>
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
    if (to.isEmpty())
        return;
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

template <ScalingMethod Method>
bool scaleBy(const Private::ScaleJob& job) {
    using enum ScalingMethod;
    if constexpr (Method == HalfMean)
        return halveByMeans(job);
    else if constexpr (Method == HalfPick)
        return halveByPicking(job);
    else if constexpr (Method == Nearest)
        scaleNearest(job);
    else if constexpr (Method == Bilinear)
        scaleBilinear(job);
    else if constexpr (Method == Bicubic)
        scaleBicubic(job);
    else
        scaleBoxed(job);
    return true;
}

} // namespace

template <ScalingMethod Method>
bool scaleData(DataChannel* target, const DataChannel* source, const IRect& targetRect, const IRect& sourceRect) {
    if (!holdSameSamples(*target, *source))
        return false;
    // The methods walk the target in tile order, and would otherwise read samples that they have already written.
    std::optional<DataChannel> snapshot;
    if (target == source)
        source = &snapshot.emplace(*source);
    return scaleBy<Method>({*target, *source, targetRect, sourceRect});
}

template bool scaleData<ScalingMethod::HalfMean>(DataChannel*, const DataChannel*, const IRect&, const IRect&);
template bool scaleData<ScalingMethod::HalfPick>(DataChannel*, const DataChannel*, const IRect&, const IRect&);
template bool scaleData<ScalingMethod::Nearest>(DataChannel*, const DataChannel*, const IRect&, const IRect&);
template bool scaleData<ScalingMethod::Bilinear>(DataChannel*, const DataChannel*, const IRect&, const IRect&);
template bool scaleData<ScalingMethod::Bicubic>(DataChannel*, const DataChannel*, const IRect&, const IRect&);
template bool scaleData<ScalingMethod::Boxed>(DataChannel*, const DataChannel*, const IRect&, const IRect&);

bool scaleData(ScalingMethod method, DataChannel* target, const DataChannel* source, const IRect& targetRect,
               const IRect& sourceRect) {
    if (!sourceRect.intersects(source->rect()) || !targetRect.intersects(target->rect()))
        return true;
    if (target == source && targetRect.intersects(sourceRect))
        return false;

    using enum ScalingMethod;
    switch (method) {
    case HalfMean: return scaleData<HalfMean>(target, source, targetRect, sourceRect);
    case HalfPick: return scaleData<HalfPick>(target, source, targetRect, sourceRect);
    case Nearest: return scaleData<Nearest>(target, source, targetRect, sourceRect);
    case Bilinear: return scaleData<Bilinear>(target, source, targetRect, sourceRect);
    case Bicubic: return scaleData<Bicubic>(target, source, targetRect, sourceRect);
    case Boxed: return scaleData<Boxed>(target, source, targetRect, sourceRect);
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
