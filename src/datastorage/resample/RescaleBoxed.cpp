// Shrinking by whole factors.
#include "datastorage/resample/BoxSums.h"
#include "datastorage/resample/RescaleSteps.h"
#include "datastorage/resample/SampleBlock.h"

namespace Nirax::DataStorage {
namespace {

template <class T>
struct Scratch {
    SampleBlock<T> band;
    BoxSums<T> sums;
};

template <class T>
void reduceTile(const DataChannel& source, DataChannel& target, const TilePiece& piece, ISize box,
                Scratch<T>& scratch) {
    const auto scaled = [](int cell, int side, int limit) {
        return int(std::min<std::int64_t>(std::int64_t(cell) * side, limit));
    };
    const IRect area(piece.rect.left * box.width, piece.rect.top * box.height,
                     scaled(piece.rect.right, box.width, source.width()),
                     scaled(piece.rect.bottom, box.height, source.height()));

    // Band by band, so that large boxes need no large buffer.
    scratch.sums.reset(piece.rect.size(), box, area.topLeft(), area);
    for (int top = area.top; top < area.bottom; top += tileSide) {
        const IRect band(area.left, top, area.right, std::min(top + tileSide, area.bottom));
        scratch.band.read(source, band);
        scratch.sums.add(band, scratch.band.row(0), scratch.band.stride());
    }
    const DataChannel::TileReadWrite tile(target, piece);
    scratch.sums.writeMeans(tile.samples<T>(), tileSide, MeanRounding::Nearest);
}

} // namespace

bool reduceBoxed(const DataChannel& source, DataChannel& target, int factorX, int factorY, ProgressData* progress) {
    if (factorX < 1 || factorY < 1 || source.type() != target.type() || target.rect().isEmpty()
        || target.width() > divideRoundingUp(source.width(), factorX)
        || target.height() > divideRoundingUp(source.height(), factorY))
        return false;

    const ProgressDataIsolation range(progress);
    const TileRange tiles(target.rect());
    setEstimate(progress, tiles.count());
    return withPictureType(source.type(), [&]<class T>(T) {
        return Private::runPieces<Scratch<T>>(
            tiles.count(), progress,
            [&](int number, Scratch<T>& scratch) {
                reduceTile(source, target, tiles[number], {factorX, factorY}, scratch);
            },
            Private::StopCheck::AfterPiece);
    });
}

bool Private::reduceChannels(const PixelPlane& source, PixelPlane& target, ISize box, ProgressData* progress) {
    const ProgressDataIsolation range(progress);
    return std::ranges::all_of(source.channelSet(), [&](Channel channel) {
        nextStep(progress, 1.0 / source.channelCount());
        return reduceBoxed(*source.channelReadOnly(channel), *target.channelReadWrite(channel), box.width, box.height,
                           progress);
    });
}

} // namespace Nirax::DataStorage
