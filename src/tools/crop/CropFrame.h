// The geometry of the crop frame, and what dragging does to it. A plain value, which knows nothing of the screen.
//
// The frame is the image's own rectangle, scaled and turned about a pivot. "Local" points are those of that rectangle;
// all others are in the image. Every change keeps the frame inside the image, and at least one pixel large.
#pragma once

#include "base/AffineTransform.h"
#include "tools/crop/CropOption.h"

#include <array>

namespace Nirax {

/// A corner or the middle of an edge, as its direction from the centre: -1, 0 or 1 on each axis.
using CropHandle = IPoint;

inline constexpr std::array<CropHandle, 8> cropHandles{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

struct CropDrag;

struct CropFrame {
    CropFrame() = default;
    CropFrame(const ISize& imageSize, const s_CropOption& option);

    ISize imageSize;
    DPoint pivot;     ///< The local point that stays in place while the frame is scaled or turned.
    DPoint position;  ///< Where the pivot lies.
    double angle = 0; ///< In degrees.
    DPoint zoom;      ///< The size relative to the image; negative on an axis on which it was dragged over the pivot.

    s_CropOption option() const;
    DAffineTransform toImage() const;
    DPoint toLocal(DPoint point) const;
    DRect localRect() const { return IRect(imageSize).as<double>(); }
    /// Local. The direction (0, 0) gives the centre.
    DPoint handlePoint(CropHandle handle) const;
    /// The point itself if the frame holds it.
    DPoint nearestPoint(DPoint point) const;

    /// The frame stays where it is.
    void changeTransPivot(DPoint local);

    void move(const CropDrag& drag);
    /// About the pivot, which is the centre. Beyond 45 degrees, width and height change places instead.
    void rotate(const CropDrag& drag, bool inSteps);
    void resize(const CropDrag& drag, CropHandle handle, bool keepAspect);

    /// Takes that ratio of width to height, and keeps its area as far as the image allows. False if it has it already.
    bool setAspect(double ratio);

private:
    DRect bounds() const { return toImage().mapBounds(localRect()); }
    DPoint dragRatios(const CropDrag& drag, CropHandle handle, bool keepAspect) const;
    void shrinkIntoImage();
    void pullEdgeIntoImage(bool horizontally);
    void keepMinimumSize(DPoint signs);
};

/// The frame as it was at the press, and the pointer then and now.
struct CropDrag {
    CropFrame start;
    DPoint from;
    DPoint to;
};

} // namespace Nirax
