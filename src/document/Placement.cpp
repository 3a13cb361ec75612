#include "document/Placement.h"

#include "base/Region.h"
#include "datastorage/planes/PixelPlane.h"
#include "datastorage/resample/AffineResample.h"
#include "datastorage/tiles/DataChannel.h"
#include "datastorage/transfer/Transfer.h"

#include <cmath>

namespace Nirax::Document {

using DataStorage::Channel;
using DataStorage::ChannelType;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;

namespace {

constexpr int grid = 64;

int floorToGrid(int value) {
    return value & -grid;
}

/// Steps shared by both placements once the content rectangle is known on the canvas.
void placeContent(const IRect& content, bool crop, ISize& size, IPoint& newOffset, IPoint& destination) {
    destination = {};
    if (crop) {
        newOffset = {};
        destination = content.topLeft();
        return;
    }
    if (size.width > 0 && size.height > 0) {
        const int left = std::min(content.left, 0), top = std::min(content.top, 0);
        const int right = std::max(content.right, size.width), bottom = std::max(content.bottom, size.height);
        size = {right - left, bottom - top};
        newOffset = {left, top};
        destination = {content.left - left, content.top - top};
    } else {
        // Without a canvas the raster is the content alone, kept at its place.
        size = content.size();
        newOffset = content.topLeft();
    }
    const IPoint aligned{floorToGrid(newOffset.x), floorToGrid(newOffset.y)};
    const int dx = newOffset.x - aligned.x, dy = newOffset.y - aligned.y;
    size = {size.width + dx, size.height + dy};
    destination = {destination.x + dx, destination.y + dy};
    newOffset = aligned;
}

// The store-specific steps of a rebuild.
ISize sizeOf(const ChannelPtr& data) {
    return data ? data->size() : ISize();
}
ISize sizeOf(const PlanePtr& data) {
    return data ? data->size() : ISize();
}

ChannelPtr makeLike(const DataChannel*, const ISize& size) {
    return ChannelPtr(new DataChannel(size, ChannelType::UInt8));
}
PlanePtr makeLike(const PixelPlane* like, const ISize& size) {
    return PlanePtr(new PixelPlane(like->pixelFormat(), size, like->profile()));
}

void copyInto(DataChannel& target, const DataChannel& source, const IRect& rect, IPoint position) {
    target.copy(source, rect, position);
}
void copyInto(PixelPlane& target, const PixelPlane& source, const IRect& rect, IPoint position) {
    DataStorage::copy(target, source, source.channelSet(), rect, position);
}

void clearOutside(DataChannel& target, const IRegion& region) {
    const std::uint64_t zero = 0;
    for (const IRect& rect : region)
        target.fillRect(rect, &zero);
}
void clearOutside(PixelPlane& target, const IRegion& region) {
    if (DataChannel* alpha = target.channelReadWrite(Channel::Alpha))
        clearOutside(*alpha, region);
}

bool resample(const DataChannel& source, DataChannel& target, const IRect& rect, const DAffineTransform& map, int kind,
              ProgressData* progress) {
    return transformChannel(source, target, rect, map, kind, progress);
}
bool resample(const PixelPlane& source, PixelPlane& target, const IRect& rect, const DAffineTransform& map, int kind,
              ProgressData* progress) {
    return transformPlane(source, target, rect, map, kind, progress);
}

DataStorage::Interpolation interpolation(int kind) {
    return kind == 1   ? DataStorage::Interpolation::Bilinear
           : kind == 2 ? DataStorage::Interpolation::Bicubic
                       : DataStorage::Interpolation::Nearest;
}

bool resampledType(ChannelType type) {
    return type == ChannelType::UInt8 || type == ChannelType::UInt16 || type == ChannelType::Float;
}

} // namespace

void evalContentPlacement(const IRect& bounds, const ISize& rasterSize, const IPoint& position, bool crop, ISize& size,
                          IPoint& newOffset, IPoint& destination) {
    const IRect content = (bounds.isEmpty() ? IRect(rasterSize) : bounds).translated(position);
    placeContent(content, crop, size, newOffset, destination);
}

void evalTransformedPlacement(const IRect& bounds, const DAffineTransform& matrix, bool crop, IRect& target,
                              ISize& size, IPoint& newOffset, IPoint& destination) {
    const DRect mapped = matrix.mapBounds(bounds.as<double>());
    target = {int(std::floor(mapped.left)), int(std::floor(mapped.top)), int(std::ceil(mapped.right)),
              int(std::ceil(mapped.bottom))};
    placeContent(target, crop, size, newOffset, destination);
}

bool transformChannel(const DataChannel& source, DataChannel& destination, const IRect& rect,
                      const DAffineTransform& dstToSrc, int kind, ProgressData* progress) {
    if (!resampledType(source.type()))
        return false;
    return DataStorage::affineTransform(interpolation(kind), source, destination, rect, dstToSrc, progress, nullptr,
                                        true);
}

bool transformPlane(const PixelPlane& source, PixelPlane& destination, const IRect& rect,
                    const DAffineTransform& dstToSrc, int kind, ProgressData* progress) {
    if (!resampledType(source.channelType()))
        return false;
    return DataStorage::affineTransform(interpolation(kind), source, destination, rect, dstToSrc, progress);
}

template <class Ptr>
bool translateRaster(RasterState<Ptr>& raster, const IPoint& delta, const ISize& canvas, XFormStrategies strategy,
                     IPoint* destinationOut) {
    const bool crop = strategy & eXFormStrategy::XFormCrop;
    if ((strategy & eXFormStrategy::XFormFast) && !crop) {
        raster.offset = {raster.offset.x + delta.x, raster.offset.y + delta.y};
        return false;
    }
    if (!raster.data)
        return false;
    const IRect bounds = raster.bounds;
    const IPoint corner = bounds.isEmpty() ? IPoint() : bounds.topLeft();
    const ISize rasterSize = sizeOf(raster.data);
    ISize size = canvas;
    IPoint newOffset, destination;
    evalContentPlacement(bounds, rasterSize, {raster.offset.x + delta.x, raster.offset.y + delta.y}, crop, size,
                         newOffset, destination);
    if (size == rasterSize && newOffset == raster.offset && destination == corner)
        return false;

    Ptr rebuilt = makeLike(raster.data.get(), size);
    if (!bounds.isEmpty())
        copyInto(*rebuilt.exclusiveData(), *raster.data, bounds, destination);
    IRect placed(destination, bounds.size());
    if (crop && !bounds.isEmpty())
        placed &= IRect(canvas);
    if (placed.isEmpty())
        placed = {};
    raster = {std::move(rebuilt), newOffset, placed, true};
    if (destinationOut)
        *destinationOut = destination;
    return true;
}

std::optional<TransformPlan> planTransform(const IRect& sourceBounds, const sDocXForm& sourcePlacement,
                                           const sDocXForm& transform, const ISize& canvas, XFormStrategies strategy) {
    if (transform.IsEmpty())
        return std::nullopt;
    // A source sample goes to the canvas through its own placement, is made relative to the transform's contents and
    // is then mapped by the transform.
    const DAffineTransform m = sourcePlacement.forward
                               * DAffineTransform::translation(-transform.contents.left, -transform.contents.top)
                               * transform.forward;
    TransformPlan plan;
    plan.size = canvas;
    evalTransformedPlacement(sourceBounds, m, strategy & eXFormStrategy::XFormCrop, plan.target, plan.size,
                             plan.newOffset, plan.destination);
    const std::optional<DAffineTransform> back = m.inverted();
    if (!back)
        return std::nullopt;
    plan.dstToSrc =
        DAffineTransform::translation(plan.target.left - plan.destination.x, plan.target.top - plan.destination.y)
        * *back;
    plan.rect = IRect(plan.destination, plan.target.size());
    plan.kind = (strategy & eXFormStrategy::XFormFast) ? ((strategy & eXFormStrategy::XFormBilinear) ? 1 : 0) : 2;
    return plan;
}

template <class Ptr, class Store>
bool transformRaster(RasterState<Ptr>& raster, const RasterSource<Store>& source, const sDocXForm& transform,
                     const ISize& canvas, XFormStrategies strategy, ProgressData* progress) {
    const std::optional<TransformPlan> plan =
        planTransform(source.bounds, source.placement, transform, canvas, strategy);
    if (!plan)
        return false;
    if (plan->size.width <= 0 || plan->size.height <= 0) {
        raster.offset = plan->newOffset;
        return true;
    }
    // A render that may be stopped goes into a new raster, so that a stop leaves the object as it was.
    const bool reuse = raster.data && raster.exclusive && !progress && sizeOf(raster.data) == plan->size
                       && raster.data.get() != &source.raster;
    Ptr into = reuse ? raster.data : makeLike(&source.raster, plan->size);
    auto* store = into.exclusiveData();
    if (reuse) {
        IRegion outside = IRegion(IRect(plan->size)) ^ plan->rect;
        outside.AlignTo(grid, false);
        outside.ClipTo(IRect(plan->size));
        clearOutside(*store, outside);
    }
    resample(source.raster, *store, plan->rect, plan->dstToSrc, plan->kind, progress);
    if (DataStorage::stopRequested(progress))
        return false;
    raster.data = std::move(into);
    raster.offset = plan->newOffset;
    return true;
}

template bool translateRaster(ChannelRaster&, const IPoint&, const ISize&, XFormStrategies, IPoint*);
template bool translateRaster(PlaneRaster&, const IPoint&, const ISize&, XFormStrategies, IPoint*);
template bool transformRaster(ChannelRaster&, const ChannelSource&, const sDocXForm&, const ISize&, XFormStrategies,
                              ProgressData*);
template bool transformRaster(PlaneRaster&, const PlaneSource&, const sDocXForm&, const ISize&, XFormStrategies,
                              ProgressData*);

} // namespace Nirax::Document
