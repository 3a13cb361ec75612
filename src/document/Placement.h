// Keeps the rasters of a document (selection rasters, layer masks, layer planes) on the canvas's 64-sample tile grid:
// where a raster goes when it is validated, moved or transformed, and the one rebuild that all four kinds share.
// Plain functions over values; any thread.
#pragma once

#include "base/AffineTransform.h"
#include "base/Geometry.h"
#include "document/DocXForm.h"
#include "document/Layer.h"

#include <optional>

namespace Nirax::Document {

/// Where the content rectangle (bounds, or the whole raster when they are empty, at `position` on the canvas) goes:
/// `size` is read as the canvas size and written as the new raster size.
void evalContentPlacement(const IRect& bounds, const ISize& rasterSize, const IPoint& position, bool crop, ISize& size,
                          IPoint& newOffset, IPoint& destination);
/// The same for content mapped from raster to canvas coordinates by `matrix`; `target` is the canvas area it covers.
void evalTransformedPlacement(const IRect& bounds, const DAffineTransform& matrix, bool crop, IRect& target,
                              ISize& size, IPoint& newOffset, IPoint& destination);

/// Resample `rect` of the destination from the source through `dstToSrc`: kind 1 bilinear, 2 bicubic, else nearest.
bool transformChannel(const DataStorage::DataChannel& source, DataStorage::DataChannel& destination, const IRect& rect,
                      const DAffineTransform& dstToSrc, int kind, ProgressData* progress);
bool transformPlane(const DataStorage::PixelPlane& source, DataStorage::PixelPlane& destination, const IRect& rect,
                    const DAffineTransform& dstToSrc, int kind, ProgressData* progress);

/// How a transform renders: the canvas area its content covers, the new raster and where the content lands in it,
/// and the map from destination samples to source samples. Nothing for an empty or flattening transform.
struct TransformPlan {
    IRect target;
    ISize size;
    IPoint newOffset;
    IPoint destination;
    IRect rect; // the destination rectangle
    DAffineTransform dstToSrc;
    int kind = 2; // interpolation: 0 nearest, 1 bilinear, 2 bicubic
};
std::optional<TransformPlan> planTransform(const IRect& sourceBounds, const sDocXForm& sourcePlacement,
                                           const sDocXForm& transform, const ISize& canvas, XFormStrategies strategy);

/// A raster with its canvas position and its bounds (raster coordinates) as the geometry operations see it.
template <class Ptr>
struct RasterState {
    Ptr data;
    IPoint offset;
    IRect bounds;
    bool exclusive = false; // no holder but the object itself: a transform may render into it in place
};
using ChannelRaster = RasterState<ChannelPtr>;
using PlaneRaster = RasterState<PlanePtr>;

/// What a transform reads of its source: the raster, its bounds and its own placement.
template <class Store>
struct RasterSource {
    const Store& raster;
    IRect bounds;
    sDocXForm placement;
};
using ChannelSource = RasterSource<DataStorage::DataChannel>;
using PlaneSource = RasterSource<DataStorage::PixelPlane>;

/// Moves a raster by `delta`. With XFormFast and no crop only the offset moves (false); otherwise the raster is
/// rebuilt over the canvas and its content (true, with valid bounds), unless nothing would change (false). A rebuild
/// stores where the content went in `destination`: with crop, left of or above the new raster where it lies outside.
template <class Ptr>
bool translateRaster(RasterState<Ptr>& raster, const IPoint& delta, const ISize& canvas, XFormStrategies strategy,
                     IPoint* destination = nullptr);
/// The validation placement: translateRaster by nothing, without crop.
template <class Ptr>
bool placeRaster(RasterState<Ptr>& raster, const ISize& canvas) {
    return translateRaster(raster, IPoint(), canvas, {});
}
/// Renders the source through `transform` into the raster. True when the raster or offset was replaced; the bounds
/// are then left for the next refresh.
template <class Ptr, class Store>
bool transformRaster(RasterState<Ptr>& raster, const RasterSource<Store>& source, const sDocXForm& transform,
                     const ISize& canvas, XFormStrategies strategy, ProgressData* progress);

} // namespace Nirax::Document
