// Where a layer's contents land in the document image: an untransformed placement rectangle with a scale, a shear
// and a rotation about a pivot, and the forward and inverse matrices cached. A plain value; any thread may own one.
#pragma once

#include "base/AffineTransform.h"
#include "base/Geometry.h"

namespace Nirax::Document {

/// Shear as pixel displacements of the bottom and right edges, to angles in degrees, and back.
DPoint ShearSidesToAngles(const DPoint& sides, const ISize& size);
DPoint ShearAnglesToSides(const DPoint& angles, const ISize& size);

struct sDocXForm {
    /// Right and bottom exclusive; (0, 0, -1, -1) is the unset state.
    IRect contents{0, 0, -1, -1};
    DPoint contentsPivot;
    float rotation = 0; // degrees, clockwise on the screen
    DPoint scale{1, 1};
    DPoint shear;
    DPoint imagePivot;
    DAffineTransform forward; // contents to image
    DAffineTransform inverse; // image to contents

    void Set(const sDocXForm& other) { *this = other; }
    /// A neutral transform that puts contents point p at origin + p.
    void Set(const IPoint& origin, const ISize& size);
    /// Keeps rotation, scale and shear; the transformed contents' bounding box then starts at origin.
    void ContentsResize(const IPoint& origin, const ISize& size);

    bool IsEmpty() const;
    void SetEmpty();
    /// Compares the parameters within the tolerances, not the matrices.
    bool operator==(const sDocXForm& other) const;

    /// Rebuilds both matrices from the parameters. A singular result (a zero scale) is ignored: the matrices stay.
    void UpdateMatrices();
    DPoint PivotInImage() const;
    DPoint InImageOffsetLT() const;
    void ChangePivot(const DPoint& pivot);
    void Flip(bool horizontal);

    /// Parameter arithmetic for the free-transform tool; neither is a matrix operation and neither rebuilds anything.
    void Inverse();
    void Combine(const sDocXForm& other);

    DPoint ShearToAngles() const;
    DPoint AnglesToShear(const DPoint& angles) const;

    DPoint ContentsToImage(const DPoint& point) const { return forward.map(point); }
    DPoint ImageToContents(const DPoint& point) const { return inverse.map(point); }
    IPoint ContentsToImage(const IPoint& point) const;
    IPoint ImageToContents(const IPoint& point) const;
    DRect ContentsToImage(const DRect& rect) const { return forward.mapBounds(rect); }

private:
    bool isNeutral() const;
    /// Contents to image without the final move to the image pivot.
    DAffineTransform centredForward() const;
};

} // namespace Nirax::Document
