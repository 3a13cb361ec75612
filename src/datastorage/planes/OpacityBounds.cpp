#include "datastorage/planes/OpacityBounds.h"

#include <span>

namespace Nirax::DataStorage {
namespace {

template <class T>
IRect boundsInPiece(const DataChannel& channel, const TilePiece& piece) {
    const auto isSet = [](T sample) { return sample != T(0); };
    const IRect& area = piece.rect;
    if (T value; channel.isTileMonotone(piece, &value))
        return isSet(value) ? area : IRect{};

    const DataChannel::TileReadOnly tile(channel, piece);
    IRect bounds{};
    for (int y = area.top; y < area.bottom; ++y) {
        const std::span row(tile.samples<T>() + sampleIndex(area.left, y), area.width());
        const int before = int(std::find_if(row.begin(), row.end(), isSet) - row.begin());
        if (before == area.width())
            continue;
        const int after = int(std::find_if(row.rbegin(), row.rend(), isSet) - row.rbegin());
        bounds |= IRect{area.left + before, y, area.right - after, y + 1};
    }
    return bounds;
}

enum class From { Top, Bottom, Left, Right };

// The bounds within the first row or column of tiles, seen from one side of the window, that holds anything.
template <class T>
IRect firstContent(const DataChannel& channel, const IRect& window, From side) {
    const IRect tiles = TileRange(window).tiles();
    const bool rows = side == From::Top || side == From::Bottom;
    const bool backward = side == From::Bottom || side == From::Right;
    const int bands = rows ? tiles.height() : tiles.width();

    IRect bounds{};
    for (int step = 0; step < bands && bounds.isEmpty(); ++step) {
        const int start = ((rows ? tiles.top : tiles.left) + (backward ? bands - 1 - step : step)) * tileSide;
        const IRect band = rows ? IRect{window.left, start, window.right, start + tileSide}
                                : IRect{start, window.top, start + tileSide, window.bottom};
        for (const TilePiece& piece : TileRange(band & window))
            bounds |= boundsInPiece<T>(channel, piece);
    }
    return bounds;
}

// Closes in from the four sides, so that the inside of a solid object is never read.
template <class T>
IRect tOpacityBounds(const DataChannel& channel, const IRect& rect) {
    IRect bounds = firstContent<T>(channel, rect, From::Top);
    if (bounds.isEmpty())
        return {rect.right, rect.bottom, rect.left, rect.top};
    const auto extend = [&](const IRect& window, From side) { bounds |= firstContent<T>(channel, window, side); };
    extend({rect.left, bounds.bottom, rect.right, rect.bottom}, From::Bottom);
    extend({rect.left, bounds.top, bounds.left, bounds.bottom}, From::Left);
    extend({bounds.right, bounds.top, rect.right, bounds.bottom}, From::Right);
    return bounds;
}

} // namespace

IRect opacityBounds(const DataChannel& channel, const IRect& rect) {
    const IRect area = rect & channel.rect();
    if (area.isEmpty())
        return {};
    return withSampleType(channel.type(), [&]<class T>(T) { return tOpacityBounds<T>(channel, area); });
}

} // namespace Nirax::DataStorage
