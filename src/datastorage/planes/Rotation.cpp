#include "datastorage/planes/Rotation.h"

#include "datastorage/planes/PixelPlane.h"

#include <cstring>

namespace Nirax::DataStorage {
namespace {

// One of the eight ways to lay a source rectangle on a target rectangle.
struct Placement {
    IRect source;
    IRect target;
    bool transposed; // the target's x runs along the source's y
    bool backwardX;  // the target's x runs against the source's axis
    bool backwardY;

    IRect toSource(const IRect& part) const {
        return transpose(mirror(part.translated(-target.topLeft()))).translated(source.topLeft());
    }
    IRect toTarget(const IRect& part) const {
        return mirror(transpose(part.translated(-source.topLeft()))).translated(target.topLeft());
    }

    // How many samples a step in the target moves in a source tile.
    int stepX() const { return (transposed ? tileSide : 1) * (backwardX ? -1 : 1); }
    int stepY() const { return (transposed ? 1 : tileSide) * (backwardY ? -1 : 1); }

private:
    IRect transpose(const IRect& r) const { return transposed ? IRect{r.top, r.left, r.bottom, r.right} : r; }
    IRect mirror(const IRect& r) const {
        const int width = target.width(), height = target.height();
        return {backwardX ? width - r.right : r.left, backwardY ? height - r.bottom : r.top,
                backwardX ? width - r.left : r.right, backwardY ? height - r.top : r.bottom};
    }
};

// Float samples compare as numbers: the two zeros agree, and NaN agrees with nothing.
bool sameValue(const SampleValue& a, const SampleValue& b, ChannelType type) {
    double first = 0, second = 0;
    return isSampleType(type) && convertMemory(&first, &a, ChannelType::Double, type, 1)
           && convertMemory(&second, &b, ChannelType::Double, type, 1) && first == second;
}

bool allTilesHoldOneValue(const DataChannel& channel, const TileRange& pieces, SampleValue& value) {
    if (!channel.isTileMonotone(pieces[0], &value))
        return false;
    SampleValue other;
    for (int number = 1; number < pieces.count(); ++number)
        if (!channel.isTileMonotone(pieces[number], &other) || !sameValue(value, other, channel.type()))
            return false;
    return true;
}

/// A turn fills a piece at once whose source tiles all hold one value (as numbers); a mirrored copy fills each block
/// with its own tile's value, so that the sign of a zero is kept.
enum class WholePiece { FilledAtOnce, ByItsTiles };

void placePiece(DataChannel& target, const TilePiece& piece, const DataChannel& source, const Placement& placement,
                WholePiece whole) {
    const TileRange sourcePieces(placement.toSource(piece.rect));
    SampleValue value, converted;
    const auto asTarget = [&] {
        convertMemory(&converted, &value, target.type(), source.type(), 1);
        return &converted;
    };
    if (whole == WholePiece::FilledAtOnce && allTilesHoldOneValue(source, sourcePieces, value))
        return target.fillRect(piece.rect, asTarget());

    const DataChannel::TileReadWrite out(target, piece);
    for (const TilePiece& from : sourcePieces) {
        const IRect block = placement.toTarget(from.rect);
        if (source.isTileMonotone(from, &value)) {
            out.fill(block, asTarget());
            continue;
        }
        const DataChannel::TileReadOnly in(source, from);
        const IRect corner = placement.toSource({block.left, block.top, block.left + 1, block.top + 1});
        convertMemory2D(out.data(sampleIndex(block.left, block.top)), in.data(sampleIndex(corner.left, corner.top)),
                        target.type(), source.type(), block.width(), block.height(), target.elementSize(),
                        placement.stepX() * source.elementSize(), out.rowStride(),
                        placement.stepY() * source.elementSize());
    }
}

/// The tiles of a channel with no samples: at least one a side, (side + 63) / 64 where the side is not empty.
qint64 emptyTiles(const ISize& size) {
    const auto side = [](int length) { return std::max<qint64>(1, (qint64(length) + tileSide - 1) / tileSide); };
    return side(size.width) * side(size.height);
}

/// Lays the whole source on the target, whose size is the source's swapped, one gather a target tile.
bool placeTransposed(const DataChannel* source, DataChannel* target, bool backwardX, bool backwardY,
                     ProgressData* progress) {
    if (!isSampleType(source->type()) || target->type() != source->type()
        || target->size() != source->size().transposed())
        return false;
    const ProgressDataIsolation range(progress);
    const TileRange pieces(target->rect());
    SampleValue value;
    const bool uniform = source->isMonotone(&value);
    setEstimate(progress, uniform ? 1 : pieces.count() > 0 ? pieces.count() : emptyTiles(target->size()));
    if (uniform) { // one fill and one step, with no test of the stop flag before it is counted
        target->fillRect(target->rect(), &value);
        return countStep(progress);
    }
    const auto step = [progress] { return !stopRequested(progress) && countStep(progress); };
    if (pieces.count() == 0) {
        // An empty channel still has a tile a side, each an empty piece that is counted as done.
        for (qint64 empty = emptyTiles(target->size()); empty > 0; --empty)
            if (!step())
                return false;
        return true;
    }
    const Placement placement{source->rect(), target->rect(), true, backwardX, backwardY};
    for (const TilePiece& piece : pieces) {
        placePiece(*target, piece, *source, placement, WholePiece::FilledAtOnce);
        if (!step())
            return false;
    }
    return true;
}

} // namespace

bool rotateChannel90(bool counterClockwise, const DataChannel* source, DataChannel* target, ProgressData* progress) {
    return placeTransposed(source, target, !counterClockwise, counterClockwise, progress);
}

bool transposeChannel(bool transverse, const DataChannel* source, DataChannel* target, ProgressData* progress) {
    return placeTransposed(source, target, transverse, transverse, progress);
}

void rotateStorage90(bool counterClockwise, DataChannel& channel, ProgressData* progress) {
    DataChannel rotated(channel.size().transposed(), channel.type());
    if (rotateChannel90(counterClockwise, &channel, &rotated, progress))
        channel.swap(rotated);
}

void rotateStorage90(bool counterClockwise, PixelPlane& plane, ProgressData* progress) {
    if (!isSampleType(plane.channelType()))
        return;
    const ProgressDataIsolation range(progress);
    PixelPlane rotated(plane);
    rotated.resize(plane.size().transposed(), false);
    const ChannelSet channels = plane.channelSet();
    for (Channel channel : channels) {
        nextStep(progress, 1.0 / channels.count());
        if (!rotateChannel90(counterClockwise, plane.channelReadOnly(channel), rotated.channelWriteOnly(channel),
                             progress))
            return;
    }
    plane.swap(rotated);
}

void flipCopy(DataChannel& target, const DataChannel& source, const IRect& sourceRect, IPoint position,
              FlipModes modes) {
    if (&target == &source)
        return flipCopy(target, DataChannel(source), sourceRect, position, modes);
    const IRect available = sourceRect & source.rect();
    if (available.isEmpty() || !checkConvertible(target.type(), source.type()))
        return;
    const Placement placement{sourceRect, sourceRect.translated(position - sourceRect.topLeft()), false,
                              modes.testFlag(eFlipMode::Horizontal), modes.testFlag(eFlipMode::Vertical)};
    for (const TilePiece& piece : TileRange(placement.toTarget(available) & target.rect()))
        placePiece(target, piece, source, placement, WholePiece::ByItsTiles);
}

} // namespace Nirax::DataStorage
